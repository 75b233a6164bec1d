/*
 * Tests language selection, which reads the environment only through a lookup function so that
 * each case can supply its own variables. A table checks the order LC_ALL, LC_MESSAGES, LANG, when
 * LANGUAGE counts, and how Chinese or C locales leave the list empty. Further tests cover where
 * catalogues are found and that texts stay untranslated without one.
 */
#include "platform/Languages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

using Env = std::map<std::string, std::string>;
using List = std::vector<std::string>;

// Unset names give nullptr. The returned pointers point into env, which outlives the call.
List Choose(const Env& env) {
    return platform::ChooseLanguages([&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

// Worked case: LANG=fr_FR.UTF-8 gives fr_FR, then fr with the region stripped, then en. In
// LANGUAGE, a Chinese entry ends the list, so fr:zh_CN:de keeps only fr and the English fallback,
// and a leading zh_CN gives nothing at all.
TEST(LanguagesTest, ChosenAsGettextReadsTheEnvironment) {
    const struct {
        Env env;
        List languages;
    } cases[] = {
        // The program's own texts: nothing set, the C locales without LANGUAGE, any Chinese.
        {{}, {}},
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{{"LANG", "zh_CN.UTF-8"}}, {}},
        {{{"LANG", "zh_TW.UTF-8"}}, {}},
        {{{"LANG", "zh_CN.GB2312"}}, {}},
        {{{"LANG", "zh"}}, {}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN:en"}}, {}},
        // gettext ignores LANGUAGE under C and POSIX, not under C.UTF-8.
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, {}},
        {{{"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr"}}, {}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, {"en"}},
        {{{"LANG", "C.utf8"}, {"LANGUAGE", "de_AT"}}, {"de_AT", "de", "en"}},
        // Any other language: its own catalogue first, English behind it.
        {{{"LANG", "en_GB.UTF-8"}}, {"en_GB", "en"}},
        {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR", "fr", "en"}},
        {{{"LANG", "de_DE.ISO-8859-15@euro"}}, {"de_DE", "de", "en"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:de"}}, {"fr", "de", "en"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:zh_CN:de"}}, {"fr", "en"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", ""}}, {"fr_FR", "fr", "en"}},
        // LC_ALL before LC_MESSAGES before LANG; empty ones do not count.
        {{{"LC_ALL", "zh_CN.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, {}},
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, {"de_DE", "de", "en"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, {"ja_JP", "ja", "en"}},
    };
    // The environment is joined as "k=v " pairs so that a failure names the case that produced it.
    for (const auto& c : cases) {
        std::string where;
        for (const auto& [k, v] : c.env) where += k + "=" + v + " ";
        EXPECT_EQ(Choose(c.env), c.languages) << where;
    }
}

// A program folder with its own locale folder uses it. A data folder under usr/share instead uses
// the locale folder beside it.
TEST(LanguagesTest, CataloguesLieBesideTheBuildTreeProgramOrInShareLocale) {
    platform::testing::TempFolder tmp;
    std::filesystem::create_directories(tmp / "build/locale/en/LC_MESSAGES");
    std::filesystem::create_directories(tmp / "usr/share/kelvaro");
    EXPECT_EQ(platform::LocaleFolder(tmp / "build"), tmp / "build/locale");
    EXPECT_EQ(platform::LocaleFolder(tmp / "usr/share/kelvaro"), tmp / "usr/share/locale");
}

// With no catalogue for any chosen language, no language becomes active and Translate returns the
// text it was given.
TEST(LanguagesTest, WithoutACatalogueTheProgramsOwnTextsStay) {
    platform::testing::TempFolder empty;
    platform::UseLanguages({"en"}, empty.Path());
    EXPECT_TRUE(platform::ActiveLanguages().empty());
    EXPECT_STREQ(platform::Translate("重新载入"), "重新载入");
}

}  // namespace
