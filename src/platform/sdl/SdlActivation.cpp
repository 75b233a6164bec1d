// A later launch of the program brings the running window to the front.
#include <cstdlib>

#include "platform/sdl/SdlBackendImpl.h"
#include "platform/sdl/X11Activation.h"
#include "platform/sdl/X11Shape.h"

namespace platform {

std::string SdlBackend::AcceptActivation(WindowId w) {
    SdlWindowRecord* rec = impl_->Find(w);
    if (!rec) return {};
    std::string address = sdl::X11ActivationAddress(rec->window.get());
    // The request is an X event of its own kind; SDL hands such events on only when asked.
    if (!address.empty()) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return address;
}

bool SdlBackend::RequestActivation(const std::string& address) {
    if (VideoDriver() != "x11") return false;
    return sdl::SendX11ActivationRequest(address, sdl::LaunchTimeOf(std::getenv("DESKTOP_STARTUP_ID")));
}

void SdlBackend::ActivateWindow(WindowId w) {
    SdlWindowRecord* rec = impl_->Find(w);
    if (!rec) return;
    SDL_Window* window = rec->window.get();
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
    // SDL asks for activation with the time of this program's last input, which a
    // window manager may find too old to take the focus from the window in front.
    sdl::SendX11ActiveWindow(window, impl_->activationTime);
}

void SdlBackend::Impl::TranslateSysWm(const SDL_SysWMmsg* msg) {
    if (!msg) return;
    const std::optional<sdl::ActivationRequest> request = sdl::ReadX11ActivationRequest(*msg);
    if (!request) return;
    for (const auto& [id, rec] : windows) {
        if (sdl::X11WindowOf(rec->window.get()) != request->xwindow) continue;
        activationTime = request->launchTime;
        Event e;
        e.type = EventType::ActivateRequested;
        e.window = id;
        pending.push_back(e);
        return;
    }
}

}  // namespace platform
