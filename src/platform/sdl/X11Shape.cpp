/*
 * Sets an X11 window's visible and clickable area to a region's rectangles through the SHAPE
 * extension, and gives the reason as text when it cannot.
 */
#include "platform/sdl/X11Shape.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <vector>

#include "platform/sdl/X11ErrorTrap.h"

namespace platform::sdl {

namespace {

bool WmInfo(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

// Gives 0 when the window is null or not on X11.
unsigned long X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    return WmInfo(window, info) ? info.info.x11.window : 0;
}

bool ApplyX11Shape(SDL_Window* window, const gfx::Region& shape, std::string* why) {
    SDL_SysWMinfo info;
    // Every failure path writes *why, so callers must pass a non-null pointer.
    if (!WmInfo(window, info)) {
        *why = "the window has no X11 handle";
        return false;
    }
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
    int eventBase = 0, errorBase = 0;
    if (!XShapeQueryExtension(display, &eventBase, &errorBase)) {
        *why = "the X server has no SHAPE extension";
        return false;
    }

    // X rectangles have 16-bit fields, so the region's coordinates and sizes must fit in them.
    std::vector<XRectangle> rects;
    for (const gfx::Rect& r : shape.Rects())
        rects.push_back({static_cast<short>(r.left), static_cast<short>(r.top),
                         static_cast<unsigned short>(r.Width()), static_cast<unsigned short>(r.Height())});

    // A bad window or request must not end the program through Xlib's default handler.
    const bool taken = WithoutXErrors(display, [&] {
        // The same rectangles replace both the bounding and the input shape, so pointer input
        // outside the drawn area is not taken by this window.
        for (int kind : {ShapeBounding, ShapeInput})
            XShapeCombineRectangles(display, xwindow, kind, 0, 0, rects.data(), static_cast<int>(rects.size()),
                                    ShapeSet, Unsorted);
    });
    if (!taken) *why = "the X server refused the shape";
    return taken;
}

}  // namespace platform::sdl
