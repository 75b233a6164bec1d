"""help.html: how to play, one self-contained UTF-8 page per language, all from one outline."""
import os

from art.languages import LANGUAGES

# (level, clock unit in seconds, help moves)
LEVELS = [(1, "2.5", 10), (2, "2", 9), (3, "1.75", 8), (4, "1.5", 7), (5, "1.25", 6),
          (6, "1", 5), (7, "0.75", 4), (8, "0.5", 3), (9, "0.4", 2), (10, "0.3", 1),
          (11, "0.2", 0), (12, "0.1", 0)]

STYLE = """
body { margin: 0; background: #eef5ea; color: #223; font: 15px/1.6 "DejaVu Sans", "Noto Sans CJK SC", "AR PL UMing CN", sans-serif; }
header { background: linear-gradient(#4d8ff0, #1e5fd0); color: #fff; padding: 18px 32px; }
header h1 { margin: 0; font-size: 26px; }
header p { margin: 4px 0 0; opacity: .9; }
main { max-width: 860px; margin: 0 auto; padding: 8px 24px 32px; }
section { background: #fff; border: 1px solid #b9d6ad; border-radius: 10px; margin: 20px 0; padding: 6px 24px 16px; box-shadow: 0 2px 6px rgba(40,90,40,.12); }
h2 { color: #2f7a2f; border-bottom: 2px solid #cfe6c4; padding-bottom: 4px; }
h3 { color: #1e5fd0; margin-bottom: 4px; }
table { border-collapse: collapse; margin: 8px 0; }
th, td { border: 1px solid #cfe6c4; padding: 3px 12px; text-align: center; }
th { background: #e6f2df; }
kbd { background: #f4f4f4; border: 1px solid #bbb; border-radius: 4px; padding: 0 5px; font-size: 13px; }
.key { color: #c0392b; font-weight: bold; }
"""

# Every page tells the same things in this order: (topic, the table that follows its text).
OUTLINE = [("rules", None), ("clock", None), ("levels", "levels"), ("hints", None),
           ("reshuffle", None), ("pause", None), ("buttons", "buttons"), ("keys", "keys"),
           ("drag", None)]

# What each text says. {restart} and the like stand for the game's captions, cited in the
# language the game shows (see CAPTIONS); {space} is the space bar's name.
TEXTS = {
    "zh": {
        "lang": "zh-CN",
        "help": "帮助",
        "tagline": "动物图块配对游戏",
        "heading": "游戏说明",
        "rules": ("玩法", """<p>棋盘上有 10 行 14 列共 140 张动物牌，25 种图案。依次点击两张<span class="key">相同</span>的牌，
如果它们能用一条折线连起来，两张牌就会消去。连线只能横竖走，只能经过空格（包括棋盘外圈的一圈空位），
并且<span class="key">最多拐两个弯</span>。消去时会显示一条紫色连线。消去全部 70 对即过关。</p>"""),
        "clock": ("时间", """<p>每一盘有 150 个时间单位，棋盘上方的红色时间条显示剩余时间。每消去一对牌加回一个单位（最多 150）。
时间用完则本盘结束，显示 GAME OVER，等级不变；点击{again}或点击棋盘重新开始。</p>"""),
        "levels": ("十二关", """<p>每过一关等级加一，最高第 12 关，棋盘左上方的{level}显示当前等级。
等级越高，时间走得越快，求助次数越少：</p>"""),
        "hints": ("求助", """<p>点击{hint}按钮，程序会自动找到第一对能连起来的牌并消去。按钮上的数字是本盘剩余的求助次数。</p>"""),
        "reshuffle": ("重新洗牌", """<p>当棋盘上再也没有能连起来的牌时，程序会自动把剩下的牌重新打乱。</p>"""),
        "pause": ("暂停", """<p>点击{pause}隐藏棋盘并停止计时；再点击{resume}或点击棋盘继续。{restart}在当前等级重新发一盘牌。</p>"""),
        "buttons": ("按钮", """<p>右侧一列按钮，从上到下：</p>"""),
        "keys": ("按键", """<p>不用鼠标也能玩完整个游戏：</p>"""),
        "drag": (None, """<p>按住标题栏可以拖动窗口。</p>"""),
        "level_head": ("关", "每个时间单位（秒）", "求助次数"),
        "button_head": ("按钮", "作用"),
        "key_head": ("按键", "作用"),
        "space": "空格",
        "do": {
            "restart": "在当前等级重新发一盘牌（先询问）",
            "pause_resume": "暂停：隐藏棋盘，停止计时；暂停时按钮变为{resume}，点击它继续",
            "hint_n": "求助一次，n 是本盘剩余的求助次数",
            "about": "关于本游戏的简短说明",
            "website": "在浏览器中打开本游戏的网站",
            "exit": "退出游戏（先询问）",
            "next": "过关后出现在右侧上方：点击它或棋盘开始下一关",
        },
        "keys_do": ["在棋盘（第一站）和右侧按钮之间移动",
                    "移动棋盘上的光标框，Home / End 到本行第一列 / 最后一列。第一次按方向键时光标框出现在左上角的牌上；"
                    "在按钮上按方向键回到棋盘；移动鼠标会隐藏光标框，直到再按方向键",
                    "按下光标框里的牌，和鼠标点击一样；一盘结束后发下一盘",
                    "暂停 / 继续", "求助", "重新载入（先询问）", "退出（先询问）",
                    "本次运行关闭 / 打开声音；关闭时“第”字左边显示一个打叉的喇叭",
                    "打开本说明"],
    },
    "en": {
        "lang": "en",
        "help": "Help",
        "tagline": "animal tile matching game",
        "heading": "How to play",
        "rules": ("The rules", """<p>The board holds 140 animal tiles in 10 rows and 14 columns, 25 different faces. Click two tiles that
show the <span class="key">same</span> animal. If they can be joined by a line that runs only
horizontally and vertically through empty cells (the empty ring around the board counts) and makes
<span class="key">at most two turns</span>, both tiles disappear and the violet line shows the way.
Remove all 70 pairs to clear the level.</p>"""),
        "clock": ("The clock", """<p>Each board starts with 150 time units, shown by the red bar above the board. Every removed pair gives
one unit back (up to 150). When the time runs out the board ends with GAME OVER and you stay on the same
level; click {again} or the board to play again.</p>"""),
        "levels": ("Twelve levels", """<p>Clearing a board takes you up one level, to at most level 12; {level} at the top left
of the board shows where you are. The higher the level, the faster the clock runs and the fewer help
moves you get:</p>"""),
        "hints": ("Help moves", """<p>The {hint} button removes the first pair that can be linked for you. The number on the
button is how many help moves this board has left.</p>"""),
        "reshuffle": ("Reshuffle", """<p>When no pair on the board can be linked any more, the remaining tiles are shuffled automatically.</p>"""),
        "pause": ("Pause", """<p>{pause} hides the board and stops the clock; click {resume} or the board
to go on. {restart} deals a new board at the current level.</p>"""),
        "buttons": ("The buttons", """<p>The column of buttons on the right, from top to bottom:</p>"""),
        "keys": ("Keys", """<p>The whole game can be played from the keyboard:</p>"""),
        "drag": (None, """<p>Drag the title bar to move the window.</p>"""),
        "level_head": ("Level", "Seconds per time unit", "Help moves"),
        "button_head": ("Button", "What it does"),
        "key_head": ("Keys", "What they do"),
        "space": "Space",
        "do": {
            "restart": "deals a new board at the current level (asks first)",
            "pause_resume": "hides the board and stops the clock; while paused the button reads "
                            "{resume}: click it to go on",
            "hint_n": "a help move; n is how many this board has left",
            "about": "a few words about the game and where to read more",
            "website": "opens the game's website in your browser",
            "exit": "ends the game (asks first)",
            "next": "appears at the top right when a board is cleared: click it or the board to play "
                    "the next level",
        },
        "keys_do": ["move between the board (the first stop) and the buttons",
                    "move the board cursor one cell, Home / End to the first / last column of the row. The first "
                    "arrow key shows it on the top-left tile; on a button, an arrow key goes back to the board; "
                    "moving the mouse hides it until the next arrow key",
                    "press the tile in the cursor, as a click would; after a board has ended, deal the next one",
                    "pause / resume", "help move", "restart the level (asks first)", "exit (asks first)",
                    "sound off / on for this run; a crossed-out loudspeaker left of the level shows while it is off",
                    "open this page"],
    },
}

# The game's captions in each language it shows; n stands for a number.
CAPTIONS = {
    "zh": {"restart": "重新载入", "pause": "暂停", "resume": "开始", "pause_resume": "暂停 / 开始", "hint": "求助", "hint_n": "求助 n", "about": "关于",
           "website": "官方网站", "exit": "退出", "level": "第 n 关", "next": "&gt; 下一关",
           "again": "继续游戏"},
    "en": {"restart": "Restart", "pause": "Pause", "resume": "Resume", "pause_resume": "Pause / Resume", "hint": "Hint", "hint_n": "Hint n", "about": "About",
           "website": "Website", "exit": "Exit", "level": "Level n", "next": "&gt; Next level",
           "again": "Continue"},
}

BUTTONS = ["restart", "pause_resume", "hint_n", "about", "website", "exit", "next"]

KEYS = ["<kbd>Tab</kbd> / <kbd>Shift</kbd>+<kbd>Tab</kbd>",
        "<kbd>&larr;</kbd> <kbd>&uarr;</kbd> <kbd>&rarr;</kbd> <kbd>&darr;</kbd> <kbd>Home</kbd> <kbd>End</kbd>",
        "<kbd>{space}</kbd> <kbd>Enter</kbd>",
        "<kbd>P</kbd> <kbd>Pause</kbd>", "<kbd>H</kbd>", "<kbd>F2</kbd> <kbd>Ctrl</kbd>+<kbd>N</kbd>",
        "<kbd>Ctrl</kbd>+<kbd>Q</kbd>", "<kbd>M</kbd>", "<kbd>F1</kbd>"]

# Each language's page: its sections as (language of the text, language of the captions it
# cites). The Chinese page explains the Chinese game in English too, for readers of English
# who run it with the original texts.
PAGES = {"zh": [("zh", "zh"), ("en", "zh")], "en": [("en", "en")]}


def _gloss(text, game, key):
    """The caption's meaning in the text's language, when the game shows another one."""
    if game == text:
        return ""
    return " (%s)" % CAPTIONS[text][key].replace("&gt; ", "").replace(" n", "").lower()


def _cite(text, game, key):
    """A caption as a sentence names it: quoted, and glossed when the game shows another language."""
    quote = "“%s”" if text == "zh" else "&ldquo;%s&rdquo;"
    return quote % CAPTIONS[game][key] + _gloss(text, game, key)


def _table(head, rows):
    """Cells centred, but for a two-column table's second column of explanations."""
    cells = "".join("<tr>%s</tr>" % "".join(
        "<td style=\"text-align: left\">%s</td>" % c if i and len(row) == 2 else "<td>%s</td>" % c
        for i, c in enumerate(row)) for row in rows)
    return "<table><tr>%s</tr>%s</table>" % ("".join("<th>%s</th>" % h for h in head), cells)


def _tables(text, game, cite):
    t = TEXTS[text]
    return {
        "levels": _table(t["level_head"], [("%d" % lv, unit, "%d" % hints) for lv, unit, hints in LEVELS]),
        "buttons": _table(t["button_head"], [(CAPTIONS[game][b] + _gloss(text, game, b),
                                              t["do"][b].format(**cite)) for b in BUTTONS]),
        "keys": _table(t["key_head"], [(k.format(space=t["space"]), what)
                                       for k, what in zip(KEYS, t["keys_do"])]),
    }


def _section(text, game):
    t = TEXTS[text]
    cite = {key: _cite(text, game, key) for key in CAPTIONS[game]}
    tables = _tables(text, game, cite)
    parts = ["\n<section lang=\"%s\">\n<h2>%s</h2>\n" % (t["lang"], t["heading"])]
    for topic, table in OUTLINE:
        heading, body = t[topic]
        if heading:
            parts.append("<h3>%s</h3>\n" % heading)
        parts.append(body.format(**cite) + "\n")
        if table:
            parts.append(tables[table] + "\n")
    parts.append("</section>\n")
    return "".join(parts)


def make_help(language):
    sections = PAGES[language]
    texts = [TEXTS[text] for text, _ in sections]
    title = "Kelvaro " + " / ".join(t["help"] for t in texts)
    tagline = " &middot; ".join(t["tagline"] for t in texts)
    return ("<!DOCTYPE html>\n<html lang=\"%s\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>%s</title>\n<style>%s</style>\n</head>\n<body>\n"
            "<header><h1>Kelvaro</h1><p>%s</p></header>\n<main>%s</main>\n</body>\n</html>\n"
            % (texts[0]["lang"], title, STYLE, tagline,
               "".join(_section(text, game) for text, game in sections)))


def write_help(out_dir):
    for language in PAGES:
        folder = os.path.join(out_dir, LANGUAGES[language]["folder"])
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "help.html"), "w", encoding="utf-8", newline="\n") as f:
            f.write(make_help(language))
