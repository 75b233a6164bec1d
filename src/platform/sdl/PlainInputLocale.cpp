#include "platform/sdl/PlainInputLocale.h"

#include <cstdlib>

namespace platform::sdl {

namespace {

std::optional<std::string> Get(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

void Put(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

}  // namespace

PlainInputLocale::PlainInputLocale() : all_(Get("LC_ALL")), ctype_(Get("LC_CTYPE")) {
    // LC_ALL would override LC_CTYPE. The categories it also set matter only
    // while SDL starts, and SDL puts its own locale back before returning.
    unsetenv("LC_ALL");
    setenv("LC_CTYPE", "C", 1);
}

PlainInputLocale::~PlainInputLocale() {
    Put("LC_CTYPE", ctype_);
    Put("LC_ALL", all_);
}

}  // namespace platform::sdl
