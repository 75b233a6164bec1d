#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

#include "gfx/Image.h"

using gfx::Bitmap;

TEST(ImageTest, PngRoundTripKeepsColourAndOpacity) {
    Bitmap b(3, 2, 0x123456);
    b.SetRaw(1, 0, 0x80FF0000u);  // half-transparent blue
    b.SetRaw(2, 1, 0x000000FFu);  // fully transparent red
    const std::vector<unsigned char> png = gfx::EncodePng(b);
    const Bitmap back = gfx::DecodePng(png.data(), png.size(), "roundtrip.png");
    ASSERT_EQ(back.Width(), 3);
    ASSERT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Raw(0, 0), 0xFF123456u);
    EXPECT_EQ(back.Raw(1, 0), 0x80FF0000u);
    EXPECT_EQ(back.Raw(2, 1), 0x000000FFu);

    const std::string path = ::testing::TempDir() + "gfx_roundtrip.png";
    gfx::SavePng(b, path);
    EXPECT_EQ(gfx::LoadPng(path).Raw(0, 1), 0xFF123456u);
    std::remove(path.c_str());
}

// Plain 8-bit RGB and RGBA rows are read straight into the bitmap; grey, 16-bit
// and colour-managed pictures take libpng's general reader. Each layout is read
// as libpng wrote it (8-bit with an sRGB chunk, 16-bit linear with a gamma one:
// the general reader) and without the sRGB chunk (plain 8-bit rows: the direct
// one); all give the same pixels.
TEST(ImageTest, EveryLayoutDecodesToTheSamePixels) {
    // Full and empty channels only: 16-bit linear values then map to exactly these bytes.
    const unsigned char rgba[] = {0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF,
                                  0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const unsigned char rgb[] = {0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF};
    const uint16_t rgb16[] = {0xFFFF, 0, 0, 0, 0xFFFF, 0xFFFF, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF};
    struct Layout {
        const char* name;
        png_uint_32 format;
        const void* pixels;
    };
    const Layout layouts[] = {{"rgba", PNG_FORMAT_RGBA, rgba},
                              {"rgb", PNG_FORMAT_RGB, rgb},
                              {"bgr", PNG_FORMAT_BGR, rgb},
                              {"rgb16", PNG_FORMAT_LINEAR_RGB, rgb16}};
    for (const Layout& l : layouts) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 2;
        image.format = l.format;
        png_alloc_size_t size = 0;
        ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, l.pixels, 0, nullptr)) << l.name;
        std::vector<unsigned char> png(size);
        ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, l.pixels, 0, nullptr)) << l.name;
        png.resize(size);
        std::vector<unsigned char> plain = png;
        const auto chunk = std::search(plain.begin(), plain.end(), std::begin("sRGB"), std::end("sRGB") - 1);
        if (chunk != plain.end()) plain.erase(chunk - 4, chunk + 4 + 1 + 4);  // length, type, one byte, CRC
        for (const auto& bytes : {png, plain}) {
            const Bitmap b = gfx::DecodePng(bytes.data(), bytes.size(), l.name);
            const bool swapped = l.format == PNG_FORMAT_BGR;  // written as RGB from BGR memory
            EXPECT_EQ(b.Raw(0, 0), swapped ? 0xFFFF0000u : 0xFF0000FFu) << l.name;  // blue, red
            EXPECT_EQ(b.Raw(1, 0), swapped ? 0xFF00FFFFu : 0xFFFFFF00u) << l.name;  // yellow, cyan
            EXPECT_EQ(b.Raw(0, 1), 0xFF000000u) << l.name;
            EXPECT_EQ(b.Raw(1, 1), 0xFFFFFFFFu) << l.name;
        }
    }
}

TEST(ImageTest, ErrorsNameThePicture) {
    Bitmap b(4, 4, 0);
    std::vector<unsigned char> png = gfx::EncodePng(b);
    png.resize(png.size() / 2);  // truncated
    try {
        gfx::DecodePng(png.data(), png.size(), "tiles/face07.png");
        FAIL() << "truncated PNG decoded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("tiles/face07.png"), std::string::npos) << e.what();
    }
    const unsigned char junk[] = "GIF89a not a png at all";
    EXPECT_THROW(gfx::DecodePng(junk, sizeof junk, "junk"), std::runtime_error);
    try {
        gfx::LoadPng("/nonexistent/dir/pause.png");
        FAIL() << "missing file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/dir/pause.png"), std::string::npos);
    }
}

// A header that claims a huge picture is refused before anything is allocated
// (found while fuzzing the loader: it ran out of memory).
TEST(ImageTest, HugeClaimedSizeIsRefused) {
    std::vector<unsigned char> png = gfx::EncodePng(Bitmap(1, 1, 0));
    auto crc32 = [](const unsigned char* p, size_t n) {
        uint32_t c = 0xFFFFFFFFu;
        for (size_t i = 0; i < n; ++i) {
            c ^= p[i];
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
        }
        return ~c;
    };
    for (int i : {16, 20}) {  // IHDR width and height, big-endian: 100000
        png[i] = 0;
        png[i + 1] = 0x01;
        png[i + 2] = 0x86;
        png[i + 3] = 0xA0;
    }
    const uint32_t crc = crc32(&png[12], 17);  // "IHDR" and its 13 bytes
    for (int k = 0; k < 4; ++k) png[29 + k] = static_cast<unsigned char>(crc >> (24 - 8 * k));
    try {
        gfx::DecodePng(png.data(), png.size(), "bomb.png");
        FAIL() << "a 100000 x 100000 picture was decoded";
    } catch (const std::runtime_error& e) {
        // libpng itself refuses it too, but only after the 40 GB buffer was made.
        EXPECT_EQ(std::string(e.what()), "cannot decode picture \"bomb.png\": the picture is too large");
    }
}
