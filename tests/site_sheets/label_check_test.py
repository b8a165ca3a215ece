#!/usr/bin/env python3
"""The label check of the site sheets' read-back (sheet_check.label_problems) reads a text with a
wide run of blanks inside as its parts: the general arrangement's rail level "轨底      4.500"
has its level mark between the name and the level, and the mark's extension line runs through
the blanks there, striking neither part. A line through either part, a line along the whole text
and a line through a single blank between words (as in "N 202 Φ14 S") still strike it.

The check of the cutting-edge plan's labels against every line of the sheet
(sheet_check.struck_labels) passes a label set on its leader, its baseline on the leader's line
or just above it, or hung just under a line, and finds a line across a label or along its
middle.

Each case is a small sheet written here with ezdxf (a text of height 3 and width factor 0.7 and
one dimension of layer "Dim": its line with a tick at each end and its two extension lines) into
OUT, read back and checked with the extension lines counted.

Usage: /usr/bin/python3 label_check_test.py OUT
Exits 77 (skipped) when this Python has no ezdxf, 1 when a case is not read as it should be.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import sheet_check  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)

# A figure or blank advances by its share of the height times the width factor: "轨底" ends at
# 2 x 3 x 0.7 = 4.2, the six blanks at 4.2 + 6 x 0.364 x 2.1 = 8.79.
CASES = [
    # (name, text, x of the dimension's right extension line, y of its line, struck)
    ("extension line through the blanks", "轨底      4.500", 6.5, 8.0, False),
    ("extension line through the name", "轨底      4.500", 2.0, 8.0, True),
    ("extension line through the level", "轨底      4.500", 11.0, 8.0, True),
    ("dimension line along the text", "轨底      4.500", 30.0, 1.5, True),
    ("extension line through one blank", "N 202 Φ14 S", 6.9, 8.0, True),
]


# (name, line from, line to, struck) against "N 207 Φ16 S" of height 2.5 at (0, 0), on the plan's
# layer, the line a leader or bar of that layer.
STRUCK_CASES = [
    ("leader along the baseline", (-10.0, 0.0), (30.0, 0.0), False),
    ("leader just under the baseline", (-10.0, -0.3), (30.0, -0.3), False),
    ("line along the top", (-10.0, 2.5), (30.0, 2.5), False),
    ("line across the middle", (8.0, -3.0), (8.0, 5.0), True),
    ("slanted line through the start", (-1.0, -1.0), (2.0, 3.0), True),
    ("line along the middle", (-10.0, 1.25), (30.0, 1.25), True),
]


def write_struck(path, a, b):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_text("N 207 Φ16 S", dxfattribs={"height": 2.5, "width": 0.8, "layer": "平面图"}).set_placement((0, 0))
    msp.add_line(a, b, dxfattribs={"layer": "平面图"})
    doc.saveas(path)


def write(path, text, x, y):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_text(text, dxfattribs={"height": 3.0, "width": 0.7, "layer": "Text"}).set_placement((0, 0))
    left = -20.0
    # The extension lines from below the text up past the dimension line, the line between
    # them and a tick across each of its ends.
    for ex in (left, x):
        msp.add_line((ex, -2.0), (ex, y + 2.0), dxfattribs={"layer": "Dim"})
        msp.add_line((ex - 0.7, y - 0.7), (ex + 0.7, y + 0.7), dxfattribs={"layer": "Dim"})
    msp.add_line((left, y), (x, y), dxfattribs={"layer": "Dim"})
    doc.saveas(path)


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    failed = 0
    for k, (name, text, x, y, struck) in enumerate(CASES):
        path = out / ("label_check_%d.dxf" % k)
        write(path, text, x, y)
        entities = list(ezdxf.readfile(str(path)).modelspace())
        problems = sheet_check.label_problems(entities, ["Dim"], extension_lines=True)
        if bool(problems) != struck:
            failed += 1
            print("FAIL %s: %s" % (name, problems or "not struck"))
        else:
            print("ok   %s" % name)
    for k, (name, a, b, struck) in enumerate(STRUCK_CASES):
        path = out / ("struck_check_%d.dxf" % k)
        write_struck(path, a, b)
        entities = list(ezdxf.readfile(str(path)).modelspace())
        problems = sheet_check.struck_labels(entities, ["平面图"], skip=["Dim"])
        if bool(problems) != struck:
            failed += 1
            print("FAIL %s: %s" % (name, problems or "not struck"))
        else:
            print("ok   %s" % name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
