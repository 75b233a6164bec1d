#pragma once
// The player's language, read from the environment the way gettext reads it,
// and the catalogue lookup that follows from it. The texts in the code are the
// program's own (Chinese); every other language reads a catalogue, and English
// stands in for one we do not ship.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Reads one environment variable; nullptr when it is not set.
using EnvReader = std::function<const char*(const char*)>;

// The languages to look texts up in, most wanted first, each "ll_CC" followed by
// "ll", and "en" last: {"fr_FR", "fr", "en"}. Empty for the program's own texts:
// a Chinese language first, or a C/POSIX locale with no LANGUAGE list.
std::vector<std::string> ChooseLanguages(const EnvReader& env);
// The same over the process environment.
std::vector<std::string> LanguagesFromEnvironment();

// Where the catalogues lie for a program folder: its own "locale" folder in a
// build tree, "../locale" beside share/kelvaro once installed.
std::string LocaleFolder(const std::string& programFolder);

// Makes the lookups below read the catalogues of `languages` in `localeFolder`;
// an empty list, or one for which no catalogue is found, turns lookups off (the
// program's own texts). The binding is the process's, so each start-up sets it
// afresh. Only LC_MESSAGES is touched.
void UseLanguages(const std::vector<std::string>& languages, const std::string& localeFolder);
// The languages of the last UseLanguages.
const std::vector<std::string>& ActiveLanguages();

// The text of `msgid` in the active language; `msgid` itself when lookups are off
// or the catalogue has no translation.
const char* Translate(const char* msgid);

}  // namespace platform
