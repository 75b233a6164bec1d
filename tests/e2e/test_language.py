"""The real program in English: started with LANG=C.UTF-8 LANGUAGE=en it reads its
catalogue beside the executable, so the button column and the level line differ from
a start with the original texts, and the pause picture on the board is the English
one, pixel for pixel as the program stretches it. The original start shows the
original pause picture the same way, and so does a copy of the program with no
catalogue beside it, started in English: it looks exactly like the original. The
screenshots of the windows and the pauses are kept."""
import os
import shutil
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2eargs  # noqa: E402
import kelvaro_window as kw  # noqa: E402
from xharness import XSession, expect  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
BUTTONS = (664, 104, 744, 497)  # the six buttons' column, in the window
LEVEL_LINE = (4, 32, 174, 52)
PAUSE = (224, 168, 192, 144)  # where the pause picture is stretched to on the board


def stretched(picture, w, h):
    """The program's nearest-neighbour stretch: destination i samples (2i + 1) * src / (2 * dst)."""
    src = Image.open(os.path.join(ASSETS, picture)).convert("RGB")
    out = Image.new("RGB", (w, h))
    for j in range(h):
        for i in range(w):
            out.putpixel((i, j), src.getpixel(((2 * i + 1) * src.width // (2 * w),
                                               (2 * j + 1) * src.height // (2 * h))))
    return out.tobytes()


def run(s, program, language, picture, name=None):
    env = {"SDL_AUDIODRIVER": "dummy"}
    if language:
        env.update(LANG="C.UTF-8", LANGUAGE=language)
    proc, wid, _ = kw.start(s, program, env)
    x, y = s.geometry(wid)[:2]
    s.move(5, 5)  # no hover look
    s.activate(wid)
    name = name or language or "original"
    shot = s.screenshot(name=f"window-{name}.png")
    crops = [shot.crop((x + a, y + b, x + c, y + d)).tobytes() for a, b, c, d in (BUTTONS, LEVEL_LINE)]
    bx, by = x + kw.BOARD[0] + PAUSE[0], y + kw.BOARD[1] + PAUSE[1]
    region = (bx, by, bx + PAUSE[2], by + PAUSE[3])
    want = stretched(picture, PAUSE[2], PAUSE[3])
    s.key("p")
    shot = s.shot_until(lambda sh: sh.crop(region).tobytes() == want, name=f"paused-{name}.png")
    expect(shot.crop(region).tobytes() == want, f"paused, the board shows {picture}")
    proc.terminate()
    proc.wait(timeout=10)
    return crops


def main():
    args = e2eargs.parse()
    with XSession(out=args.out) as s:
        original = run(s, args.program, None, "pause.png")
        english = run(s, args.program, "en", "lang/en/pause.png")
        # The same program and help page in a folder without locale/: English without its catalogue.
        bare = os.path.join(s.tmp, "bare")
        os.makedirs(os.path.join(bare, "lang", "en"))
        shutil.copy(args.program, bare)
        folder = os.path.dirname(os.path.abspath(args.program))
        for page in ("help.html", "lang/en/help.html"):
            shutil.copy(os.path.join(folder, page), os.path.join(bare, page))
        uncatalogued = run(s, os.path.join(bare, os.path.basename(args.program)), "en", "pause.png",
                           name="en-without-catalogue")
    expect(english[0] != original[0], "the button captions differ from the original texts")
    expect(english[1] != original[1], "the level line differs from the original texts")
    expect(uncatalogued == original, "without its catalogue the program shows its own texts")


if __name__ == "__main__":
    main()
