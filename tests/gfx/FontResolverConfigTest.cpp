// The quick read of the desktop's fontconfig files that spares fontconfig
// parsing every rule file before our faces are looked up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/FontResolverConfig.h"

namespace gfx {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first so nested paths such as conf.d/20-b.conf and
// home/fontconfig/fonts.conf can be written in one call; the temporary stream is closed at the end
// of the statement, so the file is complete before it is read.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

TEST(FontResolverConfigTest, KeepsFoldersAndSelectionsOfEveryIncludedFileAndNothingElse) {
    // The process id keeps concurrent runs in separate folders, and remove_all clears whatever an
    // earlier interrupted run left behind.
    const fs::path dir = fs::temp_directory_path() / ("kelvaro-fcread-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned; after that, oldHome is only tested for null to choose between restoring and
    // unsetting.
    const char* oldHome = std::getenv("XDG_CONFIG_HOME");
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("XDG_CONFIG_HOME", (dir / "home").c_str(), 1);
    // Kept and dropped content sit side by side: a commented-out dir, a match rule, an unknown
    // element, an include of a file that does not exist, and an xdg-prefixed include that resolves
    // under the redirected home.
    Write(dir / "fonts.conf",
          "<fontconfig><!-- <dir>/commented</dir> --><dir>/a</dir>\n"
          "<include ignore_missing=\"yes\">conf.d</include><include>missing.conf</include>\n"
          "<include prefix=\"xdg\">fontconfig/fonts.conf</include><cachedir prefix=\"xdg\">fc</cachedir>"
          "<directory>no</directory></fontconfig>");
    Write(dir / "conf.d/20-b.conf",
          "<fontconfig><match><edit name=\"family\"><string>x</string></edit></match>"
          "<selectfont><rejectfont><glob>*/b.ttf</glob></rejectfont></selectfont></fontconfig>");
    // Written after 20-b.conf, yet its dir comes first in the expected text, so the files of an
    // included folder are taken in name order, not in creation order.
    Write(dir / "conf.d/10-a.conf", "<fontconfig><dir prefix=\"xdg\">fonts</dir></fontconfig>");
    // No .conf ending, and its dir is absent from the expected text.
    Write(dir / "conf.d/README", "<dir>/not-a-conf-file</dir>");
    Write(dir / "home/fontconfig/fonts.conf", "<fontconfig><dir>~/.f</dir></fontconfig>");

    EXPECT_EQ(FolderOnlyConfiguration((dir / "fonts.conf").string()),
              "<?xml version=\"1.0\"?>\n<fontconfig>\n"
              "<dir>/a</dir>\n<cachedir prefix=\"xdg\">fc</cachedir>\n"
              "<dir prefix=\"xdg\">fonts</dir>\n"
              "<selectfont><rejectfont><glob>*/b.ttf</glob></rejectfont></selectfont>\n"
              "<dir>~/.f</dir>\n</fontconfig>\n");

    // An include looked up in a way not read here, or no file: fontconfig reads it all.
    Write(dir / "other.conf", "<fontconfig><include prefix=\"relative\">x.conf</include></fontconfig>");
    // A lookup kind that is not handled, a file that includes itself, and a missing top-level file
    // each give nullopt.
    EXPECT_EQ(FolderOnlyConfiguration((dir / "other.conf").string()), std::nullopt);
    Write(dir / "loop.conf", "<fontconfig><include>loop.conf</include></fontconfig>");
    EXPECT_EQ(FolderOnlyConfiguration((dir / "loop.conf").string()), std::nullopt);
    EXPECT_EQ(FolderOnlyConfiguration((dir / "none.conf").string()), std::nullopt);
    // EXPECT failures do not return early, so the cleanup and environment restore still run.
    fs::remove_all(dir);
    if (oldHome) ::setenv("XDG_CONFIG_HOME", keptHome.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace gfx
