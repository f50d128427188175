#!/usr/bin/python3
"""Puts the drawn pictures together as the windows will show them, for a look after redrawing.

    /usr/bin/python3 tools/preview_art.py [OUT_DIR]     (default /tmp/zolt-preview)

Writes standard.png (the standard window with its keys in their bordered boxes, the links and a number in the
display field, beside the same at three times the size), simple.png (the simple window, three times the size) and
faces.png (every key face, normal above pressed, six times the size). Needs python3-pil.
"""

import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
PICTURES = ROOT / "assets" / "pictures"
FONTS = ROOT / "assets" / "fonts"

GRID = [["Picpf", "Pickf", "Picql", "Picjs"], ["Pic7", "Pic8", "Pic9", "Picjq"], ["Pic4", "Pic5", "Pic6", "Piccy"],
        ["Pic1", "Pic2", "Pic3", "Picc"], ["Piczf", "Pic0", "Picxsd", "Picdy"]]
COLUMNS = (11, 52, 92, 133)
ROWS = (105, 137, 169, 201, 233)


def picture(name):
    return Image.open(PICTURES / name).convert("RGB")


def enlarge(image, factor):
    return image.resize((image.width * factor, image.height * factor), Image.NEAREST)


def standard(pressed=("Pic5",)):
    song = ImageFont.truetype(str(FONTS / "ZoltSong-Regular.otf"), 12)
    digits = ImageFont.truetype(str(FONTS / "ZoltDidone-Black.ttf"), 16)
    window = picture("Frmmain/Form.jpg")
    d = ImageDraw.Draw(window)
    for r, row in enumerate(GRID):
        for c, name in enumerate(row):
            x, y = COLUMNS[c], ROWS[r]
            d.rectangle((x, y, x + 36, y + 26), outline="black")
            window.paste(picture(f"Frmmain/{'fs' if name in pressed else ''}{name}.jpg"), (x + 1, y + 1))
    window.paste(picture("Frmmain/Picend.jpg").crop((0, 0, 45, 17)), (128, 0))
    window.paste(picture("Frmmain/Picjj.jpg"), (138, 29))
    for x, text in ((20, "首页"), (58, "关于"), (96, "帮助")):
        d.text((x, 34), text, font=song, fill="#C0C0C0")
    d.rectangle((11, 66, 166, 92), fill="black", outline="black")
    number = " 1234.5678"
    d.text((164 - d.textlength(number, font=digits), 70), number, font=digits, fill="white")
    big = enlarge(window, 3)
    out = Image.new("RGB", (window.width + big.width + 30, big.height), (200, 200, 200))
    out.paste(window, (10, 10))
    out.paste(big, (window.width + 20, 0))
    return out


def simple():
    song = ImageFont.truetype(str(FONTS / "ZoltSong-Regular.otf"), 12)
    digits = ImageFont.truetype(str(FONTS / "ZoltDidone-Black.ttf"), 12)
    window = Image.new("RGB", (301, 37), "#404040")
    d = ImageDraw.Draw(window)
    window.paste(picture("jjjm/biaozhun.jpg"), (0, 1))
    d.rectangle((26, 0, 158, 20), fill="#E0E0E0", outline="black")
    number = " 0.125"
    d.text((92 - d.textlength(number, font=digits) / 2, 3), number, font=digits, fill="black")
    for name, left in (("Picjs", 2420), ("Picjq", 2840), ("Piccy", 3260), ("Picc", 3680), ("Picdy", 4100)):
        x = left // 15
        d.rectangle((x, 0, x + 26, 19), outline="black")
        window.paste(picture(f"jjjm/{name}.jpg"), (x + 1, 1))
    labels = (("平方", 260), ("开方", 710), ("正负", 1150), ("清除", 1600), ("隐藏", 2090), ("退出", 2560))
    links = (("首页", 3170), ("关于", 3650), ("帮助", 4100))
    for text, left in labels:
        d.text((left // 15, 24), text, font=song, fill="#FFFFFF")
    for text, left in links:
        d.text((left // 15, 24), text, font=song, fill="#FF8000")
    return enlarge(window, 3)


def faces():
    pairs = [(f"Frmmain/{n}.jpg", f"Frmmain/fs{n}.jpg") for n in
             [f"Pic{i}" for i in range(10)] + ["Picxsd", "Piczf", "Picjj"]]
    pairs += [(f"Frmmain/{n}.jpg", None) for n in ("Picjs", "Picjq", "Piccy", "Picc", "Picdy", "Picpf", "Pickf",
                                                   "Picql", "Picend")]
    pairs += [(f"jjjm/{n}.jpg", f"jjjm/fs{n}.jpg") for n in ("Picjs", "Picjq", "Piccy", "Picc", "Picdy")]
    pairs += [("jjjm/biaozhun.jpg", "jjjm/biaozhunfs.jpg")]
    zoom, cell_w, cell_h, per_row = 6, 45 * 6 + 10, 25 * 6 * 2 + 20, 8
    rows = (len(pairs) + per_row - 1) // per_row
    sheet = Image.new("RGB", (cell_w * per_row, cell_h * rows), (90, 90, 90))
    for k, (normal, pressed) in enumerate(pairs):
        x, y = (k % per_row) * cell_w + 5, (k // per_row) * cell_h + 5
        sheet.paste(enlarge(picture(normal), zoom), (x, y))
        if pressed:
            sheet.paste(enlarge(picture(pressed), zoom), (x, y + 25 * zoom + 8))
    return sheet


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/tmp/zolt-preview")
    out.mkdir(parents=True, exist_ok=True)
    standard().save(out / "standard.png")
    simple().save(out / "simple.png")
    faces().save(out / "faces.png")
    print(f"wrote {out}/standard.png, simple.png, faces.png")


if __name__ == "__main__":
    main()
