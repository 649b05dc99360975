// png2mag and mag2png: pictures for the editor's background and splash,
// through the program's own MAG encoder and decoder.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/pattern_text.h"
#include "formats/mag_codec.h"
#include "machine/machine.h"
#include "ptntool/commands.h"
#include "ptntool/tool.h"

// Both directions meet in a Picture, which holds dots as palette numbers together with the levels
// of the 16 colours. png2mag loads the PNG, numbers its colours by a pattern file's palette or by
// their own order, encodes into memory and saves. mag2png lets the decoder pull bytes through
// file_read and push rows through take_row, then saves the PNG. In both, the output is written
// only after every earlier step has succeeded.
enum {
    picture_width = 640,
    picture_height = 400,
};

std::string encode_mag(const Picture& picture, const char* comment, std::vector<uint8_t>* out) {
    // The buffer is first made as large as the encoder may need, the comment's length included,
    // and is cut to the real size afterwards. After a failure its contents mean nothing.
    out->resize(mag_encode_bound(picture.width, picture.height, int(strlen(comment))));
    long size = mag_encode(picture.dots.data(), picture.width, picture.height, 0, 0, picture.levels,
                           comment, out->data(), out->size());
    if (size < 0) return "cannot encode the picture";
    out->resize(size_t(size));
    return "";
}

// The palette that a pattern file gives the editor: its own entries over
// the editor's colours.
static std::string palette_of(const std::string& path, uint8_t levels[palette_size][3]) {
    // The defaults go in first, so that an entry the file leaves out keeps the editor's colour.
    // This overwrites the shared pattern_set, so a palette held there before is lost.
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) pattern_set.palette[i][c] = default_palette[i][c];
    }
    std::string name;
    std::string failure = to_sjis_name(path, &name);
    if (!failure.empty()) return failure;
    // The kind is asked first, so the reader is never started on a directory or a missing file.
    if (dos_file_kind(name.c_str()) != dos_regular_file ||
        !read_pattern_file(name.c_str(), read_palette)) {
        return "cannot read " + path;
    }
    store_levels(levels);
    return "";
}

int run_png2mag(const CommandLine& line) {
    const std::string& in = line.words[0];
    auto palette_option = line.options.find("--palette");
    // Holds nothing until palette_of succeeds or default_levels fills it, so no step may read it
    // earlier.
    uint8_t levels[palette_size][3];
    std::string failure;
    if (palette_option != line.options.end()) failure = palette_of(palette_option->second, levels);
    PngImage png;
    // Each step runs only while failure is empty, so the first message survives to the one check
    // below.
    if (failure.empty()) failure = load_png(in, picture_width, picture_height, &png);
    std::vector<uint16_t> colors;
    if (failure.empty()) failure = read_colors(in, png, &colors);
    if (!failure.empty()) return fail(failure);
    Picture picture;
    std::vector<std::string> notes;
    if (palette_option != line.options.end()) {
        // The editor shows the background through the pattern file's palette,
        // so each colour must be its number there.
        long misfit = number_by_palette(in, png, colors, levels, &picture, &notes);
        // A result of 0 or more is the index of a dot whose colour the palette lacks; a negative
        // one means that every dot found its number.
        if (misfit >= 0) {
            return fail(in + ": " + describe_dot(png, size_t(misfit)) +
                        ", a colour that is not in the palette of " + palette_option->second);
        }
    } else {
        default_levels(levels);
        failure = number_by_own_order(in, png, colors, levels, 0, &picture);
        if (!failure.empty()) return fail(failure);
    }
    std::vector<uint8_t> mag;
    failure = encode_mag(picture, "", &mag);
    // No keep_backup_of comes before this, so an OUT.mag that is already there is replaced without
    // a backup.
    if (failure.empty()) failure = save_file(line.words[1], mag);
    if (!failure.empty()) return fail(failure);
    // Notes do not make the command fail, and they appear only once the file is saved.
    for (const std::string& note : notes) warn(note);
    if (palette_option == line.options.end() && !png.indexed) {
        printf(
            "%s has no palette: its colours are numbered as they first appear, from pixel "
            "(0, 0) on; --palette FILE.ptn numbers them as that file's palette has them\n",
            in.c_str());
    }
    return status_ok;
}

// The codec reads the file where it needs, so a picture file of any size
// takes only the decoder's few rows of memory.
static int file_read(void* context, uint32_t offset, uint8_t* buffer, int count) {
    FILE* file = static_cast<FILE*>(context);
    // Seeking on every call makes the result independent of where the last read, or the signature
    // check, left the stream. A failed seek reports 0 bytes, like the end of the file.
    if (count <= 0 || fseek(file, long(offset), SEEK_SET) != 0) return 0;
    return int(fread(buffer, 1, size_t(count), file));
}

// The editor shows the top left 640 x 400 of any picture.
static void take_row(void* context, int row, const uint8_t* indices, int width) {
    Picture* picture = static_cast<Picture*>(context);
    // Of an 800 x 600 picture, row 399 gives its first 640 dots and row 400 is dropped. Without
    // both limits the copy would run past the end of dots.
    if (row >= picture->height) return;
    memcpy(&picture->at(0, row), indices, size_t(std::min(width, picture->width)));
}

static std::string mag_to_picture(FILE* file, const std::string& in, const std::string& out) {
    char signature[8] = {};
    if (fread(signature, 1, sizeof signature, file) != sizeof signature ||
        memcmp(signature, "MAKI02  ", 8) != 0) {
        return in + " is not a MAG picture";
    }
    MagSource source = {file_read, file};
    MagHeader header;
    if (mag_read_header(source, &header) != mag_ok) {
        return in + " is no 16-colour MAG picture, or its header is damaged";
    }
    Picture picture;
    picture.width = std::min<int>(header.width, picture_width);
    picture.height = std::min<int>(header.height, picture_height);
    // take_row writes straight into this storage, so it must have its full size before decoding
    // starts.
    picture.dots.assign(size_t(picture.width) * picture.height, 0);
    // The machine takes the high four bits of each palette byte.
    for (int i = 0; i < palette_size; i++) {
        // This cuts where the PNG side rounds: 0x1F becomes level 1, not 2.
        for (int c = 0; c < 3; c++) picture.levels[i][c] = header.palette[i][c] >> 4;
    }
    std::vector<uint8_t> work(mag_work_size(header));
    if (mag_decode(source, header, work.data(), work.size(), take_row, &picture) != mag_ok) {
        return in + " is damaged: its picture data is cut short or points outside it";
    }
    std::string failure = save_png(out, picture, 1);
    // The header's size is compared, because the picture's own has already been cut to fit.
    if (failure.empty() && (header.width > picture_width || header.height > picture_height)) {
        printf("%s is %d x %d; %s holds its top left 640 x 400, as the editor shows it\n",
               in.c_str(), header.width, header.height, out.c_str());
    }
    return failure;
}

int run_mag2png(const CommandLine& line) {
    const std::string& in = line.words[0];
    std::string failure;
    FILE* file = open_input(in, &failure);
    if (!file) return fail(failure);
    // The work sits in a function of its own so that each of its early returns still passes the
    // fclose below.
    failure = mag_to_picture(file, in, line.words[1]);
    fclose(file);
    // An empty failure makes fail return status_ok, so success leaves by this line too.
    return fail(failure);
}
