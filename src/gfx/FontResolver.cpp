#include "gfx/FontResolver.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <tuple>

#include "gfx/FontResolverConfig.h"

namespace gfx {

namespace {

// Our Chinese face, installed with the program: it stands in for the Chinese
// Windows faces and for any name not installed. (The forms name our Latin
// face, DejaVu Sans, by its own family.)
constexpr const char* kOurChineseFace = "AR PL UMing CN";

// What a face must show to stand in: 宋 and 体 (the Song face's own name) and
// the digits and letters that share its captions; a Latin face, the latter.
constexpr std::array<FcChar32, 5> kChineseNeeds = {0x5B8B, 0x4F53, '0', 'A', 'a'};
constexpr std::array<FcChar32, 3> kLatinNeeds = {'0', 'A', 'a'};
using Needs = std::span<const FcChar32>;

bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsChineseWindowsFace(const std::string& face) {
    for (const char* name : {"SimSun", "NSimSun", "\xE5\xAE\x8B\xE4\xBD\x93", "\xE6\x96\xB0\xE5\xAE\x8B\xE4\xBD\x93"})
        if (SameName(face, name)) return true;
    return false;
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// Where our faces' packages put them, below one of the configuration's font folders.
constexpr std::array<const char*, 2> kOurFolders = {"truetype/arphic", "truetype/dejavu"};

// Two configurations. Ours holds only the fonts of our faces' folders, read
// from their caches: no scan of every font on the system. Of the desktop's
// configuration it takes the font and cache folders and the font selection
// (so a face it rejects counts as missing), not the dozens of rule files that
// only alias and tune faces, which our lookups by family never use. The
// system's whole configuration is loaded only when ours cannot answer.
class Configs {
public:
    Configs() : ours_(FcConfigCreate()) {
        const std::optional<std::string> folders = FolderOnlyConfiguration(TopConfigurationFile());
        const bool loaded =
            folders ? FcConfigParseAndLoadFromMemory(ours_, reinterpret_cast<const FcChar8*>(folders->c_str()), FcFalse)
                    : FcConfigParseAndLoad(ours_, nullptr, FcFalse);
        if (!loaded) return;
        std::unique_ptr<FcStrList, decltype(&FcStrListDone)> dirs(FcConfigGetFontDirs(ours_), FcStrListDone);
        while (FcChar8* dir = dirs ? FcStrListNext(dirs.get()) : nullptr)
            for (const char* folder : kOurFolders) {
                const std::string path = reinterpret_cast<const char*>(dir) + std::string("/") + folder;
                struct stat st {};
                if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                    FcConfigAppFontAddDir(ours_, reinterpret_cast<const FcChar8*>(path.c_str()));
            }
    }
    // Finalised at exit so leak checkers see fontconfig's caches released.
    ~Configs() {
        FcConfigDestroy(ours_);
        FcFini();
    }
    Configs(const Configs&) = delete;
    Configs& operator=(const Configs&) = delete;

    FcConfig* Ours() const { return ours_; }
    FcConfig* System() {
        if (!system_) system_ = (FcInit(), FcConfigGetCurrent());
        return system_;
    }

private:
    FcConfig* ours_;
    FcConfig* system_ = nullptr;
};

Configs& Fontconfig() {
    static Configs configs;
    return configs;
}

PatternPtr Request(const std::string& family, bool bold, bool italic) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    return pattern;
}

bool HasFamily(FcPattern* p, const std::string& family) {
    FcChar8* s = nullptr;
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &s) == FcResultMatch; ++i)
        if (SameName(reinterpret_cast<char*>(s), family)) return true;
    return false;
}

bool Covers(FcPattern* p, Needs needs) {
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(p, FC_CHARSET, 0, &set) != FcResultMatch) return false;
    return std::all_of(needs.begin(), needs.end(), [set](FcChar32 ch) { return FcCharSetHasChar(set, ch); });
}

// One installed family by name. The request skips the configuration's
// substitutions, so no alias of the desktop's can send it elsewhere; and as
// fontconfig always answers, the answer counts only when it is that family
// and has the characters.
PatternPtr MatchFamily(FcConfig* config, const std::string& family, bool bold, bool italic, Needs needs) {
    PatternPtr pattern = Request(family, bold, italic);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr m(FcFontMatch(config, pattern.get(), &result));
    if (!m || !HasFamily(m.get(), family) || !Covers(m.get(), needs)) return nullptr;
    return m;
}

// A family from our faces' folders, else from anywhere the system has one.
PatternPtr MatchOurs(const std::string& family, bool bold, bool italic, Needs needs) {
    if (PatternPtr m = MatchFamily(Fontconfig().Ours(), family, bold, italic, needs)) return m;
    return MatchFamily(Fontconfig().System(), family, bold, italic, needs);
}

// fontconfig's general answer for Chinese text (lang zh-cn, through the
// desktop's configuration): the best face in its order that shows it.
PatternPtr MatchChinese(const std::string& requested, bool bold, bool italic) {
    FcConfig* config = Fontconfig().System();
    PatternPtr pattern = Request(requested, bold, italic);
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
    for (int i = 0; sorted && i < sorted->nfont; ++i)
        if (Covers(sorted->fonts[i], kChineseNeeds))
            return PatternPtr(FcFontRenderPrepare(config, pattern.get(), sorted->fonts[i]));
    return nullptr;
}

ResolvedFace FromPattern(FcPattern* p) {
    ResolvedFace face;
    FcChar8* s = nullptr;
    if (FcPatternGetString(p, FC_FAMILY, 0, &s) == FcResultMatch) face.family = reinterpret_cast<char*>(s);
    if (FcPatternGetString(p, FC_FILE, 0, &s) == FcResultMatch) face.file = reinterpret_cast<char*>(s);
    FcPatternGetInteger(p, FC_INDEX, 0, &face.index);
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(p, FC_SLANT, 0, &slant);
    FcBool embolden = FcFalse;
    FcPatternGetBool(p, FC_EMBOLDEN, 0, &embolden);
    // fontconfig copies the asked-for weight and flags emboldening when the face has no bold.
    face.hasBold = weight >= FC_WEIGHT_DEMIBOLD && !embolden;
    face.hasItalic = slant != FC_SLANT_ROMAN;
    return face;
}

// Ours first, so a desktop with more fonts shows the same pixels; fontconfig's
// general match only when ours is missing.
ResolvedFace FindChinese(const std::string& requested, bool bold, bool italic) {
    PatternPtr m = MatchOurs(kOurChineseFace, bold, italic, kChineseNeeds);
    if (!m) m = MatchChinese(requested, bold, italic);
    if (!m) throw std::runtime_error("font \"" + requested + "\": no installed font can show Chinese text");
    ResolvedFace face = FromPattern(m.get());
    face.cjk = true;
    return face;
}

}  // namespace

ResolvedFace ResolveCjkFace(const std::string& requested) { return FindChinese(requested, false, false); }

ResolvedFace ResolveFace(const FontDesc& desc) {
    using Key = std::tuple<std::string, bool, bool>;
    static std::map<Key, ResolvedFace> cache;
    const Key key{desc.face, desc.bold, desc.italic};
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    ResolvedFace face;
    if (IsChineseWindowsFace(desc.face) || desc.face.empty()) {
        face = FindChinese(desc.face.empty() ? "SimSun" : desc.face, desc.bold, desc.italic);
    } else if (PatternPtr m = MatchOurs(desc.face, desc.bold, desc.italic, kLatinNeeds)) {
        face = FromPattern(m.get());
    } else {
        face = FindChinese(desc.face, desc.bold, desc.italic);
    }
    if (face.file.empty()) throw std::runtime_error("font \"" + desc.face + "\" not found");
    cache.emplace(key, face);
    return face;
}

}  // namespace gfx
