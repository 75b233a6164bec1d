#pragma once
// A later launch brings the running window to the front. The running program
// hands out "x11 <pid> <window>"; the later one sends that window a client
// message, which reaches the running program as an X event and so wakes its
// loop like any input. The running program then asks the window manager to
// activate the window.
#include <SDL.h>  // declares SDL_SysWMmsg; SDL_syswm.h would bring Xlib's macros along

#include <cstdint>
#include <optional>
#include <string>

namespace platform::sdl {

// The address of the window for a later launch, or "" when it is not on X11.
std::string X11ActivationAddress(SDL_Window* window);

// Sends the activation request to the window of `address` on this display. False
// when the address is not one of ours or the window is gone or not that process's.
bool SendX11ActivationRequest(const std::string& address, uint32_t launchTime);

// The window and launch time of an activation request, if the event is one.
struct ActivationRequest {
    unsigned long xwindow = 0;
    uint32_t launchTime = 0;  // 0: unknown
};
std::optional<ActivationRequest> ReadX11ActivationRequest(const SDL_SysWMmsg& msg);

// Asks the window manager to make the window the active one (restored, raised,
// focused), as a pager or task list does for the user's choice.
void SendX11ActiveWindow(SDL_Window* window, uint32_t time);

// The X server time of the user's launch from a startup-notification id
// ("..._TIME<n>"), or 0.
uint32_t LaunchTimeOf(const char* startupId);

}  // namespace platform::sdl
