#include "gfx/FontResolverConfig.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>

namespace gfx {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemConfigFolder = "/etc/fonts";
// fontconfig's own limit; a loop of includes ends there too.
constexpr int kMaxIncludeDepth = 16;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string WithoutComments(std::string text) {
    for (size_t at; (at = text.find("<!--")) != std::string::npos;) {
        const size_t end = text.find("-->", at);
        text.erase(at, end == std::string::npos ? std::string::npos : end + 3 - at);
    }
    return text;
}

struct Element {
    std::string_view whole;  // from "<name" to its end tag
    std::string_view attributes;
    std::string_view body;
};

// Each <name ...>body</name> of a configuration file, in order.
std::vector<Element> Elements(std::string_view text, std::string_view name) {
    std::vector<Element> found;
    const std::string open = "<" + std::string(name), close = "</" + std::string(name) + ">";
    for (size_t at = 0; (at = text.find(open, at)) != std::string_view::npos;) {
        const size_t after = at + open.size();
        if (after >= text.size() || (text[after] != '>' && text[after] != ' ' && text[after] != '\t' &&
                                     text[after] != '\n' && text[after] != '\r')) {
            at = after;  // a longer name that starts the same
            continue;
        }
        const size_t gt = text.find('>', after);
        if (gt == std::string_view::npos) break;
        const size_t end = text.find(close, gt);
        if (text[gt - 1] == '/' || end == std::string_view::npos) {
            at = gt;
            continue;
        }
        found.push_back({text.substr(at, end + close.size() - at), text.substr(after, gt - after),
                         text.substr(gt + 1, end - gt - 1)});
        at = end + close.size();
    }
    return found;
}

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return "";
    return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

std::string XdgConfigHome() {
    std::string home = Env("XDG_CONFIG_HOME");
    return home.empty() ? Env("HOME") + "/.config" : home;
}

// Where an <include> points, as fontconfig resolves it.
std::optional<fs::path> IncludePath(const Element& e, const fs::path& from) {
    std::string path = Trimmed(e.body);
    if (path.empty()) return std::nullopt;
    const std::string_view attrs = e.attributes;
    if (attrs.find("prefix=\"xdg\"") != std::string_view::npos) return fs::path(XdgConfigHome()) / path;
    if (attrs.find("prefix=") != std::string_view::npos) return std::nullopt;  // not one we know: read it all
    if (path.starts_with("~")) return fs::path(Env("HOME") + path.substr(1));
    if (fs::path(path).is_absolute()) return fs::path(path);
    return from.parent_path() / path;
}

class Reader {
public:
    // False when the whole configuration must be loaded after all.
    bool ReadFile(const fs::path& file, int depth) {
        if (depth > kMaxIncludeDepth) return false;
        std::ifstream in(file, std::ios::binary);
        if (!in) return true;  // a missing file adds nothing
        const std::string text = WithoutComments({std::istreambuf_iterator<char>(in), {}});
        for (const char* kept : {"dir", "cachedir", "selectfont"})
            for (const Element& e : Elements(text, kept)) folders_.append(e.whole).append("\n");
        for (const Element& e : Elements(text, "include")) {
            const std::optional<fs::path> path = IncludePath(e, file);
            if (!path || !ReadPath(*path, depth + 1)) return false;
        }
        return true;
    }

    const std::string& Folders() const { return folders_; }

private:
    bool ReadPath(const fs::path& path, int depth) {
        std::error_code ec;
        if (!fs::is_directory(path, ec)) return ReadFile(path, depth);
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(path, ec))
            if (entry.path().extension() == ".conf") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return std::all_of(files.begin(), files.end(), [&](const fs::path& f) { return ReadFile(f, depth); });
    }

    std::string folders_;
};

}  // namespace

std::string TopConfigurationFile() {
    std::string file = Env("FONTCONFIG_FILE");
    if (!file.empty() && file.front() == '/') return file;
    std::string folder = Env("FONTCONFIG_PATH");
    if (folder.find(':') != std::string::npos) return "";  // a search list: left to fontconfig
    if (folder.empty()) folder = kSystemConfigFolder;
    return folder + "/" + (file.empty() ? "fonts.conf" : file);
}

std::optional<std::string> FolderOnlyConfiguration(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    Reader reader;
    if (!reader.ReadFile(file, 0)) return std::nullopt;
    return "<?xml version=\"1.0\"?>\n<fontconfig>\n" + reader.Folders() + "</fontconfig>\n";
}

}  // namespace gfx
