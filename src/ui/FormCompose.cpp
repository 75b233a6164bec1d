// Composition of a form: its surface, then its controls in z-order, each
// clipped by its containers and its region, presented by changed areas.
#include <algorithm>

#include "ui/App.h"
#include "ui/Form.h"

namespace ui {

namespace {

// Above this many rectangles the list collapses to one bounding box, which limits how many areas a
// Flush composes.
constexpr size_t kMaxDirtyRects = 24;

bool Touches(const gfx::Rect& a, const gfx::Rect& b) {
    // The comparisons use <=, so rectangles whose edges only meet count as touching and get
    // merged.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void Form::InvalidateArea(const gfx::Rect& r) {
    // The area is clipped to the framebuffer; anything outside it, or any area while the
    // framebuffer is empty, is dropped.
    gfx::Rect area = r.Intersect({0, 0, framebuffer_.Width(), framebuffer_.Height()});
    if (area.Empty()) return;
    // Merge with what it touches, so a redraw of many cells becomes one rectangle.
    bool merged = true;
    // The scan restarts after each merge because the grown rectangle may now touch rectangles it
    // missed. With dirty (0,0,10,10) and (20,0,30,10), a new (10,0,20,10) first merges with the
    // first rectangle, then the union (0,0,20,10) touches the second, giving (0,0,30,10).
    while (merged) {
        merged = false;
        for (auto it = dirty_.begin(); it != dirty_.end(); ++it) {
            if (Touches(*it, area)) {
                area = area.Union(*it);
                dirty_.erase(it);
                merged = true;
                break;
            }
        }
    }
    dirty_.push_back(area);
    // Too many separate rectangles are replaced by their bounding box.
    if (dirty_.size() > kMaxDirtyRects) {
        gfx::Rect all;
        for (const gfx::Rect& d : dirty_) all = all.Union(d);
        dirty_.assign(1, all);
    }
}

void Form::Flush() {
    // While hidden or without a window, the dirty areas wait for a later Flush.
    if (!shown_ || !window_ || dirty_.empty()) return;
    std::vector<gfx::Rect> areas;
    // The list is swapped out before composing, so invalidations raised while painting go to the
    // next Flush instead of into the list being iterated.
    areas.swap(dirty_);
    for (const gfx::Rect& a : areas) Compose(a);
    app_.Backend().Present(window_, framebuffer_, areas);
}

void Form::Compose(const gfx::Rect& area) {
    gfx::Canvas canvas(framebuffer_);
    gfx::Region clip = gfx::Region::FromRect(area);
    canvas.SetClip(clip);
    // The surface is painted first, the controls over it, and the tool tip last so that it covers
    // them.
    PaintSurface(canvas);
    ComposeChildren(this, canvas, clip, {0, 0});
    if (!toolTipText_.empty() && !toolTipRect_.Intersect(area).Empty()) {
        canvas.SetClip(clip);
        canvas.SetOrigin({0, 0});
        PaintToolTip(canvas);
    }
}

void Form::ComposeChildren(Control* parent, gfx::Canvas& canvas, const gfx::Region& clip, gfx::Point origin) {
    for (Control* c : parent->Children()) {
        if (!c->Visible()) continue;
        // Bounds are relative to the parent; origin carries the parent's position, so r is in form
        // pixels.
        gfx::Rect r = c->Bounds().Offset(origin.x, origin.y);
        gfx::Region childClip = clip.Intersect(gfx::Region::FromRect(r));
        // The region is in the control's own coordinates and is offset to form pixels.
        if (c->GetRegion()) childClip = childClip.Intersect(c->GetRegion()->Offset(r.left, r.top));
        // A fully clipped control is skipped together with its children, which could only paint
        // inside its clip.
        if (childClip.Empty()) continue;
        canvas.Save();
        canvas.SetClip(childClip);
        canvas.SetOrigin({r.left, r.top});
        c->Paint(canvas);
        canvas.Restore();
        // Children are clipped by this control's clip, region included.
        if (!c->Children().empty()) ComposeChildren(c, canvas, childClip, {r.left, r.top});
    }
}

// --- tool tips: a small painted box below the pointer ---

void Form::ShowToolTip() {
    // This runs from the timer, whose id is cleared here.
    if (toolTipTimer_) app_.StopTimer(toolTipTimer_);
    toolTipTimer_ = 0;
    // Nothing shows if the pointer moved off, the control's tip became empty or the form is
    // hidden.
    if (!toolTipFor_ || toolTipFor_->ToolTipText().empty() || !shown_) return;
    toolTipText_ = toolTipFor_->ToolTipText();
    auto font = app_.DefaultFont();
    int w = font->MeasureWidth(toolTipText_) + 8;
    int h = font->LineHeight() + 4;
    // The box is kept inside the form horizontally and placed 20 pixels below the pointer, or
    // above it when it would run past the bottom: with height 300, pointer y 290 and h 18,
    // 310+18>300, so y becomes 290-18-4=268.
    int x = std::clamp(lastPointer_.x, 0, std::max(PixelWidth() - w, 0));
    int y = lastPointer_.y + 20;
    if (y + h > PixelHeight()) y = std::max(lastPointer_.y - h - 4, 0);
    toolTipRect_ = gfx::Rect::FromSize(x, y, w, h);
    InvalidateArea(toolTipRect_);
}

void Form::HideToolTip() {
    // A pending wait is stopped too, so a tip scheduled earlier never appears.
    if (toolTipTimer_) app_.StopTimer(toolTipTimer_);
    toolTipTimer_ = 0;
    if (toolTipText_.empty()) return;
    toolTipText_.clear();
    InvalidateArea(toolTipRect_);
}

void Form::PaintToolTip(gfx::Canvas& canvas) {
    canvas.FillRect(toolTipRect_, gfx::ResolveColor(0x80000018));  // info background
    canvas.SetPen(0x767676);
    canvas.SetBrush(gfx::Brush::Hollow());
    canvas.Rectangle(toolTipRect_);
    canvas.SetFont(app_.DefaultFont());
    canvas.SetTextColour(gfx::ResolveColor(0x80000017));
    canvas.SetTextTransparent(true);
    canvas.TextOut(toolTipRect_.left + 4, toolTipRect_.top + 2, toolTipText_);
}

}  // namespace ui
