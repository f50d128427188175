#!/usr/bin/python3
"""Draws every picture of the calculator: window faces, key faces, the credits picture and the program's icons.

    /usr/bin/python3 tools/draw_art.py            (writes assets/pictures/**.jpg, assets/pictures@2x/**.jpg,
                                                   assets/pictures@4x/**.webp, assets/pictures@6x/**.webp
                                                   and assets/icon/*)

Needs the Debian packages python3-pil, fonts-dejavu-core, fonts-noto-cjk and fonts-urw-base35. The output is
committed, so the normal build never runs this. The same packages give the same bytes on every run.

Shapes are drawn four times larger and averaged down, with their edges on whole pixels, so that key outlines and
signs stay sharp; text is rendered by FreeType at its final pixel size so that its hinting keeps small digits
and characters crisp.

Every picture is drawn four times, the same design at 1, 2, 4 and 6 output pixels to the picture pixel: under
assets/pictures and assets/pictures@2x as JPEG for every system (the 2x set for screens scaled to 150 % and
more), under assets/pictures@4x and assets/pictures@6x as WebP for the page on phones, whose windows are scaled
up on screens of two or three device pixels to the CSS pixel. Sizes and positions below are in the pictures'
own pixels; X turns them into output pixels.
"""

import math
import pathlib
import struct

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
ICON = ASSETS / "icon"

SCALES = (1, 2, 4, 6)  # the sets drawn, in output pixels to one picture pixel
X = 1  # output pixels to one picture pixel, one of SCALES
S = 4  # supersampling factor for shapes, from picture pixels; down() leaves X output pixels for each

DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CJK_SANS_BOLD = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)  # face 2: Simplified Chinese
CJK_SANS_REGULAR = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2)
CJK_SERIF_BOLD = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)
URW = "/usr/share/fonts/opentype/urw-base35/"
WORDMARK_FONT = URW + "URWGothic-Demi.otf"
SERIF_ITALIC = URW + "C059-Italic.otf"
SERIF = URW + "C059-Roman.otf"


def rgb(hex_colour):
    hex_colour = hex_colour.lstrip("#")
    return tuple(int(hex_colour[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def font(face, size):  # size in output pixels
    if isinstance(face, tuple):
        return ImageFont.truetype(face[0], size, index=face[1])
    return ImageFont.truetype(face, size)


def save(image, name):
    """name: the picture's path under its set, without the extension.

    The sets every system holds are baseline JPEGs with full-resolution colour (no chroma subsampling). Quality
    98 keeps the ringing around thin lettering on white within a few levels (at 95 it reached 22, seen as
    speckles around the splash's outlined title); optimised Huffman tables, still baseline, win back most of
    the bytes.

    The sets only the page loads are lossless WebP: the drawn pixels exactly, at these sizes a fifth to a sixth
    of the bytes of JPEG at 98 and about those of lossy WebP at quality 90, whose colour at half resolution
    bleeds red signs into blue by up to 75 levels."""
    folder = ASSETS / ("pictures" if X == 1 else f"pictures@{X}x")
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    if X <= 2:
        image.convert("RGB").save(path.with_suffix(".jpg"), "JPEG", quality=98, subsampling=0, progressive=False,
                                  optimize=True)
    else:
        image.convert("RGB").save(path.with_suffix(".webp"), "WEBP", lossless=True, quality=100, method=6)


# ---------------------------------------------------------------------------------------------------------------
# Painting helpers


def gradient(size, stops):
    """A vertical gradient through (position 0..1, colour) stops."""
    w, h = size
    column = Image.new("RGB", (1, h))
    stops = [(t, rgb(c) if isinstance(c, str) else c) for t, c in stops]
    for y in range(h):
        t = (y + 0.5) / h
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                column.putpixel((0, y), mix(c0, c1, 0 if t1 == t0 else max(0.0, (t - t0) / (t1 - t0))))
                break
        else:
            column.putpixel((0, y), stops[-1][1])
    return column.resize((w, h), Image.NEAREST)


def rounded_mask(size, box, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius=radius, fill=255)
    return mask


def alpha_ramp(size, top, bottom, y0, y1):
    """An L image whose value goes from top to bottom between rows y0 and y1 (0 outside)."""
    w, h = size
    column = Image.new("L", (1, h), 0)
    for y in range(max(0, y0), min(h, y1)):
        t = (y - y0) / max(1, y1 - y0 - 1)
        column.putpixel((0, y), round(top + (bottom - top) * t))
    return column.resize((w, h), Image.NEAREST)


def fill(canvas, colour, mask):
    canvas.paste(Image.new("RGB", canvas.size, colour), (0, 0), mask)


def down(image):
    return image.resize((image.width * X // S, image.height * X // S), Image.BOX)


def text_mask(text, face, size, stroke=0):
    """The glyphs' coverage at final size, cropped to the ink, and the ink box's offset from the pen."""
    f = font(face, size * X)
    stroke *= X
    left, top, right, bottom = f.getbbox(text, stroke_width=stroke)
    mask = Image.new("L", (right - left, bottom - top), 0)
    ImageDraw.Draw(mask).text((-left, -top), text, font=f, fill=255, stroke_width=stroke, stroke_fill=255)
    return mask, (left, top)


def stamp(canvas, mask, pos, colour, opacity=1.0):
    if opacity < 1.0:
        mask = mask.point(lambda v: round(v * opacity))
    layer = Image.new("RGB", mask.size, colour)
    canvas.paste(layer, pos, mask)


# ---------------------------------------------------------------------------------------------------------------
# Key faces

# Each style: the upper part's colour from its top to the split, the lower part's from the split down, the
# bottom edge's colour just inside the outline (None: the lower part runs to the outline), the outline, and
# the strength of the white gloss that fades out down the upper part.
STYLES = {
    "blue": dict(upper=("#6F8BC5", "#6381BD"), lower=("#133A94", "#0A2F86"), edge="#3CA0C4",
                 outline="#0A1838", gloss=0.06),
    "amber": dict(upper=("#8A6F33", "#7D632B"), lower=("#F2CA72", "#EDBF67"), edge="#C35F3B",
                  outline="#FCEBC0", gloss=0.10),
    "green": dict(upper=("#AFE3CF", "#A2DAC4"), lower=("#0A5A31", "#064F29"), edge="#3CC4D0",
                  outline="#03301A", gloss=0.10),
    "dark blue": dict(upper=("#CBD4DF", "#C0CAD7"), lower=("#203058", "#1A284D"), edge="#86B8F0",
                      outline="#0A1228", gloss=0.10),
    "teal": dict(upper=("#36C8C5", "#2BBDBA"), lower=("#058B7D", "#008172"), edge=None,
                 outline="#00473F", gloss=0.10),
    "orange": dict(upper=("#D88314", "#D27A0C"), lower=("#FBAA44", "#FFB24D"), edge=None,
                   outline="#7A4300", gloss=0.10),
}

# What shows in the corners of a face, outside its rounded outline: the box's dark border on the windows' keys.
KEY_CORNER = "#0B0E16"


def split_row(h):
    """The first picture row of a face's lower part, for a face h picture pixels high."""
    return round(h * 0.48)


def face_stops(h, look):
    """The face's colour from top to bottom: the parts meet on a whole picture row, and the bottom edge
    fills the two rows above the outline after a row that blends into it."""
    s = split_row(h) / h
    stops = [(0, look["upper"][0]), (s, look["upper"][1]), (s, look["lower"][0])]
    if look["edge"] is None:
        return stops + [(1, look["lower"][1])]
    return stops + [((h - 4) / h, look["lower"][1]), ((h - 3) / h, look["edge"]), (1, look["edge"])]


def face(size, style, corner):
    """A glossy button exactly filling size; corner is an RGB image (or colour) shown outside the outline."""
    w, h = size
    W, H = w * S, h * S
    look = STYLES[style]
    radius = 3 if h <= 20 else 4
    canvas = corner.resize((W, H), Image.NEAREST) if isinstance(corner, Image.Image) else Image.new("RGB", (W, H), corner)
    fill(canvas, rgb(look["outline"]), rounded_mask((W, H), (0, 0, W - 1, H - 1), radius * S))
    inner = (S, S, W - 1 - S, H - 1 - S)
    inner_mask = rounded_mask((W, H), inner, (radius - 1) * S)
    canvas.paste(gradient((W, H), face_stops(h, look)), (0, 0), inner_mask)
    # Gloss: a white sheen across the upper part, strongest at the top, gone at the split, and a one-pixel
    # rim light along the top and the sides.
    sheen = ImageChops.multiply(inner_mask, alpha_ramp((W, H), round(255 * look["gloss"]), 0, S,
                                                       split_row(h) * S))
    fill(canvas, (255, 255, 255), sheen)
    rim = ImageChops.subtract(inner_mask, rounded_mask((W, H), (2 * S, 2 * S, W - 1 - 2 * S, H - 1), 0))
    fill(canvas, (255, 255, 255), rim.point(lambda v: v * 45 // 100))
    return down(canvas)


# Glyph looks: for the face's upper part and for its lower part, the main colour, a halo one picture pixel
# around it and a shadow one pixel below, each (colour, opacity). Light lettering turns dark over a light
# upper part, where it could not stand out: there it has no halo and a light shadow, pressed into the face.
WHITE = ("#FFFFFF", ("#051338", 0.45), ("#020A20", 0.55))
BLACK = ("#000000", ("#FFF4D8", 0.0), ("#FFF4D8", 0.45))
NO_HALO = ("#FFFFFF", 0.0)
INK = {
    "white": (WHITE, WHITE),
    "red": (("#6E0008", NO_HALO, ("#E0E8FA", 0.35)), ("#FF5545", ("#12001A", 0.55), ("#0C0010", 0.50))),
    "white on green": (("#04421F", NO_HALO, ("#E6FAF0", 0.35)), ("#FFFFFF", ("#01301A", 0.60), ("#011A0E", 0.50))),
    "white on pale": (("#17234A", NO_HALO, ("#F0F4FA", 0.35)), ("#FFFFFF", ("#080F28", 0.60), ("#050A1A", 0.45))),
    "white on teal": (("#003E37", NO_HALO, ("#E0FAF8", 0.35)), ("#FFFFFF", ("#00403A", 0.60), ("#00251F", 0.45))),
    "black": (BLACK, BLACK),
}


def halo(mask):
    """The mask grown by one picture pixel in every direction."""
    padded = Image.new("L", (mask.width + 2 * X, mask.height + 2 * X), 0)
    padded.paste(mask, (X, X))
    return padded.filter(ImageFilter.MaxFilter(2 * X + 1))


def ink_part(canvas, mask, pos, part):
    colour, (halo_colour, halo_opacity), (shadow_colour, shadow_opacity) = part
    x, y = pos
    if halo_opacity:
        stamp(canvas, halo(mask), (x - X, y - X), rgb(halo_colour), halo_opacity)
    stamp(canvas, mask, (x, y + X), rgb(shadow_colour), shadow_opacity)
    stamp(canvas, mask, (x, y), rgb(colour))


def ink(canvas, mask, pos, look):
    """Lettering on a face: above the face's split in the look's upper part, below it in its lower part."""
    upper, lower = INK[look]
    if upper == lower:
        ink_part(canvas, mask, pos, upper)
        return
    above = canvas.copy()
    ink_part(above, mask, pos, upper)
    ink_part(canvas, mask, pos, lower)
    split = split_row(canvas.height // X) * X
    canvas.paste(above.crop((0, 0, canvas.width, split)), (0, 0))


def centred(canvas_size, mask_size, nudge=(0, 0)):
    return ((canvas_size[0] - mask_size[0]) // 2 + nudge[0] * X,
            (canvas_size[1] - mask_size[1] + 1) // 2 + nudge[1] * X)


def digit_mask(text, size):
    """Digits share one baseline: centre vertically by the height of "0", horizontally by the ink."""
    f = font(DEJAVU_BOLD, size * X)
    mask, (left, top) = text_mask(text, DEJAVU_BOLD, size)
    zero_top, zero_bottom = f.getbbox("0")[1], f.getbbox("0")[3]
    return mask, top - zero_top, zero_bottom - zero_top


def draw_digit(canvas, text, look, size=17):
    mask, drop, height = digit_mask(text, size)
    x = (canvas.width - mask.width) // 2
    y = (canvas.height - height + 1) // 2 + drop
    ink(canvas, mask, (x, y), look)


def draw_point(canvas, look, size=17):
    """The decimal point: a round dot sitting on the digits' baseline, centred in the key."""
    w, h = canvas.size
    _, _, height = digit_mask("0", size)
    bottom = (h - height + 1) // 2 + height
    dot = 5 * X
    big = Image.new("L", (w * S, h * S), 0)
    x0, y0 = (w - dot) // 2, bottom - dot
    ImageDraw.Draw(big).ellipse((x0 * S, y0 * S, (x0 + dot) * S - 1, (y0 + dot) * S - 1), fill=255)
    ink(canvas, big.resize((w, h), Image.BOX), (0, 0), look)


def draw_caption(canvas, text, look, size, face=CJK_SANS_BOLD, nudge=(0, 0)):
    mask, _ = text_mask(text, face, size)
    ink(canvas, mask, centred(canvas.size, mask.size, nudge), look)


def sign_mask(kind, size):
    """Operator signs as shapes on the pixel grid, drawn large and averaged down (bars land on whole pixels)."""
    w, h = size
    big = Image.new("L", (w * S, h * S), 0)
    d = ImageDraw.Draw(big)
    small = h <= 20 * X
    t = (2 if small else 3) * X    # stroke thickness in pixels
    arm = (4 if small else 6) * X  # half length of a bar beyond the centre stroke
    cx = (w - t) // 2              # left pixel of the centred vertical stroke
    cy = (h - t) // 2              # top pixel of the centred horizontal stroke

    def bar(x0, y0, x1, y1):  # whole pixels, inclusive of x0/y0, exclusive of x1/y1
        d.rectangle((x0 * S, y0 * S, x1 * S - 1, y1 * S - 1), fill=255)

    if kind == "plus":
        bar(cx - arm, cy, cx + t + arm, cy + t)
        bar(cx, cy - arm, cx + t, cy + t + arm)
    elif kind == "minus":
        bar(cx - arm, cy, cx + t + arm, cy + t)
    elif kind == "equals":
        gap = (2 if small else 3) * X
        top = (h - (2 * t + gap)) // 2
        bar(cx - arm, top, cx + t + arm, top + t)
        bar(cx - arm, top + t + gap, cx + t + arm, top + 2 * t + gap)
    elif kind == "divide":
        bar(cx - arm, cy, cx + t + arm, cy + t)
        gap = 2 * X
        for y0 in (cy - gap - t, cy + t + gap):
            d.ellipse((cx * S, y0 * S, (cx + t) * S - 1, (y0 + t) * S - 1), fill=255)
    elif kind == "times":
        # Arms along the diagonals, their ends on the same square as the plus sign's.
        c = (w * S / 2, h * S / 2)
        reach = (arm + t / 2) * S * 0.80
        width = t * S * 1.05
        for sx in (-1, 1):
            d.line((c[0] - sx * reach, c[1] - reach, c[0] + sx * reach, c[1] + reach), fill=255, width=round(width))
    return big.resize(size, Image.BOX)


def draw_sign(canvas, kind, look):
    mask = sign_mask(kind, canvas.size)
    ink(canvas, mask, (0, 0), look)


def draw_plus_minus(canvas, look):
    """The sign-change mark +/-: plus, slash and minus set as shapes so they align on the pixel grid."""
    w, h = canvas.size
    big = Image.new("L", (w * S, h * S), 0)
    d = ImageDraw.Draw(big)

    def bar(x0, y0, x1, y1):  # in picture pixels
        d.rectangle((x0 * X * S, y0 * X * S, x1 * X * S - 1, y1 * X * S - 1), fill=255)

    # plus: 8 by 8 with 2-pixel strokes, at the left
    px, py = 7, 8
    bar(px, py + 3, px + 8, py + 5)
    bar(px + 3, py, px + 5, py + 8)
    # slash from the lower left to the upper right
    u = X * S
    d.line(((17.0) * u, 18.5 * u, 21.0 * u, 6.5 * u), fill=255, width=round(1.6 * u))
    # minus: 7 by 2 at the right, level with the plus sign's bar
    bar(22, py + 3, 29, py + 5)
    ink(canvas, big.resize((w, h), Image.BOX), (0, 0), look)


# ---------------------------------------------------------------------------------------------------------------
# The standard window's face


MAIN_SIZE = (182, 335)
PANEL = (5, 21, 176, 324)          # inclusive pixel box of the slate panel
BAND = (24, 60)                    # rows of the glossy band at the panel's top
DISPLAY = (11, 66, 156, 27)
KEY_COLUMNS = (11, 52, 92, 133)
KEY_ROWS = (105, 137, 169, 201, 233)
KEY_BOX = (37, 27)
STRIP_Y = 292                      # the bevelled strip near the bottom
EXIT_KEY = (128, 0, 45, 18)
SWITCH_KEY = (138, 29, 25, 23)


def main_face():
    W, H = MAIN_SIZE[0] * S, MAIN_SIZE[1] * S
    canvas = gradient((W, H), [(0, "#000000"), (0.08, "#17181D"), (0.5, "#23252C"), (0.92, "#141519"),
                               (1, "#000000")])
    # A faint sheen along the frame's top edge.
    fill(canvas, (255, 255, 255), alpha_ramp((W, H), 18, 0, 0, 6 * S))

    x0, y0, x1, y1 = PANEL
    box = (x0 * S, y0 * S, (x1 + 1) * S - 1, (y1 + 1) * S - 1)
    fill(canvas, rgb("#0E1A3C"), rounded_mask((W, H), box, 10 * S))                    # dark blue outline
    inner = (box[0] + S, box[1] + S, box[2] - S, box[3] - S)
    panel_mask = rounded_mask((W, H), inner, 9 * S)
    canvas.paste(gradient((W, H), [(0, "#58627B"), (0.5, "#5C667F"), (1, "#525B72")]), (0, 0), panel_mask)

    # The glossy band: light at the top, fading to black under the links, then back into the panel.
    b0, b1 = BAND
    band = gradient((W, H), [(0, "#8D97B0"), (b0 / MAIN_SIZE[1], "#8D97B0"), ((b0 + 2) / MAIN_SIZE[1], "#6E7894"),
                             ((b0 + 12) / MAIN_SIZE[1], "#363D50"), ((b1 - 4) / MAIN_SIZE[1], "#050608"),
                             (b1 / MAIN_SIZE[1], "#000000"), (1, "#000000")])
    band_mask = ImageChops.multiply(panel_mask, alpha_ramp((W, H), 255, 255, 0, b1 * S))
    canvas.paste(band, (0, 0), band_mask)
    gloss = ImageChops.multiply(rounded_mask((W, H), (inner[0] + 2 * S, inner[1] + S, inner[2] - 2 * S,
                                                      (b0 + 9) * S), 8 * S),
                                alpha_ramp((W, H), 70, 10, inner[1] + S, (b0 + 9) * S))
    fill(canvas, (255, 255, 255), gloss)
    # The band ends on a one-pixel light edge, then shades softly into the slate panel.
    fill(canvas, (0, 0, 0), ImageChops.multiply(panel_mask, alpha_ramp((W, H), 150, 0, b1 * S, (b1 + 5) * S)))
    fill(canvas, rgb("#8690AA"), ImageChops.multiply(panel_mask, alpha_ramp((W, H), 200, 200, b1 * S, (b1 + 1) * S)))

    # The display field sits in a sunken well.
    dx, dy, dw, dh = DISPLAY
    well = (dx - 2, dy - 2, dx + dw + 1, dy + dh + 1)
    fill(canvas, rgb("#262B38"), rounded_mask((W, H), (well[0] * S, well[1] * S, (well[2] + 1) * S - 1,
                                                      (well[3] + 1) * S - 1), 2 * S))
    fill(canvas, rgb("#8E97AE"), rounded_mask((W, H), ((well[0] + 1) * S, (well[3]) * S,
                                                      (well[2] + 1) * S - 1, (well[3] + 1) * S - 1), S))
    fill(canvas, rgb("#000000"), rounded_mask((W, H), ((dx - 1) * S, (dy - 1) * S, (dx + dw + 1) * S - 1,
                                                      (dy + dh + 1) * S - 1), 0))

    # Each key sits in a shallow socket: a soft shadow under its box and a light lip below it.
    kw, kh = KEY_BOX
    for ky in KEY_ROWS:
        for kx in KEY_COLUMNS:
            shadow = rounded_mask((W, H), ((kx - 1) * S, (ky - 1) * S, (kx + kw + 1) * S - 1,
                                           (ky + kh + 2) * S - 1), 2 * S)
            fill(canvas, rgb("#2A3040"), shadow.point(lambda v: v * 70 // 100))
            lip = rounded_mask((W, H), ((kx) * S, (ky + kh + 1) * S, (kx + kw) * S - 1, (ky + kh + 2) * S - 1), S)
            fill(canvas, rgb("#7C86A0"), lip.point(lambda v: v * 60 // 100))
            fill(canvas, rgb("#0B0E16"), rounded_mask((W, H), (kx * S, ky * S, (kx + kw) * S - 1,
                                                              (ky + kh) * S - 1), 0))

    # The bevelled strip near the bottom: a groove with a dark upper and a light lower edge.
    sx0, sx1 = x0 + 8, x1 - 8
    for dy_, colour in ((0, "#2C3242"), (1, "#3A4154"), (2, "#8A93AB"), (3, "#6A738C")):
        fill(canvas, rgb(colour), rounded_mask((W, H), (sx0 * S, (STRIP_Y + dy_) * S, (sx1 + 1) * S - 1,
                                                       (STRIP_Y + dy_ + 1) * S - 1), 0))
    # Below the strip the panel turns a shade darker, a chin under the keys.
    fill(canvas, (0, 0, 0), ImageChops.multiply(panel_mask, alpha_ramp((W, H), 40, 80, (STRIP_Y + 4) * S, H)))
    face_img = down(canvas)

    # The wordmark, grey on the frame's top left.
    mark, (mx, my) = text_mask("Zolt", WORDMARK_FONT, 14)
    stamp(face_img, mark, (9 * X, (3 + 1) * X), rgb("#000000"), 0.8)
    grey = gradient(mark.size, [(0, "#C4C6CC"), (1, "#7D8089")])
    face_img.paste(grey, (8 * X, 3 * X), mark)
    small, _ = text_mask("计算器", CJK_SANS_REGULAR, 10)
    stamp(face_img, small, ((8 + 4) * X + mark.width, 3 * X + mark.height - small.height), rgb("#8A8D96"))
    return face_img


def key_background(face_img, box):
    x, y, w, h = (v * X for v in box)
    return face_img.crop((x, y, x + w, y + h))


# ---------------------------------------------------------------------------------------------------------------
# The exit key: a black rounded bar with a white cross


def exit_key(background):
    w, h = 45, 18
    W, H = w * S, h * S
    canvas = background.resize((W, H), Image.NEAREST)
    body = (S, 0, W - 1 - S, H - 1 - 2 * S)             # 16 rows visible in the 17-pixel holder, one spare
    fill(canvas, rgb("#4A4E58"), rounded_mask((W, H), body, 6 * S))
    inner = (body[0] + S, body[1] + S, body[2] - S, body[3] - S)
    canvas.paste(gradient((W, H), [(0, "#3A3D45"), (0.35, "#15161A"), (0.6, "#000000"), (1, "#0A0A0C")]),
                 (0, 0), rounded_mask((W, H), inner, 5 * S))
    sheen = ImageChops.multiply(rounded_mask((W, H), (inner[0] + S, inner[1], inner[2] - S, 8 * S), 4 * S),
                                alpha_ramp((W, H), 60, 8, inner[1], 8 * S))
    fill(canvas, (255, 255, 255), sheen)
    # The cross: two 2-pixel strokes, centred on the bar.
    cx, cy, r = W / 2, (body[1] + body[3]) / 2, 3.5 * S
    cross = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(cross)
    for sx in (-1, 1):
        d.line((cx - sx * r, cy - r, cx + sx * r, cy + r), fill=255, width=round(1.9 * S))
    fill(canvas, (255, 255, 255), cross)
    return down(canvas)


# ---------------------------------------------------------------------------------------------------------------
# The splash picture


SPLASH_SIZE = (579, 238)
BAND_BLUE = "#4277B9"


def bezier(points, steps=64):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
    out = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c, e = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
        out.append((a * x0 + b * x1 + c * x2 + e * x3, a * y0 + b * y1 + c * y2 + e * y3))
    return out


def swoosh(curve_top, curve_bottom, size):
    """The area left of and below a curve running from the top edge to the right edge."""
    w, h = size
    inner = bezier(curve_top)
    polygon = [(0, 0)] + inner + [(w, curve_bottom), (w, h), (0, h)]
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).polygon(polygon, fill=255)
    return mask


def splash():
    w, h = SPLASH_SIZE
    W, H = w * S, h * S
    canvas = Image.new("RGB", (W, H), (255, 255, 255))

    def sc(points):
        return [(x * S, y * S) for x, y in points]

    # A pale outer sweep, then the band itself, then a thin light line along its inner edge.
    outer = swoosh(sc([(34, 0), (30, 120), (70, 190), (220, 196)]), 200 * S, (W, H))
    fill(canvas, rgb("#D6E3F3"), outer)
    band = swoosh(sc([(24, 0), (18, 130), (55, 204), (200, 205)]), 207 * S, (W, H))
    canvas.paste(gradient((W, H), [(0, "#5688C6"), (0.75, BAND_BLUE), (1, "#2F5F9E")]), (0, 0), band)
    edge = ImageChops.subtract(swoosh(sc([(27, 0), (22, 131), (58, 201), (200, 202)]), 204 * S, (W, H)), band)
    fill(canvas, rgb("#9DBDE4"), edge)
    art = down(canvas)

    # The wordmark in small gold letters at the top left.
    mark, _ = text_mask("Zolt", WORDMARK_FONT, 19)
    gold = gradient(mark.size, [(0, "#F6DD8A"), (0.5, "#D4A93A"), (1, "#9A7417")])
    stamp(art, mark, (41 * X, 13 * X), rgb("#6B5210"), 0.35)
    art.paste(gold, (40 * X, 12 * X), mark)

    # From here on positions are in output pixels.
    w, h = w * X, h * X

    # The product name: large, pale blue, outlined in the band's blue.
    title_y = 44 * X
    latin, (lx, ly) = text_mask("Zolt", WORDMARK_FONT, 60, stroke=2)
    latin_fill, _ = text_mask("Zolt", WORDMARK_FONT, 60)
    cjk, _ = text_mask("计算器", CJK_SANS_BOLD, 56, stroke=2)
    cjk_fill, _ = text_mask("计算器", CJK_SANS_BOLD, 56)
    gap = 10 * X
    total = latin.width + gap + cjk.width
    x = (w - total) // 2 + 24 * X
    base = title_y + max(latin.height, cjk.height)
    for mask, fmask, px in ((latin, latin_fill, x), (cjk, cjk_fill, x + latin.width + gap)):
        py = base - mask.height
        stamp(art, mask, (px + 2 * X, py + 3 * X), rgb("#B9C6D8"), 0.5)   # a soft drop shadow
        stamp(art, mask, (px, py), rgb("#2F63A8"))
        pale = gradient(fmask.size, [(0, "#EEF5FD"), (0.5, "#C8DDF5"), (1, "#A9C8EE")])
        art.paste(pale, (px + 2 * X, py + 2 * X), fmask)

    # The English subtitle in dark serif letters.
    sub, _ = text_mask("A clear and simple calculator for every day", SERIF_ITALIC, 17)
    stamp(art, sub, ((w - sub.width) // 2 + 24 * X, base + 16 * X), rgb("#1F2530"))

    # The maker's credits: top right on white, bottom right on the band.
    top_credit, _ = text_mask("Zolt 软件作品", CJK_SANS_REGULAR, 12)
    stamp(art, top_credit, (w - 14 * X - top_credit.width, 12 * X), rgb("#5A6475"))
    line, _ = text_mask("设计与制作  Zolt", CJK_SANS_REGULAR, 12)
    stamp(art, line, (w - 14 * X - line.width, 30 * X), rgb("#8A93A3"))
    web, _ = text_mask("www.zolt.example", DEJAVU_BOLD, 11)
    bottom = h - 10 * X - web.height
    stamp(art, web, (w - 14 * X - web.width, bottom), rgb("#FFFFFF"))
    copy, _ = text_mask("© Zolt  ·", DEJAVU_BOLD, 11)
    stamp(art, copy, (w - 14 * X - web.width - 6 * X - copy.width, bottom), rgb("#D8E6F6"))
    return art


# ---------------------------------------------------------------------------------------------------------------
# The credits picture of the about window


def slanted_mask(text, face, size, slant=0.22):
    """Text leaning forward, drawn large, sheared and averaged down so its edges stay smooth."""
    big, _ = text_mask(text, face, size * S)  # S times the output size
    shift = round(big.height * slant)
    wide = Image.new("L", (big.width + shift, big.height), 0)
    wide.paste(big, (shift, 0))
    sheared = wide.transform(wide.size, Image.AFFINE, (1, slant, 0, 0, 1, 0), Image.BICUBIC)
    sheared = sheared.crop(sheared.getbbox())
    return sheared.resize((sheared.width // S, sheared.height // S), Image.BOX)


def credits():
    w, h = 184 * X, 93 * X
    bg = rgb("#CFCFCF")
    art = Image.new("RGB", (w, h), bg)
    mark = slanted_mask("Zolt", WORDMARK_FONT, 54)
    x, y = (w - mark.width) // 2, 8 * X
    stamp(art, mark, (x + X, y + X), rgb("#F2F2F2"))          # pressed-in look: light below right
    stamp(art, mark, (x - X, y - X), rgb("#A8A8A8"), 0.7)
    stamp(art, mark, (x, y), rgb("#5F5F5F"))
    # A rule under the lettering that thins out to the right, then the contact line.
    line_y = y + mark.height + 6 * X
    rule = Image.new("L", (w, h), 0)
    for row in range(X):
        ImageDraw.Draw(rule).line((16 * X, line_y + row, w - 17 * X, line_y + row), fill=255)
    fade = Image.linear_gradient("L").rotate(90).resize((w, h)).point(lambda v: 255 - v * 3 // 4)
    rule_dark = ImageChops.multiply(rule, fade)
    stamp(art, rule_dark, (0, 0), rgb("#5F5F5F"))
    stamp(art, ImageChops.multiply(rule, fade), (0, X), rgb("#EDEDED"))
    contact, _ = text_mask("联系：hello@zolt.example", CJK_SANS_REGULAR, 11)
    stamp(art, contact, ((w - contact.width) // 2, line_y + 6 * X), rgb("#5F5F5F"))
    return art


# ---------------------------------------------------------------------------------------------------------------
# The program icon


ICON_WORD = "Zolt"


def icon_letters(f, gap):
    """Each letter's pen position, set by its ink so that the same gap of transparency parts every pair of
    neighbours, and the ink box of the whole word, for font f."""
    pens, x, box = [], 0, None
    for letter in ICON_WORD:
        left, top, right, bottom = f.getbbox(letter)
        pens.append(x - left)
        ink = (x, top, x + right - left, bottom)
        box = ink if box is None else (box[0], min(box[1], top), ink[2], max(box[3], bottom))
        x += right - left + gap
    return pens, box


def icon_image(size):
    """The wordmark in gold, glossy letters with a dark brown rim, the surround transparent, at any size (48
    for the program, more for launchers). The letters stand apart so that each keeps its shape at 48 pixels."""
    W = size * S
    stroke = max(S, round(W * 0.022))
    margin = S + stroke
    gap = round(W * 0.025) + 2 * stroke     # a little transparency between the rims of neighbouring letters
    _, box = icon_letters(ImageFont.truetype(WORDMARK_FONT, 1000), 0)  # the letters' ink, side by side
    f = ImageFont.truetype(WORDMARK_FONT, int(1000 * (W - 2 * margin - 3 * gap) / (box[2] - box[0])))
    pens, (x0, y0, x1, y1) = icon_letters(f, gap)
    dx, dy = (W - (x1 - x0)) / 2 - x0, (W - (y1 - y0)) / 2 - y0
    glyph = Image.new("L", (W, W), 0)
    outline = Image.new("L", (W, W), 0)
    for letter, pen in zip(ICON_WORD, pens):
        ImageDraw.Draw(glyph).text((pen + dx, dy), letter, font=f, fill=255)
        ImageDraw.Draw(outline).text((pen + dx, dy), letter, font=f, fill=255, stroke_width=stroke,
                                     stroke_fill=255)

    # The gold runs over the letters' own height: pale at the top, a darker band past the middle, warm below.
    top, bottom = (y0 + dy) / W, (y1 + dy) / W

    def at(t):  # from the letters' top (0) to their bottom (1)
        return top + (bottom - top) * t

    rgba = Image.new("RGBA", (W, W), rgb("#3E2A00") + (255,))
    gold = gradient((W, W), [(0, "#FFE9A0"), (at(0.05), "#FFE9A0"), (at(0.35), "#F2C94C"),
                             (at(0.55), "#C8961E"), (at(0.6), "#B07F12"), (at(1), "#E8B838"),
                             (1, "#E8B838")]).convert("RGBA")
    rgba.paste(gold, (0, 0), glyph)
    # A bright sheen on the upper half of the letters.
    sheen = ImageChops.multiply(glyph, alpha_ramp((W, W), 90, 0, round(top * W), round(at(0.5) * W)))
    rgba.paste(Image.new("RGBA", (W, W), (255, 255, 255, 255)), (0, 0), sheen)
    rgba.putalpha(outline)
    # Average with premultiplied colour, so the transparent surround does not darken the rim.
    return premultiplied_down(rgba, size)


def premultiplied_down(rgba, size):
    premultiplied = rgba.convert("RGBa")
    small = premultiplied.resize((size, size), Image.BOX)
    return small.convert("RGBA")


# The page's background, behind the wordmark on the icons a phone's home screen shows.
PAGE_BLUE = "#3A6EA5"


def icon_on_blue(size, reach):
    """The wordmark centred on an opaque square of the page's blue, as large as reach allows: reach(coverage)
    tells how far the wordmark's coverage, placed on the square, goes against its limit (at most 1 fits)."""
    k = size
    while True:
        mark = icon_image(k)
        at = ((size - k) // 2,) * 2
        coverage = Image.new("L", (size, size), 0)
        coverage.paste(mark.getchannel("A"), at)
        over = reach(coverage)
        if over <= 1:
            break
        k = min(k - 2, math.floor(k / over))
        k -= (size - k) % 2  # an even surround, so the wordmark stays on the square's centre
    square = Image.new("RGBA", (size, size), rgb(PAGE_BLUE) + (255,))
    square.alpha_composite(mark, at)
    return square.convert("RGB")


def safe_zone_reach(coverage):
    """Against the circle of 76 % of the size: a launcher may cut a maskable icon down to the circle of 80 %,
    and the wordmark keeps a thin band of blue inside it."""
    size = coverage.width
    c = size / 2
    far = 0.0
    for i, v in enumerate(coverage.getdata()):
        if v:
            y, x = divmod(i, size)
            far = max(far, math.hypot(max(abs(x - c), abs(x + 1 - c)), max(abs(y - c), abs(y + 1 - c))))
    return far / (0.38 * size)


def width_reach(coverage):
    """Across 80 % of the width, for the square icon a phone rounds at its corners."""
    box = coverage.getbbox()
    return (box[2] - box[0]) / (0.8 * coverage.width)


def write_page_icons():
    """The icons of the installable page: the wordmark on transparency, a maskable one on the page's blue whose
    wordmark lies within the safe zone, and the opaque one a phone's home screen asks the page for."""
    for size in (192, 512):
        icon_image(size).save(ICON / f"zolt-{size}.png")
        icon_on_blue(size, safe_zone_reach).save(ICON / f"zolt-maskable-{size}.png")
    icon_on_blue(180, width_reach).save(ICON / "zolt-apple-180.png")


def dib(image, bits):
    """A BITMAPINFOHEADER image for an icon directory: colour rows and the AND mask, both bottom-up."""
    w, h = image.size
    alpha = image.getchannel("A")
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, bits, 0, 0, 0, 0, 256 if bits == 8 else 0, 0)
    mask_row = ((w + 31) // 32) * 4
    and_mask = bytearray()
    for y in reversed(range(h)):
        row = bytearray(mask_row)
        for x in range(w):
            if alpha.getpixel((x, y)) < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        and_mask += row
    if bits == 32:
        pixels = bytearray()
        for y in reversed(range(h)):
            for x in range(w):
                r, g, b, a = image.getpixel((x, y))
                pixels += bytes((b, g, r, a))
        return header + bytes(pixels) + bytes(and_mask)
    # 8 bits: opaque pixels quantised to a palette; transparent ones point at black, hidden by the AND mask.
    solid = Image.new("RGB", (w, h), (0, 0, 0))
    solid.paste(image.convert("RGB"), (0, 0), alpha.point(lambda v: 255 if v >= 128 else 0))
    indexed = solid.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = indexed.getpalette()[: 3 * 256]
    palette += [0] * (3 * 256 - len(palette))
    table = bytearray()
    for i in range(256):
        r, g, b = palette[3 * i: 3 * i + 3]
        table += bytes((b, g, r, 0))
    row_bytes = ((w * 8 + 31) // 32) * 4
    pixels = bytearray()
    for y in reversed(range(h)):
        row = bytearray(row_bytes)
        for x in range(w):
            row[x] = indexed.getpixel((x, y))
        pixels += row
    return header + bytes(table) + bytes(pixels) + bytes(and_mask)


def write_icon(image):
    entries = [dib(image, 8), dib(image, 32)]
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for data, bits in zip(entries, (8, 32)):
        out += struct.pack("<BBBBHHII", 48, 48, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    ICON.mkdir(parents=True, exist_ok=True)
    (ICON / "zolt.ico").write_bytes(out + b"".join(entries))


# ---------------------------------------------------------------------------------------------------------------


def draw_pictures():
    main_img = main_face()
    save(main_img, "Frmmain/Form")
    save(splash(), "Frmhead/Form")
    save(credits(), "Frmabout/Picture1")

    key = (35, 25)
    for digit in "0123456789":
        normal = face(key, "blue", KEY_CORNER)
        draw_digit(normal, digit, "white")
        save(normal, f"Frmmain/Pic{digit}")
        pressed = face(key, "amber", KEY_CORNER)
        draw_digit(pressed, digit, "black")
        save(pressed, f"Frmmain/fsPic{digit}")

    for name, style, look in (("Picxsd", "blue", "white"), ("fsPicxsd", "amber", "black")):
        img = face(key, style, KEY_CORNER)
        draw_point(img, look)
        save(img, f"Frmmain/{name}")
    for name, style, look in (("Piczf", "blue", "white"), ("fsPiczf", "amber", "black")):
        img = face(key, style, KEY_CORNER)
        draw_plus_minus(img, look)
        save(img, f"Frmmain/{name}")

    signs = (("Picjs", "plus"), ("Picjq", "minus"), ("Piccy", "times"), ("Picc", "divide"), ("Picdy", "equals"))
    for name, kind in signs:
        img = face(key, "blue", KEY_CORNER)
        draw_sign(img, kind, "red")
        save(img, f"Frmmain/{name}")
    for name, text, look in (("Picpf", "平方", "red"), ("Pickf", "开方", "red"), ("Picql", "清零", "white")):
        img = face(key, "blue", KEY_CORNER)
        draw_caption(img, text, look, 13)
        save(img, f"Frmmain/{name}")

    switch_bg = key_background(main_img, SWITCH_KEY)
    for name, style, look in (("Picjj", "green", "white on green"), ("fsPicjj", "dark blue", "white on pale")):
        img = face(SWITCH_KEY[2:], style, switch_bg)
        draw_caption(img, "简", look, 16, nudge=(0, -1))  # a row up, clear of the bottom edge
        save(img, f"Frmmain/{name}")
    save(exit_key(key_background(main_img, EXIT_KEY)), "Frmmain/Picend")

    small = (25, 18)
    for name, kind in signs:
        img = face(small, "blue", KEY_CORNER)
        draw_sign(img, kind, "red")
        save(img, f"jjjm/{name}")
        img = face(small, "amber", KEY_CORNER)
        draw_sign(img, kind, "black")
        save(img, f"jjjm/fs{name}")
    for name, style, look in (("biaozhun", "teal", "white on teal"), ("biaozhunfs", "orange", "black")):
        img = face(small, style, "#404040")
        draw_caption(img, "标", look, 14)
        save(img, f"jjjm/{name}")


def main():
    global X, S
    for X in SCALES:
        S = 4 * X  # the same shapes on a grid X times as fine, averaged down by the same four
        draw_pictures()
    X, S = 1, 4

    icon = icon_image(48)
    write_icon(icon)
    icon.save(ICON / "zolt-48.png")
    icon_image(256).save(ICON / "zolt-256.png")
    write_page_icons()


if __name__ == "__main__":
    main()
