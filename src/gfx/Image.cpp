#include "gfx/Image.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace gfx {

namespace {

constexpr uint32_t kMaxPngSide = 16384;
constexpr uint64_t kMaxPngPixels = 16u << 20;

// A few header bytes can claim billions of pixels; no picture of ours is near this.
bool TooLarge(uint32_t width, uint32_t height) {
    return width > kMaxPngSide || height > kMaxPngSide || static_cast<uint64_t>(width) * height > kMaxPngPixels;
}

[[noreturn]] void Fail(std::string_view name, const std::string& why) {
    throw std::runtime_error("cannot decode picture \"" + std::string(name) + "\": " + why);
}

struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t n) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (n > r->size - r->at) png_error(png, "cut short");
    std::memcpy(out, r->data + r->at, n);
    r->at += n;
}

[[noreturn]] void GiveUp(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

// Every picture the game ships is 8-bit RGB or RGBA, not interlaced, without
// colour-space chunks (an sRGB chunk brings gamma and chromaticities). Such
// rows are read straight into the bitmap, whose pixels are RGBA bytes on a
// little-endian machine, and zlib's Adler-32 is not recomputed (each chunk's
// CRC still is): the board then decodes in two thirds of the time, before the
// first frame. Anything else, or any fault, returns false and the general
// reader below decodes the picture and words the error.
// Only plain data lives in this frame: libpng leaves it by longjmp.
bool DecodePlain(const unsigned char* data, size_t size, Bitmap& out) {
    if constexpr (std::endian::native != std::endian::little) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, Ignore);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{data, size, 0};
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    const bool plain = depth == 8 && (colour == PNG_COLOR_TYPE_RGB || colour == PNG_COLOR_TYPE_RGB_ALPHA) &&
                       interlace == PNG_INTERLACE_NONE &&
                       !png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_cHRM) &&
                       !TooLarge(width, height);
    if (!plain) png_longjmp(png, 1);
    if (colour == PNG_COLOR_TYPE_RGB) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    out = Bitmap(static_cast<int>(width), static_cast<int>(height));
    for (png_uint_32 y = 0; y < height; ++y)
        png_read_row(png, reinterpret_cast<png_bytep>(out.Row(static_cast<int>(y))), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

Bitmap DecodePng(const unsigned char* data, size_t size, std::string_view name) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) Fail(name, "not a PNG file");
    if (Bitmap plain; DecodePlain(data, size, plain)) return plain;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) Fail(name, image.message);
    if (TooLarge(image.width, image.height)) {
        png_image_free(&image);
        Fail(name, "the picture is too large");
    }
    // RGBA bytes in memory are exactly 0xAABBGGRR on a little-endian machine,
    // so there libpng writes the bitmap's own pixels; elsewhere they are composed.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    std::vector<unsigned char> rgba(std::endian::native == std::endian::little ? 0 : PNG_IMAGE_SIZE(image));
    void* target = rgba.empty() ? static_cast<void*>(bitmap.Data()) : rgba.data();
    if (!png_image_finish_read(&image, nullptr, target, 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        Fail(name, why);
    }
    uint32_t* px = bitmap.Data();
    for (size_t i = 0, n = rgba.size() / 4; i < n; ++i) {
        const unsigned char* p = &rgba[i * 4];
        px[i] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
    return bitmap;
}

Bitmap LoadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read picture \"" + path + "\"");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(bytes.data(), bytes.size(), path);
}

std::vector<unsigned char> EncodePng(const Bitmap& bitmap) {
    std::vector<unsigned char> rgba(static_cast<size_t>(bitmap.Width()) * bitmap.Height() * 4);
    const uint32_t* px = bitmap.Data();
    for (size_t i = 0; i < rgba.size() / 4; ++i) {
        rgba[i * 4] = px[i] & 0xFF;
        rgba[i * 4 + 1] = (px[i] >> 8) & 0xFF;
        rgba[i * 4 + 2] = (px[i] >> 16) & 0xFF;
        rgba[i * 4 + 3] = px[i] >> 24;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode PNG: ") + image.message);
    std::vector<unsigned char> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode PNG: ") + image.message);
    out.resize(size);
    return out;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    const std::vector<unsigned char> bytes = EncodePng(bitmap);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write picture \"" + path + "\"");
}

}  // namespace gfx
