#!/usr/bin/env python3
"""The reinforcement sheet of every span count, as the examples write it,
drawn by scripts/render-dxf into a PNG, is legible:

- every character of the sheet's texts (read here with ezdxf from the
  drawing, in the model space and in every block) has a glyph in the font
  file the render used, so none prints as a mark;
- the texts reach the page: the render differs from a render of the same
  sheet with every text removed, on the same part of the drawing, both in
  the notes and in the title block.

Usage: /usr/bin/python3 render_sheets_test.py SOURCE WORK OUT
SOURCE is the source tree, WORK the folder the examples test left its
projects in, OUT a folder for the pages. Exits 77 (skipped) when this Python
has no ezdxf or matplotlib.
"""
import pathlib
import sys

try:
    import ezdxf
    import matplotlib.image
    from matplotlib import ft2font
except ImportError as e:
    print("skipped:", e)
    sys.exit(77)

# One sheet of each span count: the examples' projects and their drawings.
SHEETS = ["bridge/1pjt.dxf", "skew2/2pjt.dxf", "unequal/2pjt.dxf", "three/3pjt.dxf", "four/4pjt.dxf"]
DPI = 150
# Texts that mark the notes and the title block of a reinforcement sheet.
# (The sheets space some words out: "设  计".)
NOTES_HEADINGS = ("附注", "说明")
TITLE_BLOCK_WORDS = ("工程名称", "设计", "复核", "专业负责人")


def texts(doc):
    """(text, x, y, height) of every TEXT of the model space, and the
    characters of every text anywhere in the drawing."""
    placed, chars = [], set()
    for container in list(doc.blocks) + [doc.modelspace()]:
        for e in container.query("TEXT"):
            shown = e.plain_text()
            chars.update(c for c in shown if not c.isspace())
            if container is doc.modelspace() or container.name.lower() == "*model_space":
                placed.append((shown, e.dxf.insert.x, e.dxf.insert.y, e.dxf.height))
    return placed, chars


def region(placed, words, across, below, above):
    """The part of the drawing around the first text that holds one of
    words: `across` text heights to the right, `below` heights down and
    `above` heights up."""
    for shown, x, y, h in placed:
        if any(w in shown.replace(" ", "") for w in words):
            return (x - 2 * h, x + across * h, y - below * h, y + above * h), shown
    return None, None


def pixels(box, limits, shape):
    x0, x1, y0, y1 = limits
    height, width = shape[:2]
    left = int((box[0] - x0) / (x1 - x0) * width)
    right = int((box[1] - x0) / (x1 - x0) * width)
    top = int((y1 - box[3]) / (y1 - y0) * height)
    bottom = int((y1 - box[2]) / (y1 - y0) * height)
    return max(0, top), min(height, bottom), max(0, left), min(width, right)


def grey(path):
    image = matplotlib.image.imread(str(path))
    return image[..., :3].mean(axis=2)


def main():
    source, work, out = (pathlib.Path(a) for a in sys.argv[1:4])
    out.mkdir(parents=True, exist_ok=True)
    sys.path.insert(0, str(source / "tests" / "common"))
    from renderer import load_renderer
    render = load_renderer(source)
    problems = []
    for name in SHEETS:
        sheet = work / name
        if not sheet.is_file():
            problems.append("%s: no such sheet" % sheet)
            continue
        doc = ezdxf.readfile(str(sheet))
        placed, chars = texts(doc)
        chinese = [c for c in chars if "\u4e00" <= c <= "\u9fff"]
        stem = name.replace("/", "_")[:-4]
        full, stripped = out / (stem + ".png"), out / (stem + "_notext.png")
        limits, font, _ = render.render(sheet, full, dpi=DPI)
        render.render(sheet, stripped, limits=limits, strip_texts=True, dpi=DPI)

        covered = {chr(code) for code in ft2font.FT2Font(font).get_charmap()}
        missing = sorted(chars - covered)
        if len(chinese) < 20:
            problems.append("%s: only %d Chinese characters found" % (name, len(chinese)))
        if missing:
            problems.append("%s: %s has no glyph for %s" % (name, font, "".join(missing)))

        a, b = grey(full), grey(stripped)
        if a.shape != b.shape:
            problems.append("%s: the two renders differ in size" % name)
            continue
        for part, words, across, below, above in (("notes", NOTES_HEADINGS, 30, 12, 2),
                                                 ("title block", TITLE_BLOCK_WORDS, 30, 3, 10)):
            box, anchor = region(placed, words, across, below, above)
            if box is None:
                problems.append("%s: no text of the %s found" % (name, part))
                continue
            top, bottom, left, right = pixels(box, limits, a.shape)
            changed = int((abs(a[top:bottom, left:right] - b[top:bottom, left:right]) > 0.25).sum())
            print("%s: %s at %r: %d pixels of text" % (name, part, anchor, changed))
            if changed < 100:
                problems.append("%s: the %s show no texts (%d pixels)" % (name, part, changed))
        print("%s: %d characters, %d Chinese, all in %s; page %s" % (name, len(chars), len(chinese), font, full))
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
