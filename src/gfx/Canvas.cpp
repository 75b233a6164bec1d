/*
 * Draws into a Bitmap through a current state holding an origin and an optional clip region, and
 * keeps a stack of saved states. Drawing calls shift coordinates by the origin, limit them to the
 * bitmap and the clip, and write opaque pixels.
 */
#include "gfx/Canvas.h"

#include <algorithm>
#include <cstring>

namespace gfx {

namespace {
Colour Opaque(Colour c) { return (ResolveColor(c) & 0xFFFFFFu) | Bitmap::kOpaque; }

// The rectangle's first row pixel by pixel, the others copied from it: a plain
// container fills most of the window in every full redraw.
void FillRows(Bitmap& target, const Rect& r, uint32_t value) {
    // r must already lie inside the bitmap; every caller intersects first.
    if (r.Empty()) return;
    const uint32_t* first = target.OpaqueRow(r.top) + r.left;
    std::fill_n(target.OpaqueRow(r.top) + r.left, r.Width(), value);
    for (int y = r.top + 1; y < r.bottom; ++y)
        std::memcpy(target.OpaqueRow(y) + r.left, first, static_cast<size_t>(r.Width()) * sizeof(uint32_t));
}
}  // namespace

// The canvas keeps a pointer, not a copy, so the bitmap must outlive it.
Canvas::Canvas(Bitmap& target) : target_(&target) {}

void Canvas::Save() { saved_.push_back(state_); }

void Canvas::Restore() {
    // A Restore without a matching Save is ignored.
    if (saved_.empty()) return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

bool Canvas::Visible(int x, int y) const {
    if (x < 0 || y < 0 || x >= target_->Width() || y >= target_->Height()) return false;
    // The clip is tested in bitmap coordinates, after the origin shift.
    return !state_.clip || state_.clip->Contains(x, y);
}

void Canvas::Plot(int x, int y, Colour c) {
    if (Visible(x, y)) target_->OpaqueRow(y)[x] = Opaque(c);
}

void Canvas::FillRegionDevice(const Region& region, Colour c) {
    Region visible = region.Intersect(Region::FromRect(0, 0, target_->Width(), target_->Height()));
    if (state_.clip) visible = visible.Intersect(*state_.clip);
    const uint32_t value = Opaque(c);
    for (const Rect& r : visible.Rects()) FillRows(*target_, r, value);
}

void Canvas::FillRect(const Rect& r, Colour c) {
    const Rect d = r.Offset(state_.origin.x, state_.origin.y);
    // Without a clip, a plain rectangle intersection is enough, which spares building a region.
    if (!state_.clip) {
        FillRows(*target_, d.Intersect({0, 0, target_->Width(), target_->Height()}), Opaque(c));
        return;
    }
    FillRegionDevice(Region::FromRect(d), c);
}

void Canvas::FillRegion(const Region& region, Colour c) {
    FillRegionDevice(region.Offset(state_.origin.x, state_.origin.y), c);
}

void Canvas::SetPixel(int x, int y, Colour c) { Plot(x + state_.origin.x, y + state_.origin.y, c); }

// Shifted by the origin only; the clip is not consulted.
Colour Canvas::GetPixel(int x, int y) const { return target_->GetPixel(x + state_.origin.x, y + state_.origin.y); }

}  // namespace gfx
