// The SDL backend's pure parts: code translation and pixel conversion. These need
// no display.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/X11Activation.h"
#include "platform/sdl/SdlPixels.h"

namespace platform::sdl {
namespace {

// Each SDL keycode maps to one fixed integer code. Left and right Shift share a code, as do Return
// and keypad Enter. Letters map to their upper-case character, digits to their own character, and
// a key outside the table, such as volume up, maps to 0.
TEST(SdlInput, KeysBecomeVirtualKeyCodes) {
    EXPECT_EQ(VirtualKeyOf(SDLK_RETURN), 13);
    EXPECT_EQ(VirtualKeyOf(SDLK_KP_ENTER), 13);
    EXPECT_EQ(VirtualKeyOf(SDLK_ESCAPE), 27);
    EXPECT_EQ(VirtualKeyOf(SDLK_SPACE), 32);
    EXPECT_EQ(VirtualKeyOf(SDLK_LSHIFT), 16);
    EXPECT_EQ(VirtualKeyOf(SDLK_RSHIFT), 16);
    EXPECT_EQ(VirtualKeyOf(SDLK_TAB), 9);
    EXPECT_EQ(VirtualKeyOf(SDLK_LEFT), 37);
    EXPECT_EQ(VirtualKeyOf(SDLK_UP), 38);
    EXPECT_EQ(VirtualKeyOf(SDLK_RIGHT), 39);
    EXPECT_EQ(VirtualKeyOf(SDLK_DOWN), 40);
    EXPECT_EQ(VirtualKeyOf(SDLK_F1), 112);
    EXPECT_EQ(VirtualKeyOf(SDLK_F12), 123);
    EXPECT_EQ(VirtualKeyOf(SDLK_a), 'A');
    EXPECT_EQ(VirtualKeyOf(SDLK_y), 'Y');
    EXPECT_EQ(VirtualKeyOf(SDLK_0), '0');
    EXPECT_EQ(VirtualKeyOf(SDLK_9), '9');
    EXPECT_EQ(VirtualKeyOf(SDLK_VOLUMEUP), 0);
}

// Left, right and middle buttons get the distinct bits 1, 2 and 4, and X1 gets none. ButtonMaskOf
// keeps only those three buttons from an SDL mask, so the X2 bit in the second mask drops out and
// only middle's 4 remains. Either side of a modifier sets the same bit: right Shift gives 1, and
// left Ctrl with right Alt gives 6. Lock states such as Num and Caps add nothing.
TEST(SdlInput, ButtonsAndModifiers) {
    EXPECT_EQ(ButtonCodeOf(SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(ButtonCodeOf(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(ButtonCodeOf(SDL_BUTTON_MIDDLE), 4);
    EXPECT_EQ(ButtonCodeOf(SDL_BUTTON_X1), 0);
    EXPECT_EQ(ButtonMaskOf(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK), 3);
    EXPECT_EQ(ButtonMaskOf(SDL_BUTTON_MMASK | SDL_BUTTON_X2MASK), 4);
    EXPECT_EQ(ShiftBitsOf(KMOD_RSHIFT), 1);
    EXPECT_EQ(ShiftBitsOf(KMOD_LCTRL | KMOD_RALT), 6);
    EXPECT_EQ(ShiftBitsOf(KMOD_NUM | KMOD_CAPS), 0);
}

// DecodeUtf8 drops bytes it cannot decode instead of failing. A sequence cut off at the end of the
// text yields nothing for itself. A stray continuation byte is skipped, so decoding resumes with
// the next character. The four-byte case checks a code point above 0xFFFF.
TEST(SdlInput, Utf8TextDecodesToCodePoints) {
    EXPECT_EQ(DecodeUtf8("y"), (std::vector<char32_t>{U'y'}));
    EXPECT_EQ(DecodeUtf8("\xE4\xB8\x8B\xC3\xA9"), (std::vector<char32_t>{U'下', U'é'}));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), (std::vector<char32_t>{U'\U0001F600'}));
    EXPECT_EQ(DecodeUtf8("a\xE4\xB8"), (std::vector<char32_t>{U'a'}));  // cut short
    EXPECT_EQ(DecodeUtf8("\x80z"), (std::vector<char32_t>{U'z'}));
}

// The launcher's time travels with a later launch's request; anything but a
// whole 32-bit number after "_TIME" is no time.
TEST(X11Activation, LaunchTimeComesFromTheStartupId) {
    // Each pair is a startup id and its expected time. 4294967295 is the largest value a uint32_t
    // holds, so it is kept, while one more overflows and must give 0 rather than wrap.
    const std::pair<const char*, uint32_t> cases[] = {
        {"menu/kelvaro/1234-0-host_TIME4567", 4567}, {"x_TIME4294967295", 4294967295u},
        {"x_TIME4294967296", 0}, {"x_TIME12x", 0}, {"x_TIME", 0}, {"no time", 0}, {nullptr, 0},
    };
    // The streamed id names the failing case, with "(none)" standing in for the null id.
    for (const auto& [id, time] : cases) EXPECT_EQ(LaunchTimeOf(id), time) << (id ? id : "(none)");
}

TEST(SdlPixels, FramebufferColoursReachTheSurfaceFormatAtEveryScale) {
    // A 3x2 frame in one colour with a single red pixel at (1,0), so the copied part has a known
    // pixel at its left edge.
    gfx::Bitmap frame(3, 2, gfx::Rgb(0x12, 0x34, 0x56));
    frame.SetPixel(1, 0, gfx::Rgb(255, 0, 0));
    // Every scale from 1 to 3 is tried with each of four formats, covering 32-bit, 16-bit RGB565
    // and 3-byte RGB24 layouts. Each combination gets its own surface of 3k by 2k pixels.
    for (int k : {1, 2, 3})
        for (Uint32 format :
             {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3 * k, 2 * k, 32, format);
            ASSERT_NE(s, nullptr) << SDL_GetPixelFormatName(format);
            // Zeroing every pixel first lets untouched areas be told apart from copied ones.
            SDL_FillRect(s, nullptr, 0);
            // Frame pixel (x,y) lands on the k x k block whose corner is (kx, ky). With k=2, the
            // red pixel (1,0) covers screen x 2..3 and y 0..1.
            CopyToSurface(frame, s, gfx::Rect{1, 0, 3, 2}, k);
            // Reads one screen pixel at byte offset y*pitch + x*BytesPerPixel. It copies only that
            // many bytes into a zeroed Uint32, then turns them back into 8-bit channels with the
            // surface's own format.
            auto at = [&](int x, int y) {
                Uint32 v = 0;
                memcpy(&v, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                       s->format->BytesPerPixel);
                Uint8 r, g, b;
                SDL_GetRGB(v, s->format, &r, &g, &b);
                return gfx::Rgb(r, g, b);
            };
            const std::string what = std::string(SDL_GetPixelFormatName(format)) + " at " + std::to_string(k);
            // The dark colour is checked only in formats of 24 bits or more. RGB565 keeps 5 bits
            // of 0x12, which reads back as 0x10, while 255 survives the round trip.
            const bool wide = s->format->BitsPerPixel >= 24;
            // Every screen pixel of a framebuffer pixel's k x k block.
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    EXPECT_EQ(at(k + dx, dy), gfx::Rgb(255, 0, 0)) << what;
                    if (wide) {
                        EXPECT_EQ(at(2 * k + dx, k + dy), gfx::Rgb(0x12, 0x34, 0x56)) << what;
                    }
                    EXPECT_EQ(at(dx, k + dy), 0u) << what << ": left of the rectangle untouched";
                }
            SDL_FreeSurface(s);
        }
}

// The second pixel is set raw. The expected channels show its low byte as red, then green and
// blue, with the top byte as opacity. A pixel made with Rgb comes out fully opaque.
TEST(SdlPixels, IconSurfaceKeepsColourAndOpacity) {
    gfx::Bitmap icon(2, 1, gfx::Rgb(1, 2, 3));
    icon.SetRaw(1, 0, 0x80332211u);
    SDL_Surface* s = SurfaceOf(icon);
    ASSERT_NE(s, nullptr);
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[0], s->format, &r, &g, &b, &a);
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{1, 2, 3, 255}));
    SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[1], s->format, &r, &g, &b, &a);
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{0x11, 0x22, 0x33, 0x80}));
    SDL_FreeSurface(s);
}

// ExecutableFolder must be absolute with no trailing slash. ProgramPath can then turn a literal's
// leading backslash into the one separator between folder and name.
TEST(ProgramFolder, IsTheFolderOfThisTestBinary) {
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(ProgramPath(folder, "\\hit.wav"), folder + "/hit.wav");
}

// Builds a fake prefix with usr/bin and a share folder under the test temp folder.
// ProgramFolderFor prefers the binary's folder when it holds help.html, else the share folder when
// that holds it, else the binary's folder anyway.
TEST(ProgramFolder, BesideTheExecutableFirstThenTheInstalledShareFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "kelvaro-folder-test";
    // Clearing leftovers of an earlier run lets the first check see empty folders.
    fs::remove_all(root);
    const fs::path bin = root / "usr" / "bin", share = root / "usr" / "share" / "kelvaro";
    fs::create_directories(bin);
    fs::create_directories(share);
    EXPECT_EQ(ProgramFolderFor(bin.string()), bin.string());  // found nowhere
    std::ofstream(share / "help.html") << "installed";
    EXPECT_EQ(ProgramFolderFor(bin.string()), share.string());
    std::ofstream(bin / "help.html") << "build tree";
    EXPECT_EQ(ProgramFolderFor(bin.string()), bin.string());
    fs::remove_all(root);
}

TEST(ProgramFolder, LiteralsFollowTheFolderWithOneSeparator) {
    EXPECT_EQ(ProgramPath("/opt/kelvaro", "\\and.wav"), "/opt/kelvaro/and.wav");
    // A program at the root: the literal's own separator is the only one.
    EXPECT_EQ(ProgramPath("/", "\\help.html"), "/help.html");
    // An empty folder behaves like the root.
    EXPECT_EQ(ProgramPath("", "\\help.html"), "/help.html");
}

}  // namespace
}  // namespace platform::sdl
