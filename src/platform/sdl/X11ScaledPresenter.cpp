#include "platform/sdl/X11ScaledPresenter.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/X11ErrorTrap.h"

namespace platform::sdl {

namespace {

// 0xAABBGGRR to the window's 0x00RRGGBB (opaque, for a 32-bit visual too).
inline uint32_t ToServerPixel(uint32_t p) {
    return 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// Rows of the frame converted and sent at a time: a full frame goes as a few
// requests through a buffer of about 190 KB instead of a second copy of the frame.
constexpr int kStripRows = 64;

}  // namespace

struct X11ScaledPresenter::State {
    Display* display = nullptr;
    Window window = 0;
    int width = 0;
    int height = 0;
    int scale = 1;
    Pixmap pixmap = 0;    // the 1x frame in the server (s > 1)
    GC gc = nullptr;      // for putting the image into the pixmap or the window
    Picture source = 0;   // the pixmap, read through the scale transform
    Picture target = 0;   // the window
    XImage* image = nullptr;  // kStripRows rows of the frame's width

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();
    bool MakeStripImage(Visual* visual, int depth);
};

X11ScaledPresenter::State::~State() {
    if (!display) return;
    // The window may be gone already, and its picture with it.
    WithoutXErrors(display, [this] {
        if (target) XRenderFreePicture(display, target);
        if (source) XRenderFreePicture(display, source);
        if (pixmap) XFreePixmap(display, pixmap);
        if (gc) XFreeGC(display, gc);
    });
    if (image) XDestroyImage(image);  // frees its pixels
}

bool X11ScaledPresenter::State::MakeStripImage(Visual* visual, int depth) {
    const int rows = std::min(height, kStripRows);
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(rows) * 4;
    char* pixels = static_cast<char*>(std::malloc(bytes));  // XDestroyImage frees it
    if (!pixels) return false;
    image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, pixels,
                         static_cast<unsigned>(width), static_cast<unsigned>(rows), 32, width * 4);
    if (!image) std::free(pixels);
    return image != nullptr;
}

X11ScaledPresenter::X11ScaledPresenter(std::unique_ptr<State> state) : state_(std::move(state)) {}
X11ScaledPresenter::~X11ScaledPresenter() = default;

std::unique_ptr<X11ScaledPresenter> X11ScaledPresenter::Create(SDL_Window* window, int width, int height, int s) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || width < 1 || height < 1 || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    Display* display = info.info.x11.display;
    XWindowAttributes attrs{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attrs)) return nullptr;
    Visual* visual = attrs.visual;
    if ((attrs.depth != 24 && attrs.depth != 32) || visual->red_mask != 0xFF0000u ||
        visual->green_mask != 0xFF00u || visual->blue_mask != 0xFFu)
        return nullptr;
    int eventBase = 0, errorBase = 0;
    XRenderPictFormat* format = nullptr;
    if (s > 1) {
        if (!XRenderQueryExtension(display, &eventBase, &errorBase)) return nullptr;
        format = XRenderFindVisualFormat(display, visual);
        if (!format) return nullptr;
    }

    auto st = std::make_unique<State>();
    st->display = display;
    st->window = info.info.x11.window;
    st->width = width;
    st->height = height;
    st->scale = s;
    const bool made = WithoutXErrors(display, [&] {
        const auto w = static_cast<unsigned>(width), h = static_cast<unsigned>(height);
        if (s > 1) st->pixmap = XCreatePixmap(display, st->window, w, h, static_cast<unsigned>(attrs.depth));
        XGCValues values{};
        values.graphics_exposures = False;
        st->gc = XCreateGC(display, s > 1 ? st->pixmap : st->window, GCGraphicsExposures, &values);
        if (s == 1) return;
        st->source = XRenderCreatePicture(display, st->pixmap, format, 0, nullptr);
        st->target = XRenderCreatePicture(display, st->window, format, 0, nullptr);
        // Window pixel (x, y) reads frame pixel (x / s, y / s): sharp blocks of s x s.
        const XFixed one = XDoubleToFixed(1), inverse = XDoubleToFixed(1.0 / s);
        XTransform transform{{{inverse, 0, 0}, {0, inverse, 0}, {0, 0, one}}};
        XRenderSetPictureTransform(display, st->source, &transform);
        XRenderSetPictureFilter(display, st->source, FilterNearest, nullptr, 0);
    });
    if (!made) return nullptr;
    if (!st->MakeStripImage(visual, attrs.depth)) return nullptr;
    if (st->image->bits_per_pixel != 32 || st->image->byte_order != LSBFirst) return nullptr;
    return std::unique_ptr<X11ScaledPresenter>(new X11ScaledPresenter(std::move(st)));
}

bool X11ScaledPresenter::Fits(SDL_Window* window, int width, int height) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
           info.info.x11.window == state_->window && width == state_->width && height == state_->height;
}

void X11ScaledPresenter::Present(const gfx::Bitmap& frame, const std::vector<gfx::Rect>& rects) {
    State& st = *state_;
    const int s = st.scale;
    const Drawable into = s > 1 ? st.pixmap : st.window;
    for (const gfx::Rect& r : rects) {
        const auto w = static_cast<unsigned>(r.Width());
        for (int top = r.top; top < r.bottom; top += kStripRows) {
            const int rows = std::min(kStripRows, r.bottom - top);
            for (int y = 0; y < rows; ++y) {
                const uint32_t* src = frame.Row(top + y);
                auto* dst = reinterpret_cast<uint32_t*>(st.image->data + static_cast<ptrdiff_t>(y) * st.image->bytes_per_line);
                for (int x = r.left; x < r.right; ++x) dst[x] = ToServerPixel(src[x]);
            }
            // Xlib has copied the pixels when it returns: the strip is free again.
            XPutImage(st.display, into, st.gc, st.image, r.left, 0, r.left, top, w, static_cast<unsigned>(rows));
        }
        if (s > 1)
            XRenderComposite(st.display, PictOpSrc, st.source, 0, st.target, r.left * s, r.top * s, 0, 0, r.left * s,
                             r.top * s, w * static_cast<unsigned>(s), static_cast<unsigned>(r.Height() * s));
    }
    XFlush(st.display);
}

}  // namespace platform::sdl
