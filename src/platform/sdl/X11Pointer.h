#pragma once
// The pointer's buttons asked of the X server itself. SDL's global mouse state
// is a cache refreshed only by raw input events, which some servers (virtual
// framebuffers, remote desktops, synthetic input) never send.
#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// The buttons held now, as SDL button masks (SDL_BUTTON_LMASK...); 0 when the
// video driver is not X11 or the server does not answer.
uint32_t X11HeldButtons(SDL_Window* window);

}  // namespace platform::sdl
