/* Preloaded into the real program to make one start-up step fail, as a broken
 * display would: KELVARO_FAULT=window, surface or outline. "surface" refuses
 * every way a frame reaches the window: SDL's window surface and the X images
 * the program sends its frames in. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

typedef struct SDL_Window SDL_Window;
typedef struct SDL_Surface SDL_Surface;
int SDL_SetError(const char* fmt, ...);

/* Reads KELVARO_FAULT again on every call, so a test can change it between calls; nonzero only
   when it is set and equals the asked name exactly. */
static int Faulty(const char* what) {
    const char* fault = getenv("KELVARO_FAULT");
    return fault && strcmp(fault, what) == 0;
}

/* On "window", fails the way SDL reports it, setting SDL's error text and returning NULL without
   ever reaching the real function; otherwise the call goes through unchanged. */
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, unsigned flags) {
    if (Faulty("window")) {
        SDL_SetError("no window for this test");
        return NULL;
    }
    /* RTLD_NEXT finds the next definition after this preloaded object, which is the library's own;
       it is looked up on each call, none is cached. */
    SDL_Window* (*real)(const char*, int, int, int, int, unsigned) = dlsym(RTLD_NEXT, "SDL_CreateWindow");
    return real(title, x, y, w, h, flags);
}

SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    if (Faulty("surface")) {
        SDL_SetError("no surface for this test");
        return NULL;
    }
    SDL_Surface* (*real)(SDL_Window*) = dlsym(RTLD_NEXT, "SDL_GetWindowSurface");
    return real(window);
}

/* Opaque: the wrappers only pass the pointer on. */
typedef struct _XImage XImage;

/* The shared-memory image route; returning NULL here sets no SDL error. */
XImage* XShmCreateImage(void* display, void* visual, unsigned depth, int format, char* data, void* shminfo,
                        unsigned width, unsigned height) {
    if (Faulty("surface")) return NULL;
    XImage* (*real)(void*, void*, unsigned, int, char*, void*, unsigned, unsigned) = dlsym(RTLD_NEXT, "XShmCreateImage");
    return real(display, visual, depth, format, data, shminfo, width, height);
}

/* The plain image route is refused as well, so neither way of sending a frame to X can succeed
   under "surface". */
XImage* XCreateImage(void* display, void* visual, unsigned depth, int format, int offset, char* data, unsigned width,
                     unsigned height, int pad, int bytesPerLine) {
    if (Faulty("surface")) return NULL;
    XImage* (*real)(void*, void*, unsigned, int, int, char*, unsigned, unsigned, int, int) =
        dlsym(RTLD_NEXT, "XCreateImage");
    return real(display, visual, depth, format, offset, data, width, height, pad, bytesPerLine);
}

/* Returning 0 reports the shape extension as absent, so the "outline" fault makes only this query
   fail. */
int XShapeQueryExtension(void* display, int* eventBase, int* errorBase) {
    if (Faulty("outline")) return 0;
    int (*real)(void*, int*, int*) = dlsym(RTLD_NEXT, "XShapeQueryExtension");
    return real(display, eventBase, errorBase);
}
