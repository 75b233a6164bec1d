#pragma once
// The hidden picture store: tile faces, the pause picture, the time bar and the
// banners, from the pictures compiled into the program, each decoded when it is
// first drawn (the time bar, on the first frame, at start-up) and kept to the
// end. The link line is filled in its colour directly, so its piece pictures
// are not loaded.
#include <array>
#include <memory>
#include <string_view>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"
#include "gfx/LazyBitmap.h"

namespace window {

struct PictureStore {
    std::array<gfx::LazyBitmap, 50> Picture1;     // faces: f - 1 normal, f + 24 highlighted
    gfx::LazyBitmap Picture3;                     // pause picture
    std::shared_ptr<const gfx::Bitmap> Picture4;  // time bar
    std::array<gfx::LazyBitmap, 2> Picture5;      // banners: game over, level cleared
};

// The store, with the time bar decoded. Throws std::runtime_error naming a
// picture that is missing, or one that cannot be decoded when it is drawn.
std::unique_ptr<const PictureStore> LoadForm2();

// The hand pointer of the board and the links: hand.png with the hot spot hand.txt
// gives ("hotspot X Y"; the top-left corner if it cannot be read).
struct HandPointer {
    std::shared_ptr<const gfx::Bitmap> picture;
    gfx::Point hotSpot;
};
HandPointer LoadHandPointer();

// A picture compiled into the program, by its path below assets/.
std::shared_ptr<const gfx::Bitmap> LoadAssetPicture(std::string_view name);
// The same, decoded at its first use; throws at once only when it is missing.
gfx::LazyBitmap LoadAssetPictureLater(std::string_view name);

}  // namespace window
