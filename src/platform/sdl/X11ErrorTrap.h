#pragma once
// Requests whose refusal only means "do without" (a server that cannot make a
// picture, a window already gone) run under this trap, so an X error is counted
// instead of ending the program through Xlib's default handler.
#include <X11/Xlib.h>

#include <functional>

namespace platform::sdl {

// Runs fn with X errors recorded; true when none came. Syncs before and after,
// so only fn's own requests count.
bool WithoutXErrors(Display* display, const std::function<void()>& fn);

}  // namespace platform::sdl
