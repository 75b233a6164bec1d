/*
 * Reads the mouse buttons held now straight from the X server for an SDL window and returns them
 * as SDL's mask bits, giving 0 for any window that is not on X11.
 */
#include "platform/sdl/X11Pointer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform::sdl {

uint32_t X11HeldButtons(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY, &x, &y, &mask))
        return 0;  // on another screen: nothing of ours is pressed
    uint32_t held = 0;
    // X numbers the middle button 2 and the right one 3, hence the crossed order.
    if (mask & Button1Mask) held |= SDL_BUTTON_LMASK;
    if (mask & Button2Mask) held |= SDL_BUTTON_MMASK;
    if (mask & Button3Mask) held |= SDL_BUTTON_RMASK;
    return held;
}

}  // namespace platform::sdl
