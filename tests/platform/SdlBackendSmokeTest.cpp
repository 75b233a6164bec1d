// The real backend against a real X server; skipped without DISPLAY.
#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>

// Xlib's macros (None, Bool) clash with names above; it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>
#include <X11/extensions/shape.h>

// SDL's session-bus connection keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace platform {
namespace {

TEST(SdlBackend, WithoutADisplayCreateSaysSoClearly) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::string error;
        auto backend = SdlBackend::Create(&error);
        const bool clear = error.find("cannot open the display") != std::string::npos;
        _exit(backend == nullptr && clear ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

class SdlSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
        std::string error;
        backend = SdlBackend::Create(&error);
        ASSERT_NE(backend, nullptr) << error;
    }
    // Waits (up to a second) for an event of this type on the window.
    bool WaitFor(EventType type, WindowId w) {
        const uint64_t end = backend->NowMs() + 1000;
        Event e;
        while (backend->NowMs() < end)
            if (backend->WaitEvent(e, 50) && e.type == type && e.window == w) return true;
        return false;
    }
    // A small window of ours and its X11 side.
    WindowId SmallWindow(SDL_SysWMinfo& info) {
        WindowSpec spec;
        spec.title = "Kelvaro smoke";
        spec.width = 16;
        spec.height = 16;
        const WindowId w = backend->CreateWindow(spec);
        SDL_VERSION(&info.version);
        EXPECT_EQ(SDL_GetWindowWMInfo(SDL_GetWindowFromID(w), &info), SDL_TRUE);
        return w;
    }
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlSmoke, ShownWindowIsShapedAndPresents) {
    EXPECT_EQ(backend->VideoDriver(), "x11");
    WindowSpec spec;
    spec.title = "Kelvaro smoke";
    spec.x = 40;
    spec.y = 30;
    spec.width = 64;
    spec.height = 48;
    const WindowId w = backend->CreateWindow(spec);
    ASSERT_NE(w, 0u);
    backend->ShowWindow(w);
    EXPECT_TRUE(WaitFor(EventType::Shown, w));
    const gfx::Region shape = gfx::Region::FromRect(0, 0, 64, 40).Union(gfx::Region::FromRect(8, 40, 56, 48));
    backend->SetWindowShape(w, shape);
    gfx::Bitmap frame(64, 48, gfx::Rgb(200, 10, 10));
    backend->Present(w, frame, {gfx::Rect{0, 0, 64, 48}});

    // Read the bounding shape back from the server.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    int shaped = 0;
    for (unsigned i = 0; i < count; ++i) {
        int n = 0, ordering = 0;
        XRectangle* rects = XShapeGetRectangles(display, children[i], ShapeBounding, &n, &ordering);
        if (n == 2 && rects[1].x == 8 && rects[1].width == 48) ++shaped;
        if (rects) XFree(rects);
    }
    if (children) XFree(children);
    XCloseDisplay(display);
    EXPECT_EQ(shaped, 1);

    const gfx::Point screen = backend->ScreenSize();
    EXPECT_GT(screen.x, 0);
    EXPECT_GT(screen.y, 0);
    backend->PlaySound("/nonexistent/hit.wav");  // silent, not fatal
    backend->DestroyWindow(w);
}

// What window `xwindow` shows, w x h pixels from its corner, as 0xRRGGBB.
std::vector<uint32_t> WindowPixels(Display* display, unsigned long xwindow, int w, int h) {
    std::vector<uint32_t> out;
    XImage* image = XGetImage(display, xwindow, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes,
                              ZPixmap);
    if (!image) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return out;
}

// The colour 0xRRGGBB the screen shows for a frame pixel.
uint32_t OnScreen(gfx::Colour c) {
    return static_cast<uint32_t>(gfx::RedOf(c) << 16 | gfx::GreenOf(c) << 8 | gfx::BlueOf(c));
}

// At s = 2 every frame pixel shows as one sharp 2 x 2 block whichever way the
// frame travels: magnified by the X server where it has RENDER, here where it
// has not (test_smoke.py runs this in a server of each kind). A present of one
// changed rectangle redraws its blocks and nothing else.
TEST_F(SdlSmoke, ScaledFrameShowsAsSharpBlocksEitherWay) {
    constexpr int s = 2;
    backend->SetScale(s);
    SDL_SysWMinfo info;
    const WindowId w = SmallWindow(info);
    ASSERT_FALSE(HasFailure());
    backend->ShowWindow(w);
    ASSERT_TRUE(WaitFor(EventType::Shown, w));
    gfx::Bitmap frame(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) frame.SetPixel(x, y, gfx::Rgb(x * 16, y * 16, 255 - x * y));
    backend->Present(w, frame, {gfx::Rect{0, 0, 16, 16}});

    Display* display = info.info.x11.display;
    int eventBase = 0, errorBase = 0;
    const bool render = XRenderQueryExtension(display, &eventBase, &errorBase);
    EXPECT_EQ(backend->PresentedBy(w), render ? PresentPath::Server : PresentPath::Surface) << "RENDER: " << render;
    auto expectBlocks = [&](const gfx::Bitmap& want, const char* when) {
        const std::vector<uint32_t> shown = WindowPixels(display, info.info.x11.window, 16 * s, 16 * s);
        ASSERT_EQ(shown.size(), size_t{16 * s * 16 * s});
        int wrong = 0;
        for (int y = 0; y < 16 * s; ++y)
            for (int x = 0; x < 16 * s; ++x)
                if (shown[static_cast<size_t>(y * 16 * s + x)] != OnScreen(want.GetPixel(x / s, y / s))) ++wrong;
        EXPECT_EQ(wrong, 0) << when;
    };
    expectBlocks(frame, "the whole frame");

    gfx::Bitmap next = frame;
    for (int y = 3; y < 7; ++y)
        for (int x = 5; x < 9; ++x) next.SetPixel(x, y, gfx::Rgb(0, 200, 0));
    next.SetPixel(0, 0, gfx::Rgb(0, 0, 0));  // changed but not presented
    backend->Present(w, next, {gfx::Rect{5, 3, 9, 7}});
    gfx::Bitmap want = next;
    want.SetPixel(0, 0, frame.GetPixel(0, 0));
    expectBlocks(want, "after one changed rectangle");
    backend->DestroyWindow(w);
}

// An X error on a window that is already gone (SDL can cause one when it wakes
// its loop) is logged and ignored: Xlib's default handler would exit().
TEST_F(SdlSmoke, XErrorOnAGoneWindowIsLoggedAndIgnored) {
    SDL_SysWMinfo info;
    const WindowId w = SmallWindow(info);
    ASSERT_FALSE(HasFailure());
    Display* display = info.info.x11.display;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = 0x1FFFFFF;  // no such window
    ev.xclient.format = 32;
    ::testing::internal::CaptureStderr();
    XSendEvent(display, 0x1FFFFFF, False, NoEventMask, &ev);
    XSync(display, False);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("X error ignored (the window is already gone)"), std::string::npos) << said;
    backend->DestroyWindow(w);
}

// A later launch's request reaches the window it names as one event. An address
// that is not one of ours, or names another process or a gone window, is refused
// quietly, and a message of ours with another version is not a request.
TEST_F(SdlSmoke, ActivationRequestReachesOnlyTheWindowItNames) {
    SDL_SysWMinfo info;
    const WindowId w = SmallWindow(info);
    ASSERT_FALSE(HasFailure());
    backend->ShowWindow(w);
    const std::string pid = std::to_string(getpid());
    const std::string xid = std::to_string(info.info.x11.window);
    const std::string address = backend->AcceptActivation(w);
    EXPECT_EQ(address, "x11 " + pid + " " + xid);

    ::testing::internal::CaptureStderr();
    for (const std::string& bad : {std::string(), std::string("x11"), "wayland " + pid + " " + xid,
                                   "x11 " + pid + " " + xid + " 1", " x11 " + pid + " " + xid, "x11 -1 " + xid,
                                   "x11 " + std::to_string(getpid() + 1) + " " + xid, "x11 " + pid + " 536870911"})
        EXPECT_FALSE(backend->RequestActivation(bad)) << bad;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = info.info.x11.window;
    ev.xclient.message_type = XInternAtom(info.info.x11.display, "_KELVARO_ACTIVATE", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 2;
    XSendEvent(info.info.x11.display, info.info.x11.window, False, NoEventMask, &ev);
    XFlush(info.info.x11.display);
    EXPECT_FALSE(WaitFor(EventType::ActivateRequested, w));

    EXPECT_TRUE(backend->RequestActivation(address));
    EXPECT_TRUE(WaitFor(EventType::ActivateRequested, w));
    backend->DestroyWindow(w);
}

TEST_F(SdlSmoke, WaitEventTimesOutWithoutSpinning) {
    Event e;
    while (backend->PollEvent(e)) {}
    const uint64_t start = backend->NowMs();
    const std::clock_t cpu = std::clock();
    EXPECT_FALSE(backend->WaitEvent(e, 200));
    EXPECT_GE(backend->NowMs() - start, 190u);
    EXPECT_LT(static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC, 0.05);
}

// No audio at start; a sound opens the device, and a long idle wait closes it
// at its deadline without being woken for anything else.
TEST_F(SdlSmoke, TheSoundDeviceClosesDuringAnIdleWait) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(backend->HasAudio());
    backend->PlaySound(KELVARO_ASSETS_DIR "/hit.wav");
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(backend->HasAudio());
    const uint64_t start = backend->NowMs();
    Event e;
    while (backend->NowMs() - start < 4500) backend->WaitEvent(e, static_cast<int>(4500 - (backend->NowMs() - start)));
    EXPECT_FALSE(backend->HasAudio());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// A monitor coming or going reaches the program as one plain event for no window.
TEST_F(SdlSmoke, DisplayEventsBecomeScreenChanged) {
    SDL_Event ev{};
    ev.type = SDL_DISPLAYEVENT;
    ev.display.event = SDL_DISPLAYEVENT_CONNECTED;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    EXPECT_TRUE(WaitFor(EventType::ScreenChanged, 0));
}

}  // namespace
}  // namespace platform
