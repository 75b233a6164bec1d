#pragma once
// A quick read of the desktop's fontconfig files: what a lookup of our own
// faces needs of them, without fontconfig parsing every rule they hold.
#include <optional>
#include <string>

namespace gfx {

// The configuration's font and cache folders and its font selection (what it
// accepts and rejects) as one small fontconfig document, or nothing when the
// files name an include fontconfig would look up in a way this does not know:
// then the whole configuration has to be loaded. `file` is the top file.
std::optional<std::string> FolderOnlyConfiguration(const std::string& file);

// The top file fontconfig reads: FONTCONFIG_FILE, else fonts.conf in
// FONTCONFIG_PATH or the system's folder; empty when FONTCONFIG_PATH is a list.
std::string TopConfigurationFile();

}  // namespace gfx
