/* The yardstick for Kelvaro's start and memory: the least an SDL2 program does
 * to show a window like ours. It opens a borderless window of the game's size
 * times KELVARO_SCALE (1 when unset), fills it, presents it once through the
 * window surface, and then waits for the end (SIGTERM or a close) without
 * drawing again.
 *
 * With KELVARO_REPORT_FIRST_FRAME set it writes, once the frame is presented,
 *   first-frame monotonic=<s> cpu=<s>
 * to stderr, as the game does, so both are timed the same way. */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kWidth = 759, kHeight = 569 };

static double Seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    const char* scaleText = getenv("KELVARO_SCALE");
    int s = scaleText ? atoi(scaleText) : 1;
    if (s < 1 || s > 4) s = 1;

    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * s,
                                          kHeight * s, SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
    if (!surface) {
        fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0xF0, 0xF0, 0xF0));
    SDL_UpdateWindowSurface(window);
    if (getenv("KELVARO_REPORT_FIRST_FRAME")) {
        fprintf(stderr, "first-frame monotonic=%.6f cpu=%.6f\n", Seconds(CLOCK_MONOTONIC),
                Seconds(CLOCK_PROCESS_CPUTIME_ID));
        fflush(stderr);
    }

    SDL_Event ev;
    while (SDL_WaitEvent(&ev) && ev.type != SDL_QUIT) {
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
