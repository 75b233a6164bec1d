#include "platform/Languages.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kDomain = "kelvaro";

std::vector<std::string>& Active() {
    static std::vector<std::string> languages;  // mirrors gettext's process-wide binding
    return languages;
}

const char* NonEmpty(const EnvReader& env, const char* name) {
    const char* v = env(name);
    return v && *v ? v : nullptr;
}

// "fr_FR.UTF-8@euro" -> "fr_FR"
std::string WithoutCodeset(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of(".@")));
}

bool IsCLocale(std::string_view name) { return name == "C" || name == "POSIX"; }

// Adds "ll_CC" and then "ll"; false once a Chinese entry ends the list.
bool AddLanguage(std::vector<std::string>& out, std::string_view entry) {
    std::string name = WithoutCodeset(entry);
    if (name.empty() || IsCLocale(name)) return true;
    std::string base = name.substr(0, name.find('_'));
    if (base == "zh") return false;
    for (const std::string& n : {name, base})
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    return true;
}

}  // namespace

std::vector<std::string> ChooseLanguages(const EnvReader& env) {
    const char* locale = NonEmpty(env, "LC_ALL");
    if (!locale) locale = NonEmpty(env, "LC_MESSAGES");
    if (!locale) locale = NonEmpty(env, "LANG");
    // gettext ignores LANGUAGE under the C locale; C.UTF-8 names no language but
    // lets LANGUAGE choose.
    if (!locale || IsCLocale(locale)) return {};
    std::string list = WithoutCodeset(locale) == "C" ? "" : locale;
    if (const char* language = NonEmpty(env, "LANGUAGE")) list = language;

    std::vector<std::string> out;
    std::string_view rest = list;
    while (!rest.empty()) {
        const size_t colon = std::min(rest.find(':'), rest.size());
        if (!AddLanguage(out, rest.substr(0, colon))) break;
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    // A list that starts with Chinese, or names no language at all: our own texts.
    if (out.empty()) return {};
    if (std::find(out.begin(), out.end(), "en") == out.end()) out.push_back("en");
    return out;
}

std::vector<std::string> LanguagesFromEnvironment() {
    return ChooseLanguages([](const char* name) -> const char* { return std::getenv(name); });
}

std::string LocaleFolder(const std::string& programFolder) {
    const std::filesystem::path own = std::filesystem::path(programFolder) / "locale";
    std::error_code ec;
    if (std::filesystem::is_directory(own, ec)) return own.string();
    return (std::filesystem::path(programFolder).parent_path() / "locale").lexically_normal().string();
}

void UseLanguages(const std::vector<std::string>& languages, const std::string& localeFolder) {
    Active() = languages;
    if (languages.empty()) return;
    // LANGUAGE is honoured only under a locale other than C; when the user's
    // locale is not installed here, C.UTF-8 is, and names no language of its own.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || IsCLocale(messages)) std::setlocale(LC_MESSAGES, "C.UTF-8");
    std::string list;
    for (const std::string& l : languages) list += (list.empty() ? "" : ":") + l;
    setenv("LANGUAGE", list.c_str(), 1);
    bindtextdomain(kDomain, localeFolder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    // A catalogue answers "" with its header. Without one (a broken install) the program's
    // own texts show as they are meant to look, not in the face chosen for a translation.
    if (*dgettext(kDomain, "") == '\0') Active().clear();
}

const std::vector<std::string>& ActiveLanguages() { return Active(); }

const char* Translate(const char* msgid) {
    if (Active().empty()) return msgid;
    return dgettext(kDomain, msgid);
}

}  // namespace platform
