#!/usr/bin/python3
"""Rebuilds the two fonts built into the calculator, as small subsets of open fonts.

    /usr/bin/python3 tools/subset_fonts.py        (writes assets/fonts/ZoltSong-Regular.otf, ZoltDidone-Black.ttf)

Needs the Debian packages python3-fonttools and fonts-noto-cjk, and npm: the black Didone comes from the npm
registry's @fontsource/bodoni-moda package, fetched at the version below with `npm pack`. The output is committed,
so the normal build never runs this. Both subsets get family names of their own: the licence asks a modified font
not to carry the original's reserved names, and an own name cannot clash with a full copy installed on the machine.
"""

import io
import pathlib
import string
import subprocess
import sys
import tarfile
import tempfile

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "fonts"

SONG_SOURCE = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc"
SONG_FACE = "Noto Serif CJK SC"
# A Didone at weight 900, like the black Bodoni the display fields ask for.
DIDONE_PACKAGE = "@fontsource/bodoni-moda@5.3.0"
DIDONE_FILE = "package/files/bodoni-moda-latin-900-normal.woff"
DIDONE_FACE = "Bodoni Moda Black"

# Every text the windows, tooltips and message boxes show. A new caption or message needs its characters here.
TEXTS = [
    # window captions and the executable's names
    "欢迎界面", "竞赛版", "精简界面", "关于", "Zolt计算器", "ZOLT计算器", "标准版",
    # labels
    "首页", "关于", "帮助", "平方", "开方", "正负", "清除", "隐藏", "退出", "更多", "关闭",
    "z-1.3 标准版", "版本：z-1.3 标准版", "主页：http://www.zolt.example/",
    # tooltips
    "退出程序", "精简界面模式", "标准界面模式", "链接到软件首页", "软件信息", "打开帮助文件",
    "此处用于输入数据或输出结果", "移动窗体请在此处拖动", "点击打开我的个人主页", "关闭软件信息",
    # message boxes
    "ZOLT提示您：除数不能为0！",
    "ZOLT提示您：除数不能为0,所以不能进行连续运算！",
    "ZOLT计算器提示您：请输入数据并选择运算法则后再按等号！",
    "ZOLT计算器提示您：负数不能进行开方运算！",
    # when the desktop cannot open a link
    "无法打开网页：", "无法打开帮助文件：",
    # the key captions, in case a face is ever drawn as text, and common full-width punctuation
    "清零简标", "，。、；：！？（）“”",
]
ASCII = string.printable[:95]  # space to tilde, no control characters

# The display field shows numbers only: digits, point, signs, exponent and the leading blank.
DISPLAY_TEXT = "0123456789.-+E "


def song_characters():
    chars = set(ASCII)
    for text in TEXTS:
        chars.update(text)
    return "".join(sorted(chars))


def load_face(path, family):
    if path.endswith(".ttc"):
        for font in TTCollection(path).fonts:
            if font["name"].getDebugName(1) == family:
                # Detach the face from the collection so it saves as a font of its own.
                buffer = io.BytesIO()
                font.recalcTimestamp = False
                font.save(buffer)
                buffer.seek(0)
                return TTFont(buffer, recalcTimestamp=False)
        sys.exit(f"{family} not found in {path}")
    return TTFont(path, recalcTimestamp=False)


def didone_source():
    """The black Didone from its npm package, as a font file in a temporary folder."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="zolt-fonts-"))
    packed = subprocess.run(["npm", "pack", "--silent", DIDONE_PACKAGE], cwd=folder, check=True,
                            capture_output=True, text=True).stdout.split()[-1]
    with tarfile.open(folder / packed) as archive:
        archive.extract(DIDONE_FILE, folder)
    font = TTFont(folder / DIDONE_FILE, recalcTimestamp=False)
    font.flavor = None  # saved as a plain font file, not as a web font
    path = folder / "didone.ttf"
    font.save(path)
    return str(path)


def subset_font(font, text):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.hinting = True
    options.layout_features = ["kern"]  # one horizontal line of text everywhere
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)


def rename(font, family, style, note):
    """Gives the subset its own family name, keeping copyright and licence records."""
    postscript = (family + "-" + style).replace(" ", "")
    full = family if style == "Regular" else f"{family} {style}"
    names = font["name"]
    # Drop localised family names: Qt would otherwise list the original's Chinese family name too.
    names.names = [n for n in names.names if n.nameID not in (1, 2, 3, 4, 6, 16, 17, 18, 21, 22)]
    for name_id, value in ((1, family), (2, style), (3, f"{postscript};{note}"), (4, full), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        for key, value in (("FullName", full), ("FamilyName", family)):
            if hasattr(top, key):
                setattr(top, key, value)


def ideographic_line(font):
    """Makes the line exactly the ideographic em box (880 above the baseline, 120 below), as in the Song faces
    the layouts were made for. The source's taller line would put the baseline 3 pixels lower at 9 point, and
    the simple window, which shows only the top 13 pixel rows of its second-row labels, would cut the
    captions' feet off."""
    ascent, descent = 880, 120
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, descent
    os2.version = max(os2.version, 4)  # the version that defines the flag below
    os2.fsSelection |= 1 << 7  # USE_TYPO_METRICS: every platform takes the same line


def build(source, face, family, style, text, out_name, line=None):
    font = load_face(source, face)
    subset_font(font, text)
    if line is not None:
        line(font)
    rename(font, family, style, f"subset of {face} for the Zolt calculator")
    path = OUT / out_name
    font.save(path)
    print(f"{path.relative_to(ROOT)}: {path.stat().st_size} bytes, {len(font.getGlyphOrder())} glyphs")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    build(SONG_SOURCE, SONG_FACE, "Zolt Song", "Regular", song_characters(), "ZoltSong-Regular.otf",
          ideographic_line)
    build(didone_source(), DIDONE_FACE, "Zolt Didone", "Black", DISPLAY_TEXT, "ZoltDidone-Black.ttf")


if __name__ == "__main__":
    main()
