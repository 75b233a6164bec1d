"""The X session every end-to-end test stands on: sessions started side by side get
displays of their own, and the server outlives its clients, so a program started
just after another one ended can always connect."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xharness import XSession, expect, grab_root, xlib  # noqa: E402

CYCLES = 200


def failed_connections(display, cycles):
    """Opens and closes the display `cycles` times, each time as the only client."""
    x = xlib()
    failed = 0
    for _ in range(cycles):
        dpy = x.XOpenDisplay(display.encode())
        if dpy:
            x.XCloseDisplay(dpy)
        else:
            failed += 1
    return failed


def main():
    # No window manager: then nothing else holds a connection between two clients.
    with XSession(320, 200, window_manager=False) as a, XSession(320, 200, window_manager=False) as b:
        expect(a.display != b.display, f"two sessions at once have displays of their own: {a.display}, {b.display}")
        for s in (a, b):
            failed = failed_connections(s.display, CYCLES)
            expect(failed == 0, f"{s.display}: {CYCLES} connections in a row, each the only client: {failed} refused")
            pixel = grab_root(s.display, s.width, s.height).getpixel((160, 100))
            expect(pixel == XSession.ROOT, f"{s.display}: the root keeps its colour after xsetroot ended: {pixel}")


if __name__ == "__main__":
    main()
