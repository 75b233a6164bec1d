#pragma once
// Texts the player reads go through Tr: the program's own (Chinese) text is the
// message id, and the catalogue of the player's language gives its translation.
// po/ is filled by xgettext with the keywords Tr and TrNoop.
#include <string>
#include <string_view>

#include "platform/Languages.h"

namespace ui {

inline std::string Tr(const char* msgid) { return platform::Translate(msgid); }

// Marks a text for the catalogue where it is translated later (texts of the form data).
constexpr const char* TrNoop(const char* msgid) { return msgid; }

// Tr with the first "%s" of the translation replaced by `value` (the number of
// "求助 %s", the address of the About text).
inline std::string TrWith(const char* msgid, std::string_view value) {
    std::string text = Tr(msgid);
    if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// True when the texts are translated (another language than the program's own).
inline bool Translated() { return !platform::ActiveLanguages().empty(); }

}  // namespace ui
