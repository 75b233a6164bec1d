#pragma once
// A bitmap made when it is first asked for: pictures a run may never show
// (highlighted faces, the pause picture, the banners) cost nothing at start.
// Also holds a bitmap made beforehand.
#include <functional>
#include <memory>

#include "gfx/Bitmap.h"

namespace gfx {

class LazyBitmap {
public:
    using Maker = std::function<std::shared_ptr<const Bitmap>()>;

    LazyBitmap() = default;
    // Implicit, so a bitmap made beforehand stands wherever a lazy one does.
    LazyBitmap(std::shared_ptr<const Bitmap> made) : bitmap_(std::move(made)) {}  // NOLINT(google-explicit-constructor)
    explicit LazyBitmap(Maker make) : make_(std::move(make)) {}

    // Makes it at the first call (what the maker throws passes through).
    // Throws std::logic_error when it holds neither a bitmap nor a maker.
    const Bitmap& Get() const;
    // Whether the bitmap has been made.
    bool Made() const { return bitmap_ != nullptr; }

private:
    mutable Maker make_;
    mutable std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace gfx
