/*
 * Tests the scope guard used while SDL starts: while it lives, LC_ALL is unset, LC_CTYPE is "C"
 * and LANG is untouched. When it ends, both variables return to exactly what they were before. Env
 * and Put read and write variables as optionals so that unset and empty stay distinct.
 */
#include "platform/sdl/PlainInputLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Returns nullopt for an unset variable, so an empty value still compares different from an unset
// one.
std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

void Put(const char* name, const std::optional<std::string>& v) {
    if (v)
        setenv(name, v->c_str(), 1);
    else
        unsetenv(name);
}

}  // namespace

// While SDL starts only the character type is C; afterwards the environment is
// exactly what it was, set or unset, whatever the player had.
TEST(PlainInputLocale, NamesTheCTypeWhileItLivesAndRestoresEveryCase) {
    // The test's own environment is saved and put back at the end, so later tests see what the
    // process started with.
    const std::optional<std::string> savedAll = Env("LC_ALL"), savedCtype = Env("LC_CTYPE"), savedLang = Env("LANG");
    struct Case {
        std::optional<std::string> all, ctype;
    };
    // The last case sets LC_ALL to an empty string, which must come back empty rather than unset.
    const Case cases[] = {{std::nullopt, std::nullopt},
                          {"zh_CN.UTF-8", std::nullopt},
                          {std::nullopt, "en_US.UTF-8"},
                          {"de_DE.UTF-8", "fr_FR.UTF-8"},
                          {"", "C.UTF-8"}};
    setenv("LANG", "zh_CN.UTF-8", 1);
    for (const Case& c : cases) {
        Put("LC_ALL", c.all);
        Put("LC_CTYPE", c.ctype);
        {
            const platform::sdl::PlainInputLocale plain;
            EXPECT_EQ(Env("LC_ALL"), std::nullopt);
            EXPECT_EQ(Env("LC_CTYPE"), std::optional<std::string>("C"));
            EXPECT_EQ(Env("LANG"), std::optional<std::string>("zh_CN.UTF-8"));
        }
        EXPECT_EQ(Env("LC_ALL"), c.all);
        EXPECT_EQ(Env("LC_CTYPE"), c.ctype);
        EXPECT_EQ(Env("LANG"), std::optional<std::string>("zh_CN.UTF-8"));
    }
    Put("LC_ALL", savedAll);
    Put("LC_CTYPE", savedCtype);
    Put("LANG", savedLang);
}
