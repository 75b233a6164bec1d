#include "platform/sdl/X11Activation.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <string_view>

namespace platform::sdl {

namespace {

constexpr const char* kRequestAtom = "_KELVARO_ACTIVATE";
constexpr long kRequestVersion = 1;  // data.l[0]; anything else is not ours
constexpr long kSourcePager = 2;     // _NET_ACTIVE_WINDOW: on the user's behalf

bool g_requestFailed = false;

int RecordRequestError(Display*, XErrorEvent*) {
    g_requestFailed = true;
    return 0;
}

// A whole decimal number and the rest of the text after it.
bool TakeNumber(std::string_view& text, unsigned long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

// "x11 <pid> <window>", nothing more; X ids fit in 29 bits.
bool ParseAddress(std::string_view text, unsigned long& pid, unsigned long& xwindow) {
    if (!text.starts_with("x11 ")) return false;
    text.remove_prefix(4);
    if (!TakeNumber(text, pid) || !text.starts_with(' ')) return false;
    text.remove_prefix(1);
    return TakeNumber(text, xwindow) && text.empty() && pid > 0 && pid <= 0x7fffffff && xwindow > 0 &&
           xwindow <= 0x1fffffff;
}

// The _NET_WM_PID of the window, or 0 (also when the window is gone).
unsigned long WindowPid(Display* display, Window xwindow) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, xwindow, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = *reinterpret_cast<unsigned long*>(data);
    if (data) XFree(data);
    return pid;
}

// Sends the request once the window is known to be that process's; errors (a
// window gone meanwhile) are caught here and mean "not delivered".
bool SendRequest(Display* display, Window xwindow, unsigned long pid, uint32_t launchTime) {
    g_requestFailed = false;
    auto* previous = XSetErrorHandler(RecordRequestError);
    bool sent = false;
    if (WindowPid(display, xwindow) == pid && !g_requestFailed) {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = xwindow;
        ev.xclient.message_type = XInternAtom(display, kRequestAtom, False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = kRequestVersion;
        ev.xclient.data.l[1] = static_cast<long>(launchTime);
        // No event mask: the event goes to the client that made the window.
        sent = XSendEvent(display, xwindow, False, NoEventMask, &ev) != 0;
        XSync(display, False);  // its error, if any, arrives now
        sent = sent && !g_requestFailed;
    }
    XSetErrorHandler(previous);
    return sent;
}

}  // namespace

std::string X11ActivationAddress(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
    return "x11 " + std::to_string(getpid()) + " " + std::to_string(info.info.x11.window);
}

bool SendX11ActivationRequest(const std::string& address, uint32_t launchTime) {
    unsigned long pid = 0, xwindow = 0;
    if (!ParseAddress(address, pid, xwindow)) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const bool sent = SendRequest(display, static_cast<Window>(xwindow), pid, launchTime);
    XCloseDisplay(display);
    return sent;
}

std::optional<ActivationRequest> ReadX11ActivationRequest(const SDL_SysWMmsg& msg) {
    if (msg.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& ev = msg.msg.x11.event;
    if (ev.type != ClientMessage || ev.xclient.format != 32 || ev.xclient.data.l[0] != kRequestVersion)
        return std::nullopt;
    // Only an atom that exists can be ours; asking for it does not create it.
    const Atom atom = XInternAtom(ev.xclient.display, kRequestAtom, True);
    if (atom == 0 || ev.xclient.message_type != atom) return std::nullopt;
    return ActivationRequest{ev.xclient.window, static_cast<uint32_t>(ev.xclient.data.l[1])};
}

void SendX11ActiveWindow(SDL_Window* window, uint32_t time) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = info.info.x11.window;
    ev.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = kSourcePager;
    ev.xclient.data.l[1] = static_cast<long>(time);  // 0 is CurrentTime
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XFlush(display);
}

uint32_t LaunchTimeOf(const char* startupId) {
    if (!startupId) return 0;
    const char* at = std::strstr(startupId, "_TIME");
    if (!at) return 0;
    const std::string_view digits(at + 5);
    uint32_t time = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    return ec == std::errc() && end == digits.data() + digits.size() ? time : 0;
}

}  // namespace platform::sdl
