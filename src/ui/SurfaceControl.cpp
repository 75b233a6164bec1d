/*
 * Keeps a control's drawing surface, which stays a bare size and colour until some drawing needs
 * real pixels; MakePixels then creates them once and keeps them. Each drawing method converts its
 * ScaleMode coordinates with Px, draws through a temporary Canvas on surface_ and passes the
 * touched rectangle to MarkDirty, which invalidates it. Cls, SetBackColor and SetPicture reset the
 * surface to the back colour and picture. SetBounds resizes the surface, and Paint copies it, or
 * the plain colour, to the window canvas before drawing PaintOverlay on top.
 */
#include "ui/SurfaceControl.h"

#include <algorithm>

namespace ui {

SurfaceControl::SurfaceControl(Control* container, std::string name)
    : Control(container, std::move(name)), canvas_(std::make_unique<gfx::Canvas>(surface_)) {
    plainColour_ = gfx::ResolveColor(backColor_);
}

SurfaceControl::~SurfaceControl() = default;

void SurfaceControl::SetBackColor(gfx::Colour c) {
    backColor_ = c;
    Cls();
    for (Control* child : Children()) child->OnAmbientChanged("BackColor");
}

void SurfaceControl::SetPicture(std::shared_ptr<const gfx::Bitmap> picture) {
    picture_ = std::move(picture);
    Cls();
}

void SurfaceControl::SetFont(const gfx::FontDesc& desc) {
    fontDesc_ = desc;
    font_.reset();
}

void SurfaceControl::Cls() {
    const gfx::Colour back = gfx::ResolveColor(backColor_);
    // Without pixels, clearing only changes the plain colour; pixels are made only when a picture
    // has to be drawn over it.
    if (!made_) {
        plainColour_ = back;
        if (picture_) MakePixels();
    } else {
        // An opaque picture covering the surface hides the back colour entirely.
        const bool covered = picture_ && picture_->Width() >= surface_.Width() &&
                             picture_->Height() >= surface_.Height() && picture_->IsOpaque();
        if (!covered) surface_.Fill(back);
    }
    if (picture_) {
        gfx::Canvas c(surface_);
        c.AlphaBlit(0, 0, *picture_);
    }
    currentX_ = currentY_ = 0;
    MarkDirty({0, 0, SurfaceWidth(), SurfaceHeight()});
}

void SurfaceControl::MakePixels() const {
    if (made_) return;
    surface_ = gfx::Bitmap(plainWidth_, plainHeight_, plainColour_);
    made_ = true;
}

const gfx::Bitmap& SurfaceControl::Surface() const {
    MakePixels();
    return surface_;
}

void SurfaceControl::PaintSurface(gfx::Canvas& canvas) const {
    if (made_)
        canvas.Blit(0, 0, surface_);
    else
        canvas.FillRect({0, 0, plainWidth_, plainHeight_}, plainColour_);
}

void SurfaceControl::PaintPicture(const gfx::Bitmap& pic, float x, float y, std::optional<float> w,
                                  std::optional<float> h, std::optional<float> srcX, std::optional<float> srcY,
                                  std::optional<float> srcW, std::optional<float> srcH, gfx::Rop rop) {
    int sx = srcX ? Px(*srcX) : 0;
    int sy = srcY ? Px(*srcY) : 0;
    // Omitted source sizes run to the picture's edge. Example: srcX 10 px on a 64-pixel-wide
    // picture gives sw 54.
    int sw = srcW ? Px(*srcW) : pic.Width() - sx;
    int sh = srcH ? Px(*srcH) : pic.Height() - sy;
    int dw = w ? Px(*w) : sw;
    int dh = h ? Px(*h) : sh;
    gfx::Rect dst = gfx::Rect::FromSize(Px(x), Px(y), dw, dh);
    gfx::Rect src = gfx::Rect::FromSize(sx, sy, sw, sh);
    // A zero or negative size draws nothing and never makes pixels.
    if (dst.Empty() || src.Empty()) return;
    MakePixels();
    gfx::Canvas c(surface_);
    // Pictures with transparent pixels (the skin) leave the background where they are clear.
    if (rop == gfx::Rop::SrcCopy)
        c.AlphaBlit(dst, pic, src);
    else
        c.StretchBlit(dst, pic, src, rop);
    MarkDirty(dst);
}

void SurfaceControl::Line(float x1, float y1, float x2, float y2, std::optional<gfx::Colour> colour) {
    MakePixels();
    gfx::Canvas c(surface_);
    c.SetPen(gfx::ResolveColor(colour.value_or(foreColor_)));
    int ax = Px(x1), ay = Px(y1), bx = Px(x2), by = Px(y2);
    c.Line(ax, ay, bx, by);
    // The +1 makes the exclusive right and bottom edges cover the larger coordinate, which is
    // drawn when it is the start point.
    MarkDirty({std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1});
}

void SurfaceControl::FillBox(float x1, float y1, float x2, float y2, gfx::Colour colour) {
    // The corners may come in any order; they are sorted before conversion.
    gfx::Rect r{Px(std::min(x1, x2)), Px(std::min(y1, y2)), Px(std::max(x1, x2)), Px(std::max(y1, y2))};
    MakePixels();
    gfx::Canvas c(surface_);
    c.FillRect(r, gfx::ResolveColor(colour));
    MarkDirty(r);
}

void SurfaceControl::Print(const std::string& text) {
    // The font is made lazily and remade after SetFont resets it.
    if (!font_) font_ = gfx::Font::Create(fontDesc_);
    MakePixels();
    gfx::Canvas c(surface_);
    c.SetFont(font_);
    c.SetTextColour(gfx::ResolveColor(foreColor_));
    c.SetTextTransparent(true);
    int x = Px(currentX_), y = Px(currentY_);
    c.TextOut(x, y, text);
    MarkDirty(gfx::Rect::FromSize(x, y, font_->MeasureWidth(text) + 2, font_->LineHeight()));
    currentX_ = 0;
    // CurrentY moves down by one line height, converted back into the ScaleMode.
    currentY_ += PixelsToScale(font_->LineHeight(), scaleMode_);
}

gfx::Canvas& SurfaceControl::Canvas() {
    MakePixels();
    // Any use of the canvas is treated as changing the whole surface.
    MarkDirty({0, 0, surface_.Width(), surface_.Height()});
    return *canvas_;
}

gfx::Colour SurfaceControl::Point(float x, float y) const {
    if (made_) return surface_.GetPixel(Px(x), Px(y));
    const int px = Px(x), py = Px(y);
    const bool inside = px >= 0 && py >= 0 && px < plainWidth_ && py < plainHeight_;
    // Outside the surface the result is 0, and the colour's top byte is dropped.
    return inside ? plainColour_ & 0xFFFFFFu : 0;
}

void SurfaceControl::Paint(gfx::Canvas& canvas) {
    PaintSurface(canvas);
    if (PaintOverlay) {
        // Save and Restore keep the overlay's pen, brush and clip settings from leaking into later
        // painting.
        canvas.Save();
        PaintOverlay(canvas);
        canvas.Restore();
    }
}

void SurfaceControl::SetBounds(const gfx::Rect& r) {
    if (r.Width() != SurfaceWidth() || r.Height() != SurfaceHeight()) ResizeSurface(r.Width(), r.Height());
    Control::SetBounds(r);
}

void SurfaceControl::ResizeSurface(int width, int height) {
    const gfx::Colour back = gfx::ResolveColor(backColor_);
    const bool wasEmpty = SurfaceWidth() <= 0 || SurfaceHeight() <= 0;
    // A surface that is still one colour stays pixel-free while that colour is the back colour or
    // the old size was empty.
    if (!made_ && (plainColour_ == back || wasEmpty)) {
        // Still one colour: the new area in BackColor keeps it so.
        plainWidth_ = std::max(width, 0);
        plainHeight_ = std::max(height, 0);
        plainColour_ = back;
        return;
    }
    MakePixels();
    // Example: growing 100x50 to 120x50 keeps the old pixels at the left and adds a 20-pixel strip
    // in BackColor; shrinking crops the right and bottom.
    gfx::Bitmap next(std::max(width, 0), std::max(height, 0), back);
    if (!surface_.Empty() && !next.Empty()) {
        gfx::Canvas c(next);
        c.Blit(0, 0, surface_);
    }
    surface_ = std::move(next);
}

void SurfaceControl::MarkDirty(const gfx::Rect& ownPixels) { Invalidate(ownPixels); }

}  // namespace ui
