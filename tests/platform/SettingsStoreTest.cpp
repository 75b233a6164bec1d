/*
 * Tests SettingsStore, a key store bound to one path. The constructor loads the file, Get and Set
 * work on memory with section and key names matched in any case, and Save writes a temp file that
 * only then replaces the target. The cases cover how the default path is chosen from the
 * environment, damaged or oversized files that read as empty and are kept as .bad on the next
 * save, and paths that are not the player's regular file, which are never touched. They also check
 * that a failed or interrupted write leaves the old file whole. Cases that need another user, a
 * file-size limit or a dropped uid run in a forked child, so process-wide state does not reach the
 * other tests.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

#include "TempFolder.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

TEST(SettingsStore, RoundTripThroughANewFolder) {
    TempFolder tmp;
    // Save has to create the missing parent folder itself.
    const std::string path = tmp / "Kelvaro/settings.ini";  // folder does not exist yet
    {
        SettingsStore store(path);
        EXPECT_FALSE(store.LoadFailed());
        EXPECT_EQ(store.Get("SetLog", "frmMainX"), std::nullopt);
        store.Set("SetLog", "frmMainX", "3495");
        store.Set("SetLog", "frmMainY", "1200");
        // The same key in another section stays a separate value.
        store.Set("Other", "frmMainX", "1");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore again(path);
    EXPECT_EQ(again.Get("SetLog", "frmMainX"), "3495");
    EXPECT_EQ(again.Get("SetLog", "frmMainY"), "1200");
    EXPECT_EQ(again.Get("Other", "frmMainX"), "1");
    EXPECT_EQ(again.Get("SetLog", "missing"), std::nullopt);
    EXPECT_NE(ReadFile(path).find("[SetLog]"), std::string::npos);
    // No temp files are left beside it.
    int files = 0;
    // Only regular files are counted, so a count of 1 means the settings file alone remains after
    // Save.
    for (const auto& entry : std::filesystem::directory_iterator(tmp / "Kelvaro")) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(SettingsStore, DefaultPathFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // setenv changes the whole process, so the old value is restored at the end. If the variable
    // was unset before, it stays unset afterwards.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(SettingsStore::DefaultPath("Kelvaro"), "/tmp/cfg/Kelvaro/settings.ini");
    unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // With the variable unset, the path falls back to HOME plus .config. The expectation uses "."
    // only when HOME itself is missing.
    EXPECT_EQ(SettingsStore::DefaultPath("Kelvaro"), std::string(home ? home : ".") + "/.config/Kelvaro/settings.ini");
    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

TEST(SettingsStore, WithoutHomeUsesThePasswordEntryOrNothing) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedConfig = config ? config : "", savedHome = home ? home : "";
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    const passwd* pw = getpwuid(getuid());
    // The password entry's home counts only if it is absolute. Otherwise DefaultPath must return
    // an empty string.
    const std::string expected = pw && pw->pw_dir && pw->pw_dir[0] == '/' ? std::string(pw->pw_dir) + "/.config/Kelvaro/settings.ini" : "";
    EXPECT_EQ(SettingsStore::DefaultPath("Kelvaro"), expected);
    if (config) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    if (home) setenv("HOME", savedHome.c_str(), 1);
    // No path: nothing is kept and nothing is written anywhere.
    SettingsStore none("");
    none.Set("SetLog", "frmMainX", "1");
    EXPECT_FALSE(none.Save());
    // Checks the current folder, where a relative settings.ini would land if an empty path were
    // taken as a file name.
    EXPECT_FALSE(std::filesystem::exists("settings.ini"));
}

// Found by the fuzzer: an unclosed section header swallowed the next lines,
// and a mark in mid-file made a key that the next run could not read.
TEST(SettingsStore, UnclosedSectionHeaderIsDamage) {
    TempFolder tmp;
    // Three damaged texts: a header whose closing bracket is on a later line, a carriage return
    // before the bracket, and mark bytes opening the second line. Each must fail the load and
    // yield no keys.
    for (const char* text : {"[SetLog= 1747\nfrmMa]inY = 1200\n", "[SetLog\r]\nfrmMainY = 1200\n", "\n\xEF\xBB\xBF= 3\n"}) {
        WriteFile(tmp / "settings.ini", text);
        SettingsStore store(tmp / "settings.ini");
        EXPECT_TRUE(store.LoadFailed()) << text;
        EXPECT_EQ(store.Get("SetLog", "frmMainY"), std::nullopt) << text;
    }
}

TEST(SettingsStore, NamesMatchInAnyCaseAndSaveOneSpelling) {
    TempFolder tmp;
    const std::string path = tmp / "settings.ini";
    WriteFile(path, "[setlog]\nFRMMAINX=3000\nfrmmainy=1200\n");
    SettingsStore store(path);
    EXPECT_EQ(store.Get("SetLog", "frmMainX"), "3000");
    EXPECT_EQ(store.Get("SETLOG", "frmMainY"), "1200");
    store.Set("SetLog", "frmMainX", "45");
    store.Set("SetLog", "frmMainY", "60");
    ASSERT_TRUE(store.Save());
    // Save writes the spelling given in the latest Set, with " = " between key and value, in place
    // of the file's own spelling.
    EXPECT_EQ(ReadFile(path), "[SetLog]\nfrmMainX = 45\nfrmMainY = 60\n");
    EXPECT_EQ(SettingsStore(path).Get("setlog", "FRMMAINX"), "45");
}

TEST(SettingsStore, LoadRemovesTempFilesOfKilledSaves) {
    TempFolder tmp;
    // Only a suffix shaped like this one marks a leftover of Save. The "notes" file and another
    // base name's temp file must survive the load.
    WriteFile(tmp / "settings.ini.tmp-a1B2c3", "[SetLog]\n");
    WriteFile(tmp / "settings.ini.tmp-notes", "kept");  // not one of ours
    WriteFile(tmp / "other.ini.tmp-a1B2c3", "kept");
    SettingsStore store(tmp / "settings.ini");
    EXPECT_FALSE(std::filesystem::exists(tmp / "settings.ini.tmp-a1B2c3"));
    EXPECT_TRUE(std::filesystem::exists(tmp / "settings.ini.tmp-notes"));
    EXPECT_TRUE(std::filesystem::exists(tmp / "other.ini.tmp-a1B2c3"));
}

TEST(SettingsStore, SymlinkedFileIsSavedThroughTheLink) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp / "dotfiles");
    std::filesystem::create_directories(tmp / "Kelvaro");
    WriteFile(tmp / "dotfiles/kelvaro.ini", "[SetLog]\nfrmMainX=1\n");
    // The link target is relative and resolves from the link's own folder.
    std::filesystem::create_symlink("../dotfiles/kelvaro.ini", tmp / "Kelvaro/settings.ini");
    SettingsStore store(tmp / "Kelvaro/settings.ini");
    EXPECT_EQ(store.Get("SetLog", "frmMainX"), "1");
    store.Set("SetLog", "frmMainX", "2");
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "Kelvaro/settings.ini"));
    // The new text lands in the link's target, and the link itself stays a link.
    EXPECT_NE(ReadFile(tmp / "dotfiles/kelvaro.ini").find("frmMainX = 2"), std::string::npos);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp / "dotfiles")) files += entry.is_regular_file();
    // One regular file means no temp file was left beside the target.
    EXPECT_EQ(files, 1);
}

TEST(SettingsStore, CorruptFileReadsEmptyAndIsKeptAsideBySave) {
    TempFolder tmp;
    const std::string path = tmp / "settings.ini";
    // The explicit length of 40 keeps the embedded NUL and the byte after it in the data instead
    // of ending the literal there.
    const std::string garbage = std::string("[SetLog]\nfrmMainX=3495\n\x01\x02 not ini at all\0\xff", 40);
    WriteFile(path, garbage);

    SettingsStore store(path);
    EXPECT_TRUE(store.LoadFailed());
    EXPECT_EQ(store.Get("SetLog", "frmMainX"), std::nullopt);
    EXPECT_EQ(ReadFile(path), garbage);  // reading leaves it alone

    store.Set("SetLog", "frmMainX", "15");
    ASSERT_TRUE(store.Save());
    // The damaged contents survive byte for byte in path + ".bad".
    EXPECT_EQ(ReadFile(path + ".bad"), garbage);
    EXPECT_EQ(SettingsStore(path).Get("SetLog", "frmMainX"), "15");
}

// Every entry below `dir`: name, type, size and owner, in name order.
std::string Listing(const std::string& dir) {
    std::vector<std::string> lines;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        struct stat st {};
        lstat(e.path().c_str(), &st);
        lines.push_back(e.path().lexically_relative(dir).string() + " " + std::to_string(st.st_mode & S_IFMT) + " " +
                        std::to_string(st.st_size) + " " + std::to_string(st.st_uid));
    }
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Used as both uid and gid for the other-user cases; the chown calls need root.
constexpr uid_t kOtherUser = 65534;  // nobody

// What a settings path may lead to that is not a regular file of ours. A private
// fifo and device node stand for /dev/null: nothing here comes near the real one.
TEST(SettingsStore, WhatIsNotARegularFileOfOursIsReadAsEmptyAndNeverReplaced) {
    const std::string ini = "[SetLog]\nfrmMainX=1\n";
    struct Odd {
        const char* what;
        std::function<bool(const std::string&)> make;  // false: cannot be made here
    };
    // Each maker builds one kind of path in a fresh folder. Returning false, for example when
    // mknod or chown needs root, marks the case as impossible here, and it is skipped.
    const Odd odds[] = {
        {"link to a fifo", [](const std::string& d) {
             return mkfifo((d + "/null").c_str(), 0666) == 0 && symlink("null", (d + "/settings.ini").c_str()) == 0;
         }},
        {"link to a device node", [](const std::string& d) {
             return mknod((d + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    symlink((d + "/null").c_str(), (d + "/settings.ini").c_str()) == 0;
         }},
        {"link to a folder", [](const std::string& d) {
             return mkdir((d + "/folder").c_str(), 0755) == 0 && symlink("folder", (d + "/settings.ini").c_str()) == 0;
         }},
        {"a folder", [](const std::string& d) { return mkdir((d + "/settings.ini").c_str(), 0755) == 0; }},
        {"another user's file", [&](const std::string& d) {
             WriteFile(d + "/settings.ini", ini);
             // Only root can give the file away, so without root this case is reported as not
             // tried.
             return geteuid() == 0 && chown((d + "/settings.ini").c_str(), kOtherUser, kOtherUser) == 0;
         }},
    };
    for (const Odd& odd : odds) {
        TempFolder tmp;
        if (!odd.make(tmp.Path())) {
            std::cout << "not tried here: " << odd.what << "\n";
            continue;
        }
        const std::string before = Listing(tmp.Path());
        SettingsStore store(tmp / "settings.ini");
        // LeftAlone reports that the store refused the path. Save must then fail, and the listing
        // must match the one taken before.
        EXPECT_TRUE(store.LeftAlone()) << odd.what;
        EXPECT_EQ(store.Get("SetLog", "frmMainX"), std::nullopt) << odd.what;
        store.Set("SetLog", "frmMainX", "2");
        EXPECT_FALSE(store.Save()) << odd.what;
        EXPECT_EQ(Listing(tmp.Path()), before) << odd.what;
    }
}

// As a player who cannot open the file: run in a child as another user when root.
TEST(SettingsStore, FileThePlayerCannotReadStaysWhereItIs) {
    TempFolder tmp;
    const std::string folder = tmp / "Kelvaro", path = folder + "/settings.ini";
    std::filesystem::create_directory(folder);
    WriteFile(path, "[SetLog]\nfrmMainX=1\n");
    // Mode 0 shuts out every user but root, which is why the child drops root before loading.
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    if (geteuid() == 0) {
        // Lets the child still reach the folder after it gives up root.
        ASSERT_EQ(chmod(tmp.Path().c_str(), 0755), 0);
        ASSERT_EQ(chown(folder.c_str(), kOtherUser, kOtherUser), 0);  // the player may rename in it
        ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherUser), 0);
    }
    const std::string before = Listing(tmp.Path());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped before the user, since a process that has left root can no longer
        // change its group. Exit code 2 tells a failed switch apart from a failed check.
        if (geteuid() == 0 && (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)) _exit(2);
        SettingsStore store(path);
        store.Set("SetLog", "frmMainX", "2");
        // _exit keeps the forked copy from running the parent's test teardown. The result travels
        // back only through the exit code.
        _exit(store.LeftAlone() && !store.Save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unreadable file was not left alone";
    EXPECT_EQ(Listing(tmp.Path()), before);
}

// 64 KiB reads; one byte more is damage, kept aside without being read (a
// sparse gigabyte would otherwise take seconds and gigabytes).
TEST(SettingsStore, FileOverSixtyFourKiBIsDamagedUnread) {
    TempFolder tmp;
    const std::string path = tmp / "settings.ini";
    const std::string head = "[SetLog]\nfrmMainX=1\n;";
    // Exactly 65536 bytes: the head, filler inside the comment line, then a final newline. This is
    // the largest size that is still read.
    WriteFile(path, head + std::string(65536 - head.size() - 1, 'x') + "\n");
    EXPECT_EQ(SettingsStore(path).Get("SetLog", "frmMainX"), "1");
    // Tries one byte over the limit, then a gigabyte; resize_file grows the file with zero bytes.
    for (const uintmax_t size : {uintmax_t{65537}, uintmax_t{1} << 30}) {
        std::filesystem::resize_file(path, size);
        const auto start = std::chrono::steady_clock::now();
        SettingsStore store(path);
        // Loading must not read the file, so even the gigabyte case has to finish within 100 ms.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << size;
        EXPECT_TRUE(store.LoadFailed()) << size;
        // An oversized file counts as damage, not a path to refuse, so Save may still replace it.
        EXPECT_FALSE(store.LeftAlone()) << size;
        EXPECT_EQ(store.Get("SetLog", "frmMainX"), std::nullopt) << size;
        store.Set("SetLog", "frmMainX", "2");
        ASSERT_TRUE(store.Save());
        // The .bad copy keeps the full original size.
        EXPECT_EQ(std::filesystem::file_size(path + ".bad"), size);
        EXPECT_EQ(ReadFile(path), "[SetLog]\nfrmMainX = 2\n");
        // Puts back a small file before the next size is tried.
        WriteFile(path, head);
    }
}

TEST(SettingsStore, UnwritableFolderFailsAndKeepsValues) {
    TempFolder tmp;
    WriteFile(tmp / "plain", "x");
    // A folder below a regular file cannot be made, not even by root.
    SettingsStore store(tmp / "plain/Kelvaro/settings.ini");
    store.Set("SetLog", "frmMainX", "3495");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.Get("SetLog", "frmMainX"), "3495");
    // The regular file in the way is neither replaced nor written to.
    EXPECT_EQ(ReadFile(tmp / "plain"), "x");
}

// A full disk: the old file stays whole, and a damaged one is not set aside
// before its successor is written, so some settings file is always there.
TEST(SettingsStore, FailedWriteLeavesTheOldFileWhole) {
    // One valid old file and one damaged one; a successful Save would set the damaged one aside as
    // .bad.
    for (const std::string old : {"[SetLog]\nfrmMainX=3495\n", "frmMainX 3495\n"}) {
        TempFolder tmp;
        const std::string path = tmp / "settings.ini";
        WriteFile(path, old);
        // A file-size limit makes the temp file's write fail, root or not; the child
        // process keeps the limit away from the rest of the tests.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With SIGXFSZ ignored, an over-limit write returns an error instead of killing the
            // child.
            signal(SIGXFSZ, SIG_IGN);
            // An 8-byte limit is far below what a 200-character value needs, so writing the temp
            // file must fail.
            rlimit limit{8, 8};
            setrlimit(RLIMIT_FSIZE, &limit);
            SettingsStore store(path);
            store.Set("SetLog", "frmMainY", std::string(200, '9'));
            // Exit code 0 means Save reported failure, which is the wanted outcome.
            _exit(store.Save() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "Save reported success past the size limit";
        EXPECT_EQ(ReadFile(path), old);
        // Exactly one entry: no temp file and no .bad copy are left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path()), {}), 1) << old;
    }
}

TEST(SettingsStore, SaveStoppedBeforeRenameLeavesTheOldFile) {
    TempFolder tmp;
    const std::string path = tmp / "settings.ini";
    {
        SettingsStore store(path);
        store.Set("SetLog", "frmMainX", "3495");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(path);
    SettingsStore store(path);
    store.Set("SetLog", "frmMainX", "0");
    bool tempWasComplete = false;
    // The hook runs once the temp file is written and before the rename, and returning false stops
    // Save there. It finds the temp file as the only other entry in the folder.
    store.SetBeforeRenameHook([&] {
        for (const auto& e : std::filesystem::directory_iterator(tmp.Path()))
            if (e.path().string() != path) tempWasComplete = ReadFile(e.path().string()).find("frmMainX = 0") != std::string::npos;
        return false;
    });
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(tempWasComplete);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(SettingsStore(path).Get("SetLog", "frmMainX"), "3495");
    // With the hook cleared, the next Save runs to the end, showing the failed one kept the new
    // value in memory.
    store.SetBeforeRenameHook(nullptr);
    EXPECT_TRUE(store.Save());  // nothing was lost in memory
    EXPECT_EQ(SettingsStore(path).Get("SetLog", "frmMainX"), "0");
}

}  // namespace
}  // namespace platform
