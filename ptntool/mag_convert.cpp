// png2mag and mag2png: pictures for the editor's background and splash,
// through the program's own MAG encoder and decoder.
#include <cstring>

#include "formats/mag_codec.h"
#include "ptntool/commands.h"
#include "ptntool/tool.h"

enum {
    picture_width = 640,
    picture_height = 400,
    largest_mag_file = 4 << 20,  // a 640 x 400 picture takes well under 300 KB
};

std::string encode_mag(const Picture& picture, const char* comment, std::vector<uint8_t>* out) {
    out->resize(mag_encode_bound(picture.width, picture.height, int(strlen(comment))));
    long size = mag_encode(picture.dots.data(), picture.width, picture.height, 0, 0, picture.levels,
                           comment, out->data(), out->size());
    if (size < 0) return "cannot encode the picture";
    out->resize(size_t(size));
    return "";
}

int run_png2mag(const CommandLine& line) {
    const std::string& in = line.words[0];
    PngImage png;
    std::string failure = load_png(in, picture_width, picture_height, &png);
    Picture picture;
    if (failure.empty()) failure = png_to_picture(in, png, 0, 0, &picture);
    std::vector<uint8_t> mag;
    if (failure.empty()) failure = encode_mag(picture, "", &mag);
    if (failure.empty()) failure = save_file(line.words[1], mag);
    return fail(failure);
}

static void take_row(void* context, int row, const uint8_t* indices, int width) {
    Picture* picture = static_cast<Picture*>(context);
    memcpy(&picture->at(0, row), indices, size_t(width));
}

int run_mag2png(const CommandLine& line) {
    const std::string& in = line.words[0];
    std::vector<uint8_t> file;
    std::string failure = load_file(in, largest_mag_file, &file);
    if (!failure.empty()) return fail(failure);
    MagMemory memory = {file.data(), file.size()};
    MagSource source = mag_memory_source(&memory);
    MagHeader header;
    if (file.size() < 8 || memcmp(file.data(), "MAKI02  ", 8) != 0) {
        return fail(in + " is not a MAG picture");
    }
    if (mag_read_header(source, &header) != mag_ok) {
        return fail(in + " is no 16-colour MAG picture, or its header is damaged");
    }
    if (header.width > picture_width || header.height > picture_height) {
        return fail(in + " is " + std::to_string(header.width) + " x " +
                    std::to_string(header.height) + ", larger than 640 x 400");
    }
    Picture picture;
    picture.width = header.width;
    picture.height = header.height;
    picture.dots.assign(size_t(header.width) * header.height, 0);
    // The machine takes the high four bits of each palette byte.
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) picture.levels[i][c] = header.palette[i][c] >> 4;
    }
    std::vector<uint8_t> work(mag_work_size(header));
    if (mag_decode(source, header, work.data(), work.size(), take_row, &picture) != mag_ok) {
        return fail(in + " is damaged: its picture data is cut short or points outside it");
    }
    return fail(save_png(line.words[1], picture, 1));
}
