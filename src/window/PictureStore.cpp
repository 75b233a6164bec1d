/*
 * Loads pictures from the assets compiled into the program: one cached decoder serves every
 * caller, lazy loaders defer decoding until first use, and the picture store and hand pointer are
 * built on them.
 */
#include "window/PictureStore.h"

#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

#include "assets/Assets.h"
#include "gfx/Image.h"
#include "window/LanguageAssets.h"

namespace window {

HandPointer LoadHandPointer() {
    HandPointer hand{LoadAssetPicture("hand.png"), {}};
    auto bytes = assets::Find("hand.txt");
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string word;
    gfx::Point p;
    // An empty or malformed hand.txt fails the extraction, so the hot spot stays at its default.
    if (in >> word >> p.x >> p.y && word == "hotspot") hand.hotSpot = p;
    return hand;
}

std::unique_ptr<const PictureStore> LoadForm2() {
    auto s = std::make_unique<PictureStore>();
    char name[32];
    for (int f = 1; f <= 25; ++f) {
        std::snprintf(name, sizeof name, "tiles/face%02d.png", f);
        // Face f goes to slot f - 1 and its highlighted version to f + 24: face 3 fills slots 2
        // and 27.
        s->Picture1[f - 1] = LoadAssetPictureLater(name);
        std::snprintf(name, sizeof name, "tiles/face%02d_hi.png", f);
        s->Picture1[f + 24] = LoadAssetPictureLater(name);
    }
    s->Picture3 = LoadAssetPictureLater(LocalisedAsset("pause.png"));
    s->Picture4 = LoadAssetPicture("timebar.png");
    s->Picture5[0] = LoadAssetPictureLater(LocalisedAsset("gameover.png"));
    s->Picture5[1] = LoadAssetPictureLater(LocalisedAsset("win.png"));
    return s;
}

namespace {

std::span<const unsigned char> AssetBytes(std::string_view name) {
    auto bytes = assets::Find(name);
    if (bytes.empty()) throw std::runtime_error("Kelvaro: the picture " + std::string(name) + " is missing");
    return bytes;
}

}  // namespace

std::shared_ptr<const gfx::Bitmap> LoadAssetPicture(std::string_view name) {
    // Pictures never change, so one decode serves every holder (the hand is
    // asked for by the pointer and by each of six buttons at start).
    static std::map<std::string, std::weak_ptr<const gfx::Bitmap>, std::less<>> decoded;
    // Entries hold weak pointers: a picture is decoded again only after every holder has let go,
    // and insert_or_assign then replaces the expired entry. std::less<> lets a string_view look up
    // a string key.
    auto slot = decoded.find(name);
    if (slot != decoded.end())
        if (auto picture = slot->second.lock()) return picture;
    auto bytes = AssetBytes(name);
    auto picture = std::make_shared<const gfx::Bitmap>(gfx::DecodePng(bytes.data(), bytes.size(), name));
    decoded.insert_or_assign(std::string(name), picture);
    return picture;
}

gfx::LazyBitmap LoadAssetPictureLater(std::string_view name) {
    // Checks only that the bytes exist; decoding waits for the first draw.
    AssetBytes(name);  // a missing picture is an error now, not at its first use
    return gfx::LazyBitmap([picture = std::string(name)] { return LoadAssetPicture(picture); });
}

}  // namespace window
