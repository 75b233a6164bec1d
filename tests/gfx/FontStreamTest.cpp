#include "gfx/FontStream.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using gfx::FontStream;

namespace {

const std::string kCollection = "/usr/share/fonts/truetype/arphic/uming.ttc";
const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Library {
    FT_Library lib = nullptr;
    Library() { FT_Init_FreeType(&lib); }
    ~Library() { FT_Done_FreeType(lib); }
};

using FaceHandle = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

// What a glyph looks like at a size: its metrics and its pixels, byte for byte.
std::vector<int> Look(FT_Face face, char32_t ch, int pixels) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return {};
    const FT_GlyphSlot g = face->glyph;
    std::vector<int> out{static_cast<int>(g->bitmap.width), static_cast<int>(g->bitmap.rows), g->bitmap_left,
                         g->bitmap_top, static_cast<int>(g->advance.x)};
    const int bytes = g->bitmap.pitch < 0 ? -g->bitmap.pitch : g->bitmap.pitch;
    for (unsigned y = 0; y < g->bitmap.rows; ++y)
        out.insert(out.end(), g->bitmap.buffer + y * bytes, g->bitmap.buffer + (y + 1) * bytes);
    return out;
}

}  // namespace

// Every face of the collection, read through one shared stream with the faces
// used in turn, looks exactly as FreeType's own reading of the file shows it:
// the embedded strike (12 px) and the outlines (24 px), Chinese and Latin.
TEST(FontStreamTest, FacesOfACollectionShareOneStreamAndReadAsTheFile) {
    if (access(kCollection.c_str(), R_OK) != 0) GTEST_SKIP() << kCollection << " is not installed";
    Library ft;
    const auto stream = FontStream::Open(kCollection);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(FontStream::Open(kCollection), stream);

    FT_Face first = nullptr;
    ASSERT_EQ(FT_New_Face(ft.lib, kCollection.c_str(), 0, &first), 0);
    const long count = first->num_faces;
    FT_Done_Face(first);
    ASSERT_GE(count, 2);

    std::vector<FaceHandle> ours, files;
    for (long i = 0; i < count; ++i) {
        ours.emplace_back(stream->OpenFace(ft.lib, i), FT_Done_Face);
        FT_Face file = nullptr;
        ASSERT_EQ(FT_New_Face(ft.lib, kCollection.c_str(), i, &file), 0);
        files.emplace_back(file, FT_Done_Face);
        ASSERT_NE(ours.back(), nullptr) << "face " << i;
        EXPECT_STREQ(ours.back()->family_name, files.back()->family_name) << "face " << i;
        EXPECT_EQ(ours.back()->num_glyphs, files.back()->num_glyphs) << "face " << i;
    }
    for (char32_t ch : {U'永', U'时', U'A', U'g'})
        for (int pixels : {12, 24})
            for (long i = 0; i < count; ++i) {
                const auto expected = Look(files[i].get(), ch, pixels);
                ASSERT_FALSE(expected.empty());
                EXPECT_EQ(Look(ours[i].get(), ch, pixels), expected)
                    << "face " << i << ", U+" << std::hex << static_cast<unsigned>(ch) << std::dec << ", " << pixels;
            }
}

// A file that is missing, empty, or cut short after it was opened gives no
// face rather than one built from bytes that were never read.
TEST(FontStreamTest, MissingEmptyOrShortFilesGiveNoFace) {
    Library ft;
    const auto folder = std::filesystem::temp_directory_path() / ("kelvaro-fontstream-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_EQ(FontStream::Open((folder / "missing.ttf").string()), nullptr);
    std::filesystem::copy_file(kSans, folder / "empty.ttf");
    std::filesystem::resize_file(folder / "empty.ttf", 0);
    EXPECT_EQ(FontStream::Open((folder / "empty.ttf").string()), nullptr);

    const auto cut = folder / "cut.ttf";
    std::filesystem::copy_file(kSans, cut);
    const auto stream = FontStream::Open(cut.string());
    ASSERT_NE(stream, nullptr);
    FaceHandle whole(stream->OpenFace(ft.lib, 0), FT_Done_Face);
    ASSERT_NE(whole, nullptr);  // the file as it was
    EXPECT_EQ(stream->OpenFace(ft.lib, 1), nullptr);  // a single face has no face 1
    whole.reset();
    std::filesystem::resize_file(cut, 4096);
    EXPECT_EQ(stream->OpenFace(ft.lib, 0), nullptr);
    std::filesystem::remove_all(folder);
}

// Small reads come from cached blocks of the file: reads inside a block, across
// block edges, of whole blocks and past the end give exactly the file's bytes,
// fewer only at its end.
TEST(FontStreamTest, ReadsGiveTheFilesBytesAtEveryEdge) {
    FILE* f = std::fopen(kSans.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> file;
    for (int c; (c = std::fgetc(f)) != EOF;) file.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    const auto stream = FontStream::Open(kSans);
    ASSERT_NE(stream, nullptr);
    const unsigned long size = file.size();
    const struct {
        unsigned long offset, count;
    } reads[] = {{0, 4},       {4094, 2},    {4095, 2},     {4096, 4096},   {8190, 9000}, {12, 20000},
                 {70000, 2},   {0, 4},       {size - 3, 3}, {size - 2, 10}, {size, 4},    {size - 5000, 4096}};
    for (const auto& r : reads) {
        std::vector<unsigned char> got(r.count, 0xAA);
        const unsigned long n = stream->Read(r.offset, got.data(), r.count);
        const unsigned long want = r.offset >= size ? 0 : std::min(r.count, size - r.offset);
        ASSERT_EQ(n, want) << r.offset << "+" << r.count;
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<long>(n), file.begin() + static_cast<long>(r.offset)))
            << r.offset << "+" << r.count;
    }
}
