#!/usr/bin/env python3
"""scripts/render-dxf sets every text where and as wide as CAD lays it out
with the sheets' text styles:

- a Chinese character (any character GBK writes in two bytes) takes a cell
  as wide as the text height times the width factor, and its ink reaches
  the text height above the baseline;
- a Latin letter or digit has its capitals as high as the text and
  advances by the font's own proportions times the width factor;
- left, centred, right and middle justification and a rotation of 90
  degrees put the line where the alignment point says.

Each case is a text on a small sheet written here with ezdxf; the sheet is
drawn into a PNG and the ink found around each text is measured against the
box computed here from the text height, the width factor and (for Latin
characters) the advance widths that the font file gives. The same sheet
drawn into a PDF keeps its texts as text: pdftotext finds them (that part is
left out when poppler's pdftotext is not installed). The read-back checks
of the drawings (tests/common/sheet_check.py) box each text as wide as the
renderer sets it: with the font their table of widths was taken from, each
case's width there is the width computed here from the font file.

Usage: /usr/bin/python3 render_text_layout_test.py SOURCE OUT
SOURCE is the source tree, OUT a folder for the sheet and its pages.
Exits 77 (skipped) when this Python has no ezdxf or matplotlib.
"""
import pathlib
import shutil
import subprocess
import sys

try:
    import ezdxf
    import matplotlib.image
    from matplotlib import ft2font
except ImportError as e:
    print("skipped:", e)
    sys.exit(77)

DPI = 400
LIMITS = (0.0, 200.0, 0.0, 120.0)
# How far the ink may stand out of the computed box, and how far inside it
# it may stop, in text heights: a pixel of the page is about 0.016 units, and
# the glyphs' side bearings leave some white at the ends of a line (a "1" of
# the font stops a quarter of the text height before its advance).
OUT_BY = 0.06
IN_BY = 0.3

# (text, height, width factor, justification, rotation, alignment point):
# justification as DXF group 72 (0 left, 1 centre, 2 right, 4 middle).
CASES = [
    ("钢筋混凝土后背梁", 5.0, 0.8, 0, 0.0, (20.0, 100.0)),
    ("C30混凝土后背梁", 3.5, 0.7, 0, 0.0, (110.0, 100.0)),
    ("总计:", 3.5, 0.8, 1, 0.0, (40.0, 80.0)),
    ("N 201", 3.5, 0.8, 0, 0.0, (110.0, 80.0)),
    ("490", 2.5, 0.8, 2, 0.0, (40.0, 60.0)),
    ("钢板20mm厚", 3.5, 0.7, 4, 0.0, (140.0, 60.0)),
    ("Φ16", 3.0, 0.8, 0, 0.0, (10.0, 40.0)),
    ("半箱身横截面", 3.0, 0.8, 0, 90.0, (90.0, 10.0)),
    ("1154", 2.5, 0.8, 1, 90.0, (180.0, 30.0)),
]


# Every printable ASCII character, for the widths of the read-back checks.
LATIN = "".join(chr(c) for c in range(0x20, 0x7f))


def write_sheet(path):
    doc = ezdxf.new("R12")
    doc.encoding = "gbk"
    doc.styles.new("HZ", dxfattribs={"font": "txt", "bigfont": "hztxt"})
    msp = doc.modelspace()
    x0, x1, y0, y1 = LIMITS
    msp.add_polyline2d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True)
    for text, height, factor, justification, rotation, (x, y) in CASES:
        attribs = {"height": height, "width": factor, "style": "HZ", "insert": (x, y), "rotation": rotation}
        if justification:
            attribs.update(halign=justification, align_point=(x, y))
        msp.add_text(text, dxfattribs=attribs)
    doc.saveas(str(path))


class FontWidths:
    """Advance widths and capital height read from the font file itself."""

    def __init__(self, font):
        self.face = ft2font.FT2Font(font)
        self.face.set_size(1000, 72)  # one em of 1000 pixels

    def advance(self, c):
        return self.face.load_char(ord(c), flags=ft2font.LOAD_NO_HINTING).linearHoriAdvance / 65536.0

    def cap_height(self):
        return self.face.load_char(ord("X"), flags=ft2font.LOAD_NO_HINTING).horiBearingY / 64.0


def wide(c):
    try:
        return ord(c) >= 0x80 and len(c.encode("gbk")) == 2
    except UnicodeEncodeError:
        return True


def expected_box(case, widths):
    """(along0, along1, up0, up1): the box in the text's own direction, from
    its alignment point; up1 is the text height."""
    text, height, factor, justification, _, _ = case
    cap = widths.cap_height()
    length = sum(height if wide(c) else widths.advance(c) * height / cap for c in text) * factor
    start = {0: 0.0, 1: -length / 2, 2: -length, 4: -length / 2}[justification]
    lift = -height / 2 if justification == 4 else 0.0
    return start, start + length, lift, lift + height


def ink(grey, box):
    """The extent (x0, x1, y0, y1) in drawing units of the dark pixels inside
    box (x0, x1, y0, y1), or None."""
    x0, x1, y0, y1 = LIMITS
    rows, cols = grey.shape
    left, right = int((box[0] - x0) / (x1 - x0) * cols), int((box[1] - x0) / (x1 - x0) * cols)
    top, bottom = int((y1 - box[3]) / (y1 - y0) * rows), int((y1 - box[2]) / (y1 - y0) * rows)
    part = grey[top:bottom, left:right] < 0.5
    if not part.any():
        return None
    ys, xs = part.nonzero()
    ux, uy = (x1 - x0) / cols, (y1 - y0) / rows
    return (x0 + (left + xs.min()) * ux, x0 + (left + xs.max() + 1) * ux,
            y1 - (top + ys.max() + 1) * uy, y1 - (top + ys.min()) * uy)


def main():
    source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    sys.path.insert(0, str(source / "tests" / "common"))
    from renderer import load_renderer
    render = load_renderer(source)
    sheet = out / "text_layout.dxf"
    write_sheet(sheet)
    page = out / "text_layout.png"
    _, font, _ = render.render(sheet, page, limits=LIMITS, dpi=DPI)
    grey = matplotlib.image.imread(str(page))[..., :3].mean(axis=2)
    widths = FontWidths(font)
    problems = []
    for case in CASES:
        text, height, factor, justification, rotation, (x, y) = case
        a0, a1, u0, u1 = expected_box(case, widths)
        # The box on the sheet, and a search window around it two heights wider.
        if rotation == 0.0:
            want = (x + a0, x + a1, y + u0, y + u1)
        else:  # 90 degrees: along the text is up the sheet, its top to the left
            want = (x - u1, x - u0, y + a0, y + a1)
        m = 2 * height
        got = ink(grey, (want[0] - m, want[1] + m, want[2] - m, want[3] + m))
        label = "%r (height %g, width factor %g, justification %d, %g degrees)" % (
            text, height, factor, justification, rotation)
        if got is None:
            problems.append("%s: no ink near %s" % (label, want))
            continue
        # Ink standing out of the box (left, right, below, above), and ink
        # stopping short of it.
        out_by = max(want[0] - got[0], got[1] - want[1], want[2] - got[2], got[3] - want[3])
        in_by = max(got[0] - want[0], want[1] - got[1], got[2] - want[2], want[3] - got[3])
        print("%s: box %s, ink %s" % (label, tuple(round(v, 2) for v in want), tuple(round(v, 2) for v in got)))
        if out_by > OUT_BY * height or in_by > IN_BY * height:
            problems.append("%s: ink %s, box %s (out by %.2f, in by %.2f; allowed %.2f and %.2f)"
                            % (label, tuple(round(v, 2) for v in got), tuple(round(v, 2) for v in want),
                               out_by, in_by, OUT_BY * height, IN_BY * height))

    sys.path.insert(0, str(source / "tests" / "common"))
    import sheet_check
    if pathlib.Path(font).name == "wqy-microhei.ttc":
        for case in CASES + [(LATIN, 2.0, 0.75, 0, 0.0, (0.0, 0.0))]:
            text, height, factor = case[:3]
            a0, a1, _, _ = expected_box(case, widths)
            checked = sheet_check.text_width(text, height, factor)
            if abs(checked - (a1 - a0)) > 0.002 * height * len(text):
                problems.append("the read-back checks box %r %.3f wide, the renderer sets it %.3f wide"
                                % (text, checked, a1 - a0))
    else:
        print("the renderer chose %s: the read-back checks' widths are not compared" % font)

    pdftotext = shutil.which("pdftotext")
    if pdftotext:
        pdf = out / "text_layout.pdf"
        render.render(sheet, pdf, limits=LIMITS)
        found = subprocess.run([pdftotext, str(pdf), "-"], capture_output=True, text=True, timeout=120).stdout
        for text, *_ in CASES:
            if text not in found:
                problems.append("the PDF cannot be searched for %r: pdftotext reads %r" % (text, found))
    else:
        print("pdftotext is not installed: the PDF's texts are not searched")
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
