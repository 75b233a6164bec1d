"""Launching the game again while it runs: the second process ends at once with
status 0, and the running window comes to the front, restored, raised and
focused, both when it was minimised and when another window covered it."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2eargs  # noqa: E402
import kelvaro_window as kw  # noqa: E402
from xharness import XSession, expect  # noqa: E402

MINIMISE = (717 + 8, 5 + 8)  # the centre of the minimise image in the window


def root_window_ids(s, prop):
    """The window ids an _NET_* property of the root lists, as xdotool writes them."""
    out = s.xprop("-root", prop)
    return [str(int(w, 16)) for w in out.replace(",", " ").split() if w.startswith("0x")]


def front_state(s, wid):
    """What a test of "in front" reads: viewable, the window manager's state, the
    active window, the keyboard focus and the top of the stacking order."""
    state = s.xprop("-id", wid, "WM_STATE")
    stacking = root_window_ids(s, "_NET_CLIENT_LIST_STACKING")
    return {
        "viewable": s.viewable(wid),
        "normal": "window state: Normal" in state,
        "active": root_window_ids(s, "_NET_ACTIVE_WINDOW") == [wid],
        "focused": s.focused() == wid,
        "on top": bool(stacking) and stacking[-1] == wid,
    }


def launch_again(s, program):
    """Starts a second game with the first one's folders; returns its status and the
    seconds it took to end."""
    started = time.monotonic()
    second = s.spawn([program], env=kw.user_env(s))
    try:
        status = second.wait(5)
    except subprocess.TimeoutExpired:
        raise AssertionError("the second launch is still running after 5 s")
    took = time.monotonic() - started
    err = second.stderr.read()
    print(f"the second launch ended with {status} after {took:.3f} s; it said: {err!r}")
    return status, took


def comes_to_front(s, program, wid, what):
    status, took = launch_again(s, program)
    expect(status == 0, f"{what}: the second launch ends with status 0")
    expect(took < 2, f"{what}: it ends at once ({took:.2f} s)")
    state = s.read_until(lambda: front_state(s, wid), lambda st: all(st.values()), 5)
    for name, ok in state.items():
        expect(ok, f"{what}: the running window is {name}")
    expect(s.window_count(kw.TITLE) == 1, f"{what}: there is still one game window")


def main():
    args = e2eargs.parse()
    with XSession(out=args.out) as s:
        proc, wid, _ = kw.start(s, args.program)
        x, y, w, h = s.geometry(wid)

        s.click(x + MINIMISE[0], y + MINIMISE[1])
        shown = s.read_until(lambda: s.viewable(wid), lambda v: not v, 5)
        expect(not shown, "the minimise image minimises the window")
        comes_to_front(s, args.program, wid, "minimised")
        shot = s.shot_until(lambda sh: sh.getpixel((x + 300, y + 3)) != XSession.ROOT, name="restored.png")
        expect(shot.getpixel((x + 300, y + 3)) != XSession.ROOT, "the restored window paints its title bar")
        expect(s.geometry(wid)[:2] == (x, y), "it comes back where it was")

        cover = s.spawn([args.testform, str(x + 100), str(y + 100)])
        cover_wid = s.find_window("Kelvaro Test Form")
        s.shown(cover_wid)
        s.activate(cover_wid)
        target = (x + 100 + 90, y + 100 + 90)  # inside the test form's red target
        expect(not front_state(s, wid)["focused"], "the covering window has the keyboard")
        expect(s.screenshot().getpixel(target) == (0xFF, 0, 0), "its red target shows over the game")
        comes_to_front(s, args.program, wid, "covered")
        shot = s.shot_until(lambda sh: sh.getpixel(target) != (0xFF, 0, 0), name="uncovered.png")
        expect(shot.getpixel(target) != (0xFF, 0, 0),
               "the game now hides the covering window's red target")

        expect(proc.poll() is None, "the first game still runs")
        cover.terminate()


if __name__ == "__main__":
    main()
