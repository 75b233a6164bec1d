/*
 * Reads the desktop's fontconfig files directly and gathers their dir, cachedir and selectfont
 * elements into one small fontconfig document. TopConfigurationFile picks the top file from the
 * environment. FolderOnlyConfiguration hands it to a Reader, which reads each file whole, strips
 * XML comments and finds the four element kinds in one textual pass. It keeps three kinds verbatim
 * and follows each include, recursing through directories of .conf files. An include it cannot
 * place, or nesting past the depth limit, makes the result nothing, so the caller loads the whole
 * configuration instead.
 */
#include "gfx/FontResolverConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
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
    // An unset variable and an empty one both give the empty string.
    return v ? v : "";
}

// The whole file in one read: the desktop's configuration is some fifty
// small files, read before the first frame.
std::optional<std::string> ReadWhole(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    struct stat st {};
    // The stat size is only a first guess: the loop grows the buffer whenever it fills, so a size
    // of 0 still reads to the end.
    if (fstat(fd, &st) == 0 && st.st_size > 0) text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        // A full buffer doubles, with at least 4096 bytes; for example, an empty buffer becomes
        // 4096 and a full 4096 becomes 8192.
        if (got == text.size()) text.resize(std::max<size_t>(text.size() * 2, 4096));
        const ssize_t n = read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        // Any error other than EINTR ends the read like end of file, and the text read so far is
        // returned.
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    // Drops the unused tail left by the doubling.
    text.resize(got);
    return text;
}

std::string WithoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0;;) {
        const size_t open = text.find("<!--", at);
        out.append(text.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
        if (open == std::string_view::npos) break;
        const size_t end = text.find("-->", open + 4);
        // An unclosed comment drops the rest of the text.
        if (end == std::string_view::npos) break;
        at = end + 3;
    }
    return out;
}

struct Element {
    std::string_view whole;  // from "<name" to its end tag
    std::string_view attributes;
    std::string_view body;
};

// Only '>' or whitespace may follow a name, so "<dirs" is not a dir, and "<dir/>" matches no name.
bool EndsName(std::string_view text, size_t at) {
    return at < text.size() &&
           (text[at] == '>' || text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r');
}

// Each <name ...>body</name> of a configuration file for each of the names, in
// order; one pass over the text, as these files are read before the first frame.
template <size_t N>
std::array<std::vector<Element>, N> Elements(std::string_view text, const std::array<std::string_view, N>& names) {
    std::array<std::vector<Element>, N> found;
    for (size_t at = 0; (at = text.find('<', at)) != std::string_view::npos;) {
        size_t which = N;
        for (size_t i = 0; i < N && which == N; ++i)
            if (text.substr(at + 1, names[i].size()) == names[i] && EndsName(text, at + 1 + names[i].size())) which = i;
        if (which == N) {
            // End tags and elements of other names move the scan on by one character.
            ++at;
            continue;
        }
        const size_t after = at + 1 + names[which].size();
        const size_t gt = text.find('>', after);
        if (gt == std::string_view::npos) break;
        const std::string close = "</" + std::string(names[which]) + ">";
        const size_t end = text.find(close, gt);
        // A self-closing element, or one with no end tag, is skipped, and scanning resumes at its
        // '>'.
        if (text[gt - 1] == '/' || end == std::string_view::npos) {
            at = gt;
            continue;
        }
        // For "<dir prefix=\"xdg\">fonts</dir>", attributes is " prefix=\"xdg\"" and body is
        // "fonts".
        found[which].push_back({text.substr(at, end + close.size() - at), text.substr(after, gt - after),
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
    // With XDG_CONFIG_HOME unset, "fontconfig/conf.d" becomes $HOME/.config/fontconfig/conf.d.
    if (attrs.find("prefix=\"xdg\"") != std::string_view::npos) return fs::path(XdgConfigHome()) / path;
    if (attrs.find("prefix=") != std::string_view::npos) return std::nullopt;  // not one we know: read it all
    if (path.starts_with("~")) return fs::path(Env("HOME") + path.substr(1));
    if (fs::path(path).is_absolute()) return fs::path(path);
    // A relative path is taken from the folder of the including file.
    return from.parent_path() / path;
}

class Reader {
public:
    // False when the whole configuration must be loaded after all.
    bool ReadFile(const fs::path& file, int depth) {
        if (depth > kMaxIncludeDepth) return false;
        const std::optional<std::string> whole = ReadWhole(file);
        if (!whole) return true;  // a missing file adds nothing
        const std::string text = WithoutComments(*whole);
        const auto [dirs, cachedirs, selections, includes] =
            Elements<4>(text, {"dir", "cachedir", "selectfont", "include"});
        // Each file adds all its dirs, then its cachedirs, then its selectfonts, one per line,
        // before the output of its includes.
        for (const auto* kept : {&dirs, &cachedirs, &selections})
            for (const Element& e : *kept) folders_.append(e.whole).append("\n");
        for (const Element& e : includes) {
            const std::optional<fs::path> path = IncludePath(e, file);
            // The first include that fails stops the read and passes the false up.
            if (!path || !ReadPath(*path, depth + 1)) return false;
        }
        return true;
    }

    const std::string& Folders() const { return folders_; }

private:
    bool ReadPath(const fs::path& path, int depth) {
        std::error_code ec;
        // Anything that is not a directory, a missing path included, is read as a file.
        if (!fs::is_directory(path, ec)) return ReadFile(path, depth);
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(path, ec))
            if (entry.path().extension() == ".conf") files.push_back(entry.path());
        // Sorting by path reads numbered files such as 10-a.conf before 50-b.conf.
        std::sort(files.begin(), files.end());
        // Files of one directory share its depth; all_of stops at the first false.
        return std::all_of(files.begin(), files.end(), [&](const fs::path& f) { return ReadFile(f, depth); });
    }

    std::string folders_;
};

}  // namespace

std::string TopConfigurationFile() {
    std::string file = Env("FONTCONFIG_FILE");
    // Only an absolute FONTCONFIG_FILE is used as it stands; a relative name is joined to the
    // folder below.
    if (!file.empty() && file.front() == '/') return file;
    std::string folder = Env("FONTCONFIG_PATH");
    if (folder.find(':') != std::string::npos) return "";  // a search list: left to fontconfig
    if (folder.empty()) folder = kSystemConfigFolder;
    // With neither variable set this gives "/etc/fonts/fonts.conf".
    return folder + "/" + (file.empty() ? "fonts.conf" : file);
}

std::optional<std::string> FolderOnlyConfiguration(const std::string& file) {
    std::error_code ec;
    // The empty name returned for a search list fails here too, giving nothing.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    Reader reader;
    if (!reader.ReadFile(file, 0)) return std::nullopt;
    return "<?xml version=\"1.0\"?>\n<fontconfig>\n" + reader.Folders() + "</fontconfig>\n";
}

}  // namespace gfx
