"""The languages the artwork is drawn in: where each one's files go and the words in its pictures."""
from collections import namedtuple

from art.common import cjk_font, sans, sans_bold

# The words, the font (a function of the size in pixels), the largest size, an outline that
# thickens thin strokes and the space between letters; sizes in pixels of the finished picture.
# A picture shrinks the size until the words fit it with its margins.
Lettering = namedtuple("Lettering", "words font size stroke spacing", defaults=(0, 0))

# Language -> its folder under the assets folder and the lettering of each picture: the pause
# picture (title line, action line) and the two banners. The original Chinese pictures lie in
# the assets folder itself; a further language is one more entry here (and a help page text).
LANGUAGES = {
    "zh": {
        "folder": "",
        "pause": (Lettering("游戏暂停", cjk_font, 32, 1), Lettering("点击开始", cjk_font, 21, 0.5)),
        "win": Lettering("恭喜过关！", cjk_font, 34, 1.5, 8),
        "gameover": Lettering("GAME OVER", sans_bold, 32, 0, 6),
    },
    "en": {
        "folder": "lang/en",
        "pause": (Lettering("Paused", sans_bold, 30), Lettering("Click to resume", sans, 18)),
        "win": Lettering("Level cleared!", sans_bold, 30, 0, 2),
        # The original already says GAME OVER in Latin capitals, which is plain English.
        "gameover": Lettering("GAME OVER", sans_bold, 32, 0, 6),
    },
}

