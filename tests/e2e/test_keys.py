"""The real program from the keyboard alone: with the pointer away from the window,
xdotool keys show the board cursor, move it to two linkable tiles and press them
with Space; both vanish. Ctrl+Q then asks to exit, and Y ends the program. The
screenshots of the cursor on a tile, on the selected tile and on the emptied cell
are kept."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2eargs  # noqa: E402
import kelvaro_window as kw  # noqa: E402
from xharness import XSession, expect  # noqa: E402

DARK, BRIGHT = (0, 0, 0), (255, 128, 0)


def framed(shot, x, y, row, col):
    """The cursor's frame on the cell: dark, bright, bright, dark inside the left grid line."""
    cx, cy = kw.cell_origin(x, y, row, col)
    return [shot.getpixel((cx + i, cy + 20))[:3] for i in range(1, 5)] == [DARK, BRIGHT, BRIGHT, DARK]


def white_inside(shot, x, y, row, col):
    cx, cy = kw.cell_origin(x, y, row, col)
    return all(shot.getpixel((cx + i, cy + 20))[:3] == (255, 255, 255) for i in range(5, 36))


def keys_to(frm, to):
    (r0, c0), (r1, c1) = frm, to
    return (["Down"] * (r1 - r0) + ["Up"] * (r0 - r1) + ["Right"] * (c1 - c0) + ["Left"] * (c0 - c1))


def main():
    args = e2eargs.parse()
    with XSession(out=args.out) as s:
        proc, wid, settings = kw.start(s, args.program)
        x, y = s.geometry(wid)[:2]
        s.move(5, 5)  # away from the window: only keys reach it
        s.activate(wid)
        start = s.screenshot()
        pair = kw.find_linkable_pair(start, x, y)
        expect(pair is not None, f"a linkable pair is on the board: {pair}")
        a, b = pair

        s.key("Right")  # shows the cursor on the top-left tile without moving it
        s.shot_until(lambda shot: framed(shot, x, y, 2, 2), name="cursor-on-tile.png")
        expect(framed(s.last_shot, x, y, 2, 2), "the first arrow key shows the cursor on (2, 2)")

        moves = keys_to((2, 2), a)
        if moves:
            s.key(*moves)
        s.key("space")
        selected = a != (2, 2)  # (2, 2) is already the selection: no highlight
        shot = s.shot_until(lambda shot: framed(shot, x, y, *a) and (
            not selected or kw.face_key(shot, x, y, *a) != kw.face_key(start, x, y, *a)),
            name="cursor-on-selected-tile.png")
        expect(framed(shot, x, y, *a), f"the cursor is on {a}")

        s.key(*keys_to(a, b), "space")
        shot = s.shot_until(lambda shot: kw.mostly_white(shot, x, y, *a) and framed(shot, x, y, *b) and
                            white_inside(shot, x, y, *b), name="cursor-on-empty-cell.png")
        expect(kw.mostly_white(shot, x, y, *a), f"{a} is empty after the keys")
        expect(framed(shot, x, y, *b) and white_inside(shot, x, y, *b),
               f"the cursor stays on the emptied cell {b}, white inside the frame")

        s.key("ctrl+q")
        kw.answer_exit_yes(s, proc, wid, settings, x, y)
    print("e2e.keys: ok")


if __name__ == "__main__":
    main()
