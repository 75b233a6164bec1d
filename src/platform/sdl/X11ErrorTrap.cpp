#include "platform/sdl/X11ErrorTrap.h"

namespace platform::sdl {

namespace {

// Xlib's handler takes no context; one thread draws, so one flag serves.
bool g_xErrorSeen = false;

int RecordXError(Display*, XErrorEvent*) {
    g_xErrorSeen = true;
    return 0;
}

}  // namespace

bool WithoutXErrors(Display* display, const std::function<void()>& fn) {
    XSync(display, False);
    g_xErrorSeen = false;
    auto* previous = XSetErrorHandler(RecordXError);
    fn();
    XSync(display, False);
    XSetErrorHandler(previous);
    return !g_xErrorSeen;
}

}  // namespace platform::sdl
