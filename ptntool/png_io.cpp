// PNG pictures in and out, through libpng, and the colour rules that turn a
// PNG into a picture of the machine's 16 colours.
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>

#include "editor/pattern_store.h"
#include "ptntool/tool.h"

namespace {

// libpng reports through these; the message is kept for the user.
struct PngErrors {
    char message[200];
};

void on_png_error(png_structp png, png_const_charp text) {
    PngErrors* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    snprintf(errors->message, sizeof errors->message, "%s", text);
    longjmp(png_jmpbuf(png), 1);
}

void on_png_warning(png_structp, png_const_charp) {}

std::string dot_name(int x, int y) {
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string hex_color(uint32_t rgb) {
    char text[8];
    snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
    return text;
}

}  // namespace

std::string load_png(const std::string& path, int max_width, int max_height, PngImage* out) {
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return "cannot open " + path + ": " + strerror(errno);
    uint8_t signature[8] = {};
    if (fread(signature, 1, sizeof signature, file) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        fclose(file);
        return path + " is not a PNG picture";
    }
    PngErrors errors = {};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    std::string failure;
    if (!png || !info) {
        failure = "out of memory";
    } else if (setjmp(png_jmpbuf(png))) {
        failure = path + " is damaged (" + errors.message + ")";
    } else {
        png_init_io(png, file);
        png_set_sig_bytes(png, sizeof signature);
        png_read_info(png, info);
        int width = int(png_get_image_width(png, info));
        int height = int(png_get_image_height(png, info));
        if (width > max_width || height > max_height) {
            failure = path + " is " + std::to_string(width) + " x " + std::to_string(height) +
                      ", larger than " + std::to_string(max_width) + " x " +
                      std::to_string(max_height);
        } else {
            out->width = width;
            out->height = height;
            out->indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
            if (out->indexed) {
                png_set_packing(png);
            } else {
                // Everything else comes as 8-bit RGBA.
                png_set_expand(png);
                png_set_strip_16(png);
                png_set_gray_to_rgb(png);
                png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
            }
            png_set_interlace_handling(png);
            png_read_update_info(png, info);
            size_t row_bytes = png_get_rowbytes(png, info);
            std::vector<uint8_t>& bytes = out->indices;
            bytes.assign(row_bytes * size_t(height), 0);
            rows.resize(size_t(height));
            for (int y = 0; y < height; y++) rows[size_t(y)] = &bytes[row_bytes * size_t(y)];
            png_read_image(png, rows.data());
            png_read_end(png, nullptr);
            if (out->indexed) {
                png_colorp colors = nullptr;
                int count = 0;
                png_get_PLTE(png, info, &colors, &count);
                out->palette.resize(size_t(count));
                for (int i = 0; i < count; i++) {
                    out->palette[size_t(i)] =
                        uint32_t(colors[i].red) << 16 | colors[i].green << 8 | colors[i].blue;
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
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(file);
    return failure;
}

std::string png_to_picture(const std::string& path, const PngImage& png, int first_x, int first_y,
                           Picture* out, const uint8_t (*known_levels)[3]) {
    out->width = png.width;
    out->height = png.height;
    out->dots.assign(size_t(png.width) * png.height, 0);
    for (int i = 0; i < palette_size; i++) {
        for (int c = 0; c < 3; c++) out->levels[i][c] = uint8_t(default_palette[i][c]);
    }
    if (png.indexed) {
        for (size_t i = 0; i < out->dots.size(); i++) {
            int index = png.indices[i];
            if (index >= palette_size) {
                int x = int(i % size_t(png.width)), y = int(i / size_t(png.width));
                return path + ": " + dot_name(x, y) + " has palette entry " +
                       std::to_string(index) + "; only entries 0 to 15 can be used";
            }
            out->dots[i] = uint8_t(index);
        }
        for (size_t i = 0; i < png.palette.size() && i < palette_size; i++) {
            uint32_t rgb = png.palette[i];
            out->levels[i][0] = uint8_t(level_of(rgb >> 16 & 0xFF));
            out->levels[i][1] = uint8_t(level_of(rgb >> 8 & 0xFF));
            out->levels[i][2] = uint8_t(level_of(rgb & 0xFF));
        }
        return "";
    }
    // RGB: every fully transparent dot is one colour, shown black; a dot that
    // is only partly transparent has no colour of the machine.
    auto key_of = [&](size_t i) { return (png.rgba[i] & 0xFF) == 0 ? 0u : png.rgba[i]; };
    std::map<uint32_t, int> numbers;
    uint32_t colors[palette_size] = {};
    auto number = [&](size_t i) -> int {
        uint32_t key = key_of(i);
        auto found = numbers.find(key);
        if (found != numbers.end()) return found->second;
        if (numbers.size() == palette_size) return -1;
        int n = int(numbers.size());
        numbers[key] = n;
        colors[n] = key >> 8;
        return n;
    };
    for (size_t i = 0; i < png.rgba.size(); i++) {
        int alpha = png.rgba[i] & 0xFF;
        if (alpha != 0 && alpha != 0xFF) {
            return path + ": " + dot_name(int(i % size_t(png.width)), int(i / size_t(png.width))) +
                   " is partly transparent; a dot must be opaque or fully transparent";
        }
    }
    number(size_t(first_y) * png.width + first_x);
    for (size_t i = 0; i < png.rgba.size(); i++) {
        int n = number(i);
        if (n < 0) {
            int x = int(i % size_t(png.width)), y = int(i / size_t(png.width));
            return path + " has more than 16 colours: " + dot_name(x, y) + " is a 17th, " +
                   hex_color(png.rgba[i] >> 8);
        }
        out->dots[i] = uint8_t(n);
    }
    for (size_t n = 0; n < numbers.size(); n++) {
        uint32_t rgb = colors[n];
        out->levels[n][0] = uint8_t(level_of(rgb >> 16 & 0xFF));
        out->levels[n][1] = uint8_t(level_of(rgb >> 8 & 0xFF));
        out->levels[n][2] = uint8_t(level_of(rgb & 0xFF));
        for (size_t m = 0; m < n; m++) {
            if (memcmp(out->levels[m], out->levels[n], 3) == 0) {
                warn(path + ": the colours " + hex_color(colors[m]) + " and " +
                     hex_color(colors[n]) + " come out the same in 4-bit levels");
            }
        }
    }
    if (!known_levels) return "";
    // Every colour an entry of the known palette: the dots take its indices.
    int entry_of[palette_size];
    for (size_t n = 0; n < numbers.size(); n++) {
        entry_of[n] = -1;
        for (int k = palette_size - 1; k >= 0; k--) {
            if (memcmp(known_levels[k], out->levels[n], 3) == 0) entry_of[n] = k;
        }
        if (entry_of[n] < 0) return "";
    }
    for (uint8_t& dot : out->dots) dot = uint8_t(entry_of[dot]);
    memcpy(out->levels, known_levels, sizeof out->levels);
    return "";
}

namespace {

void write_to_vector(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + size);
}

void flush_nothing(png_structp) {}

}  // namespace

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
        row.assign(size_t(width + 1) / 2, 0);
        for (int y = 0; y < height; y++) {
            std::fill(row.begin(), row.end(), 0);
            for (int x = 0; x < width; x++) {
                int v = picture.at(x / scale, y / scale);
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
