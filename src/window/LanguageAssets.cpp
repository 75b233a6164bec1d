/*
 * Picks a per-language file over the program's own, trying the active languages in order.
 */
#include "window/LanguageAssets.h"

#include <filesystem>
#include <system_error>

#include "assets/Assets.h"
#include "platform/Languages.h"
#include "platform/ProgramFolder.h"

namespace window {

std::string LocalisedAsset(std::string_view name) {
    for (const std::string& language : platform::ActiveLanguages()) {
        std::string candidate = "lang/" + language + "/" + std::string(name);
        // The first language that has the asset wins; when none has it, the plain name comes back.
        if (!assets::Find(candidate).empty()) return candidate;
    }
    return std::string(name);
}

std::string LocalisedHelpFile(const std::string& folder, std::string_view helpFile) {
    for (const std::string& language : platform::ActiveLanguages()) {
        std::string page = platform::ProgramPath(folder, "\\lang\\" + language + std::string(helpFile));
        // The error_code overload makes an unreadable path count as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(page, ec)) return page;
    }
    return platform::ProgramPath(folder, helpFile);
}

}  // namespace window
