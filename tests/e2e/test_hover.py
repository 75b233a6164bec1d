"""Hover looks follow the pointer in a real X server, where xdotool's moves are
the only input: the pointer goes in small steps, as a hand does, over the game's
buttons and the board, onto the title-bar images and in one jump from them onto
the board, then over a few buttons of the gallery. After each stop exactly the
control under the pointer shows its hover look, and keeps it while the pointer rests."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2eargs  # noqa: E402
import kelvaro_window as kw  # noqa: E402
from test_gallery import TITLE as GALLERY_TITLE, read_layout  # noqa: E402
from xharness import XSession, expect  # noqa: E402

# Places in the game window (left, top, width, height).
GAME = {
    "重新载入": (664, 104, 80, 33), "暂停": (664, 176, 80, 33), "求助": (664, 248, 80, 33),
    "关于": (664, 320, 80, 33), "官方网站": (664, 392, 80, 33), "退出": (664, 464, 80, 33),
    "Immin": (717, 5, 17, 16), "Imclose": (738, 5, 17, 16),
}
BOARD_X = 600  # a column of the board left of the buttons
STEP = 6       # pixels per step of the hand
REST = 0.15    # three hover-timer intervals: a look that should end has ended


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


class Hand:
    """Moves the pointer in small steps and checks the hover looks at each stop.
    places: name -> rectangle in window pixels; (ox, oy): the window's corner."""

    def __init__(self, session, places, ox, oy):
        self.s, self.places, self.ox, self.oy = session, places, ox, oy
        self.at = None
        self.normal = self.looks(self.s.screenshot())

    def looks(self, shot):
        return {name: shot.crop((self.ox + x, self.oy + y, self.ox + x + w, self.oy + y + h)).tobytes()
                for name, (x, y, w, h) in self.places.items()}

    def hovering(self, shot):
        now = self.looks(shot)
        return {name for name in self.places if now[name] != self.normal[name]}

    def go(self, x, y, jump=False):
        """To (x, y) in window pixels: in steps of STEP pixels, or in one jump."""
        tx, ty = self.ox + x, self.oy + y
        fx, fy = self.s.pointer()
        n = 1 if jump else max(1, max(abs(tx - fx), abs(ty - fy)) // STEP)
        for i in range(1, n + 1):
            self.s.xdotool("mousemove", fx + (tx - fx) * i // n, fy + (ty - fy) * i // n)
            time.sleep(0.004)
        self.at = (x, y)

    def stop(self, expected, where):
        """Waits for the looks to settle on `expected` (a set of names), then checks
        they stay so while the pointer rests."""
        want = set(expected)
        seen = self.hovering(self.s.shot_until(lambda shot: self.hovering(shot) == want, timeout=3))
        if seen == want:
            time.sleep(REST)
            seen = self.hovering(self.s.screenshot())
        expect(seen == want, f"at {where} {self.at} the hover look is on {sorted(want) or 'nothing'} "
                             f"(seen on {sorted(seen) or 'nothing'})")


def game(s, program):
    s.move(s.width - 1, s.height - 1)  # away from where the window opens
    proc, wid, _ = kw.start(s, program)
    x, y, _, _ = s.geometry(wid)
    hand = Hand(s, GAME, x, y)
    expect(len(set(hand.normal.values())) == len(GAME), "each control's place shows its own picture")

    # The route of the report: onto 重新载入, then over the board to 关于, 退出 and 暂停.
    hand.go(BOARD_X, 120)
    hand.stop([], "the board")
    for name in ("重新载入", "关于", "退出", "暂停"):
        cx, cy = centre(GAME[name])
        hand.go(BOARD_X, hand.at[1])
        hand.stop([], "the board")
        hand.go(BOARD_X, cy)
        hand.go(cx, cy)
        hand.stop([name], name)
    # Straight up from 暂停 over the panel between the buttons to 重新载入.
    hand.go(704, 156)
    hand.stop([], "the panel between two buttons")
    hand.go(*centre(GAME["重新载入"]))
    hand.stop(["重新载入"], "重新载入")

    # The title-bar images, each left in one jump onto the board.
    for name in ("Immin", "Imclose"):
        hand.go(*centre(GAME[name]))
        hand.stop([name], name)
        hand.go(BOARD_X, 300, jump=True)
        hand.stop([], f"the board after a jump from {name}")
    s.screenshot("game.png")

    # Out of the window and back: nothing stays lit outside, the button lights again inside.
    hand.go(*centre(GAME["退出"]))
    hand.stop(["退出"], "退出")
    hand.go(GAME["退出"][0] + 40, 569 + 40)
    hand.stop([], "below the window")
    proc.terminate()
    proc.wait(timeout=10)


def gallery(s, program):
    rect = read_layout()
    names = ("G20", "G21", "G22", "G52")
    home = os.path.join(s.tmp, "gallery-home")
    os.makedirs(home)
    s.move(s.width - 1, s.height - 1)
    s.spawn([program], env={"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                            "XDG_RUNTIME_DIR": s.tmp})
    wid = s.find_window(GALLERY_TITLE)
    s.shown(wid)
    x, y, _, _ = s.geometry(wid)
    hand = Hand(s, {n: rect(n) for n in names}, x, y)
    g20, g21 = rect("G20"), rect("G21")
    hand.go(g20[0] - 20, centre(g20)[1])  # the row's label
    hand.stop([], "the label of the row")
    for name in ("G20", "G21", "G22"):
        hand.go(*centre(rect(name)))
        hand.stop([name], name)
        if name == "G20":
            hand.go((g20[0] + g20[2] + g21[0]) // 2, centre(g20)[1])
            hand.stop([], "the gap between G20 and G21")
    hand.go(*centre(rect("G52")))
    hand.stop(["G52"], "G52, three rows below")
    s.screenshot("gallery.png")


def main():
    args = e2eargs.parse()
    with XSession(out=args.out) as s:
        game(s, args.program)
        gallery(s, args.buttons)
    print("e2e hover: ok")


if __name__ == "__main__":
    main()
