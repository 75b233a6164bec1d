#pragma once
// Presentation that leaves the magnification to the X server: the frame goes
// to the server at 1x (plain XPutImage of the changed rectangles, a strip of
// rows at a time; a shared-memory segment would be a second resident copy of
// the frame and was no faster for the rectangles a game changes) into a
// pixmap, and RENDER draws that
// pixmap into the window scaled s times with nearest filtering. The program
// then holds one 1x frame at every scale instead of a window surface s^2 its
// size. At s = 1 the image goes straight to the window.
#include <SDL.h>

#include <memory>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"

namespace platform::sdl {

class X11ScaledPresenter {
public:
    // A presenter for a frame of width x height shown s times larger in the
    // window; nullptr when the window is not on X11, the server lacks RENDER
    // (s > 1), or its pixels are not 32-bit 0x00RRGGBB.
    static std::unique_ptr<X11ScaledPresenter> Create(SDL_Window* window, int width, int height, int s);
    ~X11ScaledPresenter();
    X11ScaledPresenter(const X11ScaledPresenter&) = delete;
    X11ScaledPresenter& operator=(const X11ScaledPresenter&) = delete;

    // Whether it still serves this window (the same X window) for a frame of this size.
    bool Fits(SDL_Window* window, int width, int height) const;
    // Shows rectangles of the frame (1x, each within the frame).
    void Present(const gfx::Bitmap& frame, const std::vector<gfx::Rect>& rects);

private:
    struct State;
    explicit X11ScaledPresenter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace platform::sdl
