#include "gfx/LazyBitmap.h"

#include <stdexcept>

namespace gfx {

const Bitmap& LazyBitmap::Get() const {
    if (!bitmap_ && make_) {
        bitmap_ = make_();
        make_ = nullptr;  // what it captured goes too
    }
    if (!bitmap_) throw std::logic_error("a picture was asked for that was never given");
    return *bitmap_;
}

}  // namespace gfx
