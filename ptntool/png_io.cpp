// PNG pictures in and out, through libpng.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "ptntool/tool.h"

namespace {

// libpng reports through these; the message is kept for the user.
struct PngErrors {
    // Lives on the stack of load_png or save_png and reaches the handler as libpng's error
    // pointer. A longer message is cut to fit.
    char message[200];
};

// libpng does not expect its error handler to return, so this jumps back to the setjmp of the
// function at work, which then reads the message.
void on_png_error(png_structp png, png_const_charp text) {
    PngErrors* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    snprintf(errors->message, sizeof errors->message, "%s", text);
    longjmp(png_jmpbuf(png), 1);
}

// A warning does not stop libpng, so it is dropped and the work goes on.
void on_png_warning(png_structp, png_const_charp) {}

}  // namespace

// Gives 0xRRGGBBAA for both kinds of picture. A PNG may list fewer alpha values than palette
// entries, and the entries past the list are opaque: 0x112233 without an alpha becomes 0x112233FF.
// An index must lie inside the palette before this is called.
uint32_t PngImage::rgba_at(size_t dot) const {
    if (!indexed) return rgba[dot];
    size_t index = indices[dot];
    return palette[index] << 8 | (index < alpha.size() ? alpha[index] : 0xFF);
}

// The chunks a sheet is read without, and the most any other may take.
static const png_byte unread_chunks[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
enum { png_chunk_bytes_max = 1 << 20 };

// Closes the file whether or not the reading worked; the overload below leaves that to its caller.
std::string load_png(const std::string& path, int max_width, int max_height, PngImage* out) {
    std::string failure;
    FILE* file = open_input(path, &failure);
    if (!file) return failure;
    failure = load_png(file, path, max_width, max_height, out);
    fclose(file);
    return failure;
}

// Returns an empty string on success. The path serves only the messages. After a failure out may
// be partly filled and must not be used.
std::string load_png(FILE* file, const std::string& path, int max_width, int max_height,
                     PngImage* out) {
    uint8_t signature[8] = {};
    if (fread(signature, 1, sizeof signature, file) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        return path + " is not a PNG picture";
    }
    PngErrors errors = {};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // rows and failure are made before setjmp, since longjmp runs no destructors; this way they
    // are released normally when the function returns.
    std::vector<png_bytep> rows;
    std::string failure;
    if (!png || !info) {
        failure = "out of memory";
    } else if (setjmp(png_jmpbuf(png))) {
        // An error in any libpng call of the branch below lands here, and from here goes on to the
        // common clean-up.
        failure = path + " is damaged (" + errors.message + ")";
    } else {
        png_init_io(png, file);
        // The signature has already been read from the file, so libpng must be told not to expect
        // it again.
        png_set_sig_bytes(png, sizeof signature);
        // A chunk's length is the file's word: a few bytes claiming a text of
        // a gigabyte made the library ask for that much. Texts, profiles and
        // unknown chunks mean nothing to a sheet, so they are passed over
        // unread, and no other chunk may ask for more than a megabyte.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        // The call above, with a count of 0, covers chunks libpng does not know; this one names
        // some that it does. Each name takes five bytes with its closing zero, so 30 / 5 gives 6
        // names.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unread_chunks,
                                    int(sizeof unread_chunks / 5));
        png_set_chunk_malloc_max(png, png_chunk_bytes_max);
        // Indices past the end of the palette are refused with their pixel
        // named once the dots are in, not by the library on the way.
        png_set_check_for_invalid_index(png, 0);
        png_read_info(png, info);
        int width = int(png_get_image_width(png, info));
        int height = int(png_get_image_height(png, info));
        // Checked before the dots get any memory, so a huge size in the header costs nothing.
        if (width > max_width || height > max_height) {
            failure = path + " is " + std::to_string(width) + " x " + std::to_string(height) +
                      ", larger than " + std::to_string(max_width) + " x " +
                      std::to_string(max_height);
        } else {
            out->width = width;
            out->height = height;
            out->indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
            if (out->indexed) {
                // Spreads indices of 1, 2 or 4 bits to a byte each, so that indices holds one
                // entry a dot.
                png_set_packing(png);
            } else {
                // Everything else comes as 8-bit RGBA, a tRNS colour as alpha 0.
                png_set_expand(png);
                png_set_scale_16(png);
                png_set_gray_to_rgb(png);
                png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
            }
            png_set_interlace_handling(png);
            // Brings the row size up to date with the conversions asked for above, so it has to
            // come after them and before png_get_rowbytes.
            png_read_update_info(png, info);
            size_t row_bytes = png_get_rowbytes(png, info);
            // The indices vector is the read buffer for both kinds of picture. For RGBA it holds
            // four bytes a dot until they are packed below.
            std::vector<uint8_t>& bytes = out->indices;
            bytes.assign(row_bytes * size_t(height), 0);
            rows.resize(size_t(height));
            // The row pointers lead into bytes, which must not change its size until the image is
            // read.
            for (int y = 0; y < height; y++) rows[size_t(y)] = &bytes[row_bytes * size_t(y)];
            png_read_image(png, rows.data());
            // Reads on to the end of the PNG, so damage after the dots is reported too.
            png_read_end(png, nullptr);
            if (out->indexed) {
                png_colorp colors = nullptr;
                int count = 0;
                // The colours and the alphas belong to libpng and go with the structs, so they are
                // copied out here.
                png_get_PLTE(png, info, &colors, &count);
                out->palette.resize(size_t(count));
                for (int i = 0; i < count; i++) {
                    out->palette[size_t(i)] =
                        uint32_t(colors[i].red) << 16 | colors[i].green << 8 | colors[i].blue;
                }
                png_bytep alphas = nullptr;
                int alpha_count = 0;
                // Removes what an earlier load into the same image may have left; without a tRNS
                // chunk the list stays empty and every entry is opaque.
                out->alpha.clear();
                if (png_get_tRNS(png, info, &alphas, &alpha_count, nullptr) & PNG_INFO_tRNS) {
                    out->alpha.assign(alphas, alphas + alpha_count);
                }
            } else {
                out->rgba.resize(size_t(width) * height);
                for (size_t i = 0; i < out->rgba.size(); i++) {
                    const uint8_t* p = &bytes[4 * i];
                    out->rgba[i] = uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
                }
                bytes.clear();
            }
        }
    }
    // Every path comes through here, including the one where only the first struct could be made.
    png_destroy_read_struct(&png, &info, nullptr);
    return failure;
}

namespace {

// libpng hands over the encoded picture piece by piece, and each piece is added to the end.
void write_to_vector(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + size);
}

void flush_nothing(png_structp) {}

}  // namespace

// The whole picture is encoded in memory first, so a failed encoding never touches the file at
// path. scale must be at least 1.
std::string save_png(const std::string& path, const Picture& picture, int scale) {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> row;
    PngErrors errors = {};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::string failure;
    if (!png || !info) {
        failure = "out of memory";
    } else if (setjmp(png_jmpbuf(png))) {
        failure = "cannot make the PNG picture (" + std::string(errors.message) + ")";
    } else {
        int width = picture.width * scale, height = picture.height * scale;
        png_set_write_fn(png, &bytes, write_to_vector, flush_nothing);
        // Four bits a dot are enough for 16 colours, which puts two dots in a byte.
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 4, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colors[palette_size];
        for (int i = 0; i < palette_size; i++) {
            colors[i].red = png_byte(byte_of(picture.levels[i][0]));
            colors[i].green = png_byte(byte_of(picture.levels[i][1]));
            colors[i].blue = png_byte(byte_of(picture.levels[i][2]));
        }
        png_set_PLTE(png, info, colors, palette_size);
        png_write_info(png, info);
        // Rounded up for an odd width: 7 dots take 4 bytes.
        row.assign(size_t(width + 1) / 2, 0);
        for (int y = 0; y < height; y++) {
            // The dots are ORed in below, so the row before must be wiped out first.
            std::fill(row.begin(), row.end(), 0);
            for (int x = 0; x < width; x++) {
                // Dividing by scale repeats each dot: at scale 3, x from 0 to 2 all read dot 0,
                // and rows repeat the same way.
                int v = picture.at(x / scale, y / scale);
                // The left dot of a pair goes in the high half: colours 5 and 12 make 0x5C. A
                // colour above 15 would spill into its neighbour.
                row[size_t(x / 2)] |= uint8_t(x & 1 ? v : v << 4);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, info);
    }
    png_destroy_write_struct(&png, &info);
    if (!failure.empty()) return failure;
    return save_file(path, bytes);
}
