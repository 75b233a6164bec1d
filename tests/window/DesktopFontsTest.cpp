// The window on a desktop with a Chinese font of its own, which fontconfig
// prefers for the dialog faces, has the same pixels as on a bare machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "gfx/Image.h"
#include "support/ProgramFixture.h"

namespace kelvaro_test {
namespace {

TEST_F(ProgramTest, ADesktopsChineseFontChangesNoPixelOfTheWindow) {
    // fontconfig reads its configuration once per process, so the desktop's
    // window is drawn by a fresh one, which leaves it in the build tree.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string desktopShot = KELVARO_SHOTS_DIR "/window-desktop-fonts.png";
    std::filesystem::remove(desktopShot);
    EXPECT_EXIT(
        {
            ::setenv("FONTCONFIG_FILE", KELVARO_TEST_FONTS "/desktop.conf", 1);
            if (!Start()) std::exit(2);
            gfx::SavePng(Screen(), desktopShot);
            program_.reset();
            std::filesystem::remove_all(dir_);  // TearDown does not run in this process
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(Start());
    const gfx::Bitmap& bare = Screen();
    gfx::SavePng(bare, KELVARO_SHOTS_DIR "/window-bare-fonts.png");
    const gfx::Bitmap desktop = gfx::LoadPng(desktopShot);
    ASSERT_EQ(desktop.Width(), bare.Width());
    ASSERT_EQ(desktop.Height(), bare.Height());
    int differing = 0;
    for (int y = 0; y < bare.Height(); ++y)
        for (int x = 0; x < bare.Width(); ++x)
            if (desktop.GetPixel(x, y) != bare.GetPixel(x, y) && differing++ == 0)
                ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace kelvaro_test
