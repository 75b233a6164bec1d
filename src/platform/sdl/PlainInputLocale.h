#pragma once
// SDL opens the X input method in the locale the environment names, and in a
// UTF-8 locale libX11 then parses the 512 KB UTF-8 compose table: about 8 ms
// of processor time at every start, a third of the whole start.
// The game reads keys and never composed text, so while one of these lives
// the environment names the C character type; the table read is then the
// 20 KB Latin-1 one. Everything else about the locale is left as it was, and
// the environment is restored exactly (unset stays unset) when it goes.
#include <optional>
#include <string>

namespace platform::sdl {

class PlainInputLocale {
public:
    PlainInputLocale();
    ~PlainInputLocale();
    PlainInputLocale(const PlainInputLocale&) = delete;
    PlainInputLocale& operator=(const PlainInputLocale&) = delete;

private:
    std::optional<std::string> all_;    // LC_ALL as it was
    std::optional<std::string> ctype_;  // LC_CTYPE as it was
};

}  // namespace platform::sdl
