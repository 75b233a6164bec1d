#include "platform/sdl/X11ScaledPresenter.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace platform::sdl {

namespace {

bool g_xErrorSeen = false;

int RecordXError(Display*, XErrorEvent*) {
    g_xErrorSeen = true;
    return 0;
}

// Runs fn with X errors recorded instead of reported; true when none came.
// Used where a refusal only means "take the other way" (a remote server
// refusing shared memory, a window that is already gone).
template <typename Fn>
bool WithoutXErrors(Display* display, Fn fn) {
    XSync(display, False);
    g_xErrorSeen = false;
    auto* previous = XSetErrorHandler(RecordXError);
    fn();
    XSync(display, False);
    XSetErrorHandler(previous);
    return !g_xErrorSeen;
}

// 0xAABBGGRR to the window's 0x00RRGGBB (opaque, for a 32-bit visual too).
inline uint32_t ToServerPixel(uint32_t p) {
    return 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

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
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    bool shared = false;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();
    bool MakeSharedImage(Visual* visual, int depth);
    bool MakePlainImage(Visual* visual, int depth);
};

X11ScaledPresenter::State::~State() {
    if (!display) return;
    // The window may be gone already, and its picture with it.
    WithoutXErrors(display, [this] {
        if (target) XRenderFreePicture(display, target);
        if (source) XRenderFreePicture(display, source);
        if (pixmap) XFreePixmap(display, pixmap);
        if (gc) XFreeGC(display, gc);
        if (shared) XShmDetach(display, &shm);
    });
    if (!image) return;
    if (shared) {
        shmdt(shm.shmaddr);
        image->data = nullptr;  // not Xlib's to free
    }
    XDestroyImage(image);  // frees a plain image's pixels
}

bool X11ScaledPresenter::State::MakeSharedImage(Visual* visual, int depth) {
    if (!XShmQueryExtension(display)) return false;
    image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shm,
                            static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) return false;
    shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height),
                       IPC_CREAT | 0600);
    void* address = shm.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(shm.shmid, nullptr, 0);
    bool attached = false;
    if (address != reinterpret_cast<void*>(-1)) {
        shm.shmaddr = image->data = static_cast<char*>(address);
        shm.readOnly = False;
        // A server on another machine refuses the segment.
        attached = WithoutXErrors(display, [this] { XShmAttach(display, &shm); });
    }
    if (shm.shmid >= 0) shmctl(shm.shmid, IPC_RMID, nullptr);  // freed once both sides let go
    if (attached) return shared = true;
    if (address != reinterpret_cast<void*>(-1)) shmdt(address);
    image->data = nullptr;
    XDestroyImage(image);
    image = nullptr;
    return false;
}

bool X11ScaledPresenter::State::MakePlainImage(Visual* visual, int depth) {
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    char* pixels = static_cast<char*>(std::malloc(bytes));  // XDestroyImage frees it
    if (!pixels) return false;
    image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, pixels,
                         static_cast<unsigned>(width), static_cast<unsigned>(height), 32, width * 4);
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
    if (!st->MakeSharedImage(visual, attrs.depth) && !st->MakePlainImage(visual, attrs.depth)) return nullptr;
    if (st->image->bits_per_pixel != 32 || st->image->byte_order != LSBFirst) return nullptr;
    return std::unique_ptr<X11ScaledPresenter>(new X11ScaledPresenter(std::move(st)));
}

bool X11ScaledPresenter::Fits(SDL_Window* window, int width, int height) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
           info.info.x11.window == state_->window && width == state_->width && height == state_->height;
}

bool X11ScaledPresenter::SharedMemory() const { return state_->shared; }

void X11ScaledPresenter::Present(const gfx::Bitmap& frame, const std::vector<gfx::Rect>& rects) {
    State& st = *state_;
    const int s = st.scale;
    const Drawable into = s > 1 ? st.pixmap : st.window;
    for (const gfx::Rect& r : rects) {
        for (int y = r.top; y < r.bottom; ++y) {
            const uint32_t* src = frame.Row(y);
            auto* dst = reinterpret_cast<uint32_t*>(st.image->data + static_cast<ptrdiff_t>(y) * st.image->bytes_per_line);
            for (int x = r.left; x < r.right; ++x) dst[x] = ToServerPixel(src[x]);
        }
        const auto w = static_cast<unsigned>(r.Width()), h = static_cast<unsigned>(r.Height());
        if (st.shared)
            XShmPutImage(st.display, into, st.gc, st.image, r.left, r.top, r.left, r.top, w, h, False);
        else
            XPutImage(st.display, into, st.gc, st.image, r.left, r.top, r.left, r.top, w, h);
        if (s > 1)
            XRenderComposite(st.display, PictOpSrc, st.source, 0, st.target, r.left * s, r.top * s, 0, 0, r.left * s,
                             r.top * s, w * static_cast<unsigned>(s), h * static_cast<unsigned>(s));
    }
    // The server reads the shared image later; it must be done before the next
    // frame is written into it.
    if (st.shared)
        XSync(st.display, False);
    else
        XFlush(st.display);
}

}  // namespace platform::sdl
