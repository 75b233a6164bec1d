"""Picture-store artwork: time bar, pause picture and banners in each language, link segments."""
import os

from PIL import Image, ImageDraw, ImageFilter

from art.common import LINK_RGB, draw_centered_text, save_png, text_size, vertical_gradient
from art.languages import LANGUAGES

TIMEBAR_SIZE = (450, 10)
PAUSE_SIZE = (195, 146)
BANNER_SIZE = (362, 42)
LINK_SIZES = [(10, 25), (25, 10), (10, 40), (40, 10)]
S = 4


def make_timebar():
    # glossy red: a bright band near the top, deep red below; identical in every column
    stops = [(0.0, (255, 150, 140)), (0.25, (240, 60, 50)), (0.55, (205, 20, 20)),
             (1.0, (140, 0, 0))]
    return vertical_gradient(TIMEBAR_SIZE[0], TIMEBAR_SIZE[1], stops)


# The pause picture's lines, in pixels of the finished picture: the centres of the title and
# of the action line (arrow, gap, words), and the room for the words: the 187-pixel panel less
# a margin on each side. The banners' words keep 20 pixels from the ends.
PAUSE_TITLE_Y = 64
PAUSE_ACTION_Y = 112
PAUSE_ARROW = 11
PAUSE_ARROW_GAP = 11.5
PAUSE_ACTION_DX = -2.25  # the action line sits a little left of the title, as first drawn
PAUSE_MARGIN = 10
PAUSE_TITLE_W = 187 - 2 * PAUSE_MARGIN
PAUSE_TEXT_W = PAUSE_TITLE_W - PAUSE_ARROW - PAUSE_ARROW_GAP
BANNER_TEXT_W = BANNER_SIZE[0] - 2 * 20
BANNER_TEXT_H = BANNER_SIZE[1] - 4


def _fitted(lettering, width, height=None, draw=None):
    """The font, outline and spacing (supersampled) at the largest size up to the lettering's
    own at which its words, outline and spacing included, fit width x height."""
    draw = draw or ImageDraw.Draw(Image.new("L", (1, 1)))
    for size in range(lettering.size, 5, -1):
        scale = size / lettering.size
        font = lettering.font(size * S)
        stroke = int(lettering.stroke * scale * S)
        spacing = lettering.spacing * scale * S
        w, h, _, _ = text_size(draw, lettering.words, font, stroke)
        if spacing:
            w = sum(draw.textlength(ch, font=font) for ch in lettering.words) \
                + spacing * (len(lettering.words) - 1) + 2 * stroke
        if w <= width * S and (height is None or h <= height * S):
            return font, stroke, spacing
    raise ValueError("%r does not fit %s x %s" % (lettering.words, width, height))


def make_pause(lettering):
    title, action = lettering
    w, h = PAUSE_SIZE
    big = Image.new("RGB", (w * S, h * S), (255, 255, 255))
    panel = vertical_gradient(w * S - 8 * S, h * S - 8 * S,
                              [(0.0, (234, 244, 255)), (1.0, (196, 220, 250))])
    shadow = Image.new("L", big.size, 0)
    ImageDraw.Draw(shadow).rounded_rectangle((6 * S, 6 * S, w * S - 1, h * S - 1),
                                             radius=16 * S, fill=90)
    shadow = shadow.filter(ImageFilter.GaussianBlur(2 * S))
    big.paste((150, 160, 180), (0, 0), shadow)
    mask = Image.new("L", panel.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, panel.width - 1, panel.height - 1),
                                           radius=14 * S, fill=255)
    big.paste(panel, (2 * S, 2 * S), mask)
    draw = ImageDraw.Draw(big)
    draw.rounded_rectangle((2 * S, 2 * S, 2 * S + panel.width - 1, 2 * S + panel.height - 1),
                           radius=14 * S, outline=(70, 110, 190), width=2 * S)
    # pause symbol, the two lines of text, then a small play arrow before the second line
    cx = w * S // 2 - 2 * S
    for dx in (-9, 3):
        draw.rounded_rectangle((cx + dx * S, 14 * S, cx + (dx + 6) * S, 34 * S),
                               radius=2 * S, fill=(60, 100, 180))
    font, stroke, _ = _fitted(title, PAUSE_TITLE_W, draw=draw)
    draw_centered_text(draw, (cx, PAUSE_TITLE_Y * S), title.words, font, (200, 30, 30),
                       stroke=stroke, stroke_fill=(200, 30, 30))
    draw.line((24 * S, 88 * S, w * S - 30 * S, 88 * S), fill=(140, 170, 220), width=S)
    font, stroke, _ = _fitted(action, PAUSE_TEXT_W, draw=draw)
    text_w = text_size(draw, action.words, font, stroke)[0]
    tx = cx + PAUSE_ACTION_DX * S - ((PAUSE_ARROW + PAUSE_ARROW_GAP) * S + text_w) / 2
    ty = PAUSE_ACTION_Y * S
    draw_centered_text(draw, (tx + (PAUSE_ARROW + PAUSE_ARROW_GAP) * S + text_w / 2, ty),
                       action.words, font, (30, 60, 140), stroke=stroke, stroke_fill=(30, 60, 140))
    draw.polygon([(tx, ty - 7 * S), (tx + PAUSE_ARROW * S, ty), (tx, ty + 7 * S)],
                 fill=(40, 150, 70))
    return big.resize(PAUSE_SIZE, Image.LANCZOS)


def make_banner(lettering):
    w, h = BANNER_SIZE
    font, stroke, spacing = _fitted(lettering, BANNER_TEXT_W, BANNER_TEXT_H)
    big = Image.new("RGB", (w * S, h * S), (255, 255, 255))
    centre = (w * S // 2, h * S // 2)
    layer = Image.new("L", big.size, 0)
    ldraw = ImageDraw.Draw(layer)
    if spacing:
        _spaced_text(ldraw, centre, lettering.words, font, spacing, stroke)
    else:
        draw_centered_text(ldraw, centre, lettering.words, font, 255, stroke=stroke,
                           stroke_fill=255)
    layer = _centre_ink(layer)
    shadow = layer.filter(ImageFilter.GaussianBlur(3 * S)).point(lambda a: a * 70 // 255)
    big.paste((120, 0, 0), (2 * S, 2 * S), shadow)
    red = vertical_gradient(w * S, h * S, [(0.2, (240, 40, 30)), (0.8, (170, 0, 0))])
    big.paste(red, (0, 0), layer)
    return big.resize(BANNER_SIZE, Image.LANCZOS)


def _centre_ink(layer):
    """Moves the lettering so its ink, not its advance widths, sits in the middle."""
    left, top, right, bottom = layer.getbbox()
    moved = Image.new("L", layer.size, 0)
    moved.paste(layer.crop((left, top, right, bottom)),
                ((layer.width - (right - left)) // 2, (layer.height - (bottom - top)) // 2))
    return moved


def _spaced_text(draw, centre, text, font, spacing, stroke):
    widths = [draw.textlength(ch, font=font) for ch in text]
    total = sum(widths) + spacing * (len(text) - 1)
    box = draw.textbbox((0, 0), text, font=font, stroke_width=stroke)
    y = centre[1] - (box[3] + box[1]) / 2
    x = centre[0] - total / 2
    for ch, cw in zip(text, widths):
        draw.text((x, y), ch, font=font, fill=255, stroke_width=stroke, stroke_fill=255)
        x += cw + spacing


def make_keyed():
    """A 32x32 bitmap on a magenta key colour (its top-left pixel): a green leaf with a dark vein."""
    img = Image.new("RGB", (32, 32), (255, 0, 255))
    d = ImageDraw.Draw(img)
    d.polygon([(4, 27), (6, 12), (14, 5), (27, 4), (26, 17), (19, 25), (8, 28)], fill=(60, 170, 60),
              outline=(20, 90, 30))
    d.line([(5, 27), (22, 9)], fill=(20, 90, 30), width=2)
    d.ellipse([(20, 19), (28, 27)], fill=(250, 200, 40), outline=(150, 100, 0))
    return img


def write_pictures(out_dir):
    save_png(make_keyed(), os.path.join(out_dir, "keyed.png"))
    save_png(make_timebar(), os.path.join(out_dir, "timebar.png"))
    for language in LANGUAGES.values():
        folder = os.path.join(out_dir, language["folder"])
        save_png(make_pause(language["pause"]), os.path.join(folder, "pause.png"))
        save_png(make_banner(language["gameover"]), os.path.join(folder, "gameover.png"))
        save_png(make_banner(language["win"]), os.path.join(folder, "win.png"))
    for i, size in enumerate(LINK_SIZES):
        save_png(Image.new("RGB", size, LINK_RGB), os.path.join(out_dir, "link%d.png" % i))
