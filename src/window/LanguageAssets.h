#pragma once
// The pictures and the help page that carry words: each language may have its
// own under lang/<language>/, chosen by the active languages in their order,
// and the program's own stand in for any language without one.
#include <string>
#include <string_view>

namespace window {

// The asset name of a picture with words ("pause.png" -> "lang/en/pause.png").
std::string LocalisedAsset(std::string_view name);

// The help page in the program's folder: "<folder>/lang/<language>/help.html"
// when that page exists, else "<folder>" followed by the literal `helpFile`.
std::string LocalisedHelpFile(const std::string& folder, std::string_view helpFile);

}  // namespace window
