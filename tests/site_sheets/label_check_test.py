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

The site sheets' read-back (check_site_sheets.check) counts the extension lines on the cutting
edge whatever its options, and not on the general arrangement unless asked; it reads the labels
of the cutting-edge sections ("1-1截面" to "5-5截面") for lines through them as it reads the
plan's.

On the general arrangement it finds a value standing on the hatching of a member (a line of the
layer "shade" through it) and passes one beside the hatching.

Each case is a small sheet written here with ezdxf (a text of height 3 and width factor 0.7 and
one dimension of layer "Dim": its line with a tick at each end and its two extension lines) into
OUT, read back and checked with the extension lines counted.

Usage: /usr/bin/python3 label_check_test.py OUT
Exits 77 (skipped) when this Python has no ezdxf, 1 when a case is not read as it should be.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sheet_check  # noqa: E402
import check_site_sheets  # noqa: E402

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


# (name, sheet, text, its layer, line from, line to, fault kind or None) of the read-back: a value
# "60" with its dimension's extension line through it, or a section label with a line of its layer
# (write_read_back).
READ_BACK_CASES = [
    ("cutting edge: a value on an extension line", "cutting_edge", "60", "Dim", None, None, "label"),
    ("general arrangement: a value on an extension line", "general", "60", "Dim", None, None, None),
    ("cutting edge: a bar through a section's label", "cutting_edge", "N 213'Φ12", "1-1截面", (1.0, -1.0),
     (1.0, 4.0), "struck"),
    ("cutting edge: a section's label on its leader", "cutting_edge", "N 213'Φ12", "1-1截面", (-10.0, 0.0),
     (30.0, 0.0), None),
]

# (name, sheet, line from, line to, fault kind or None): a value "80" of layer "Dim" with one line
# of the hatching (layer "shade") at 45 degrees through it or past it.
HATCHED_CASES = [
    ("general arrangement: a value on its member's hatching", "general", (-1.0, -1.0), (4.0, 4.0), "hatched"),
    ("general arrangement: a value beside the hatching", "general", (5.0, -1.0), (10.0, 4.0), None),
    ("cutting edge: the hatching is not read", "cutting_edge", (-1.0, -1.0), (4.0, 4.0), None),
]


def write_struck(path, a, b, text="N 207 Φ16 S", layer="平面图"):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_text(text, dxfattribs={"height": 2.5, "width": 0.8, "layer": layer}).set_placement((0, 0))
    msp.add_line(a, b, dxfattribs={"layer": layer})
    doc.saveas(path)


def write_read_back(path, text, layer, a, b, line_layer=None):
    """A sheet as the read-back takes it, in GBK: the text at (0, 0) and either the line a-b on
    its layer (line_layer, where given) or, without a, a dimension whose line runs 0.375 under the value's baseline from
    x = -20 to 1, an extension line 1.5 each side of the line at each end."""
    doc = ezdxf.new("R2000")
    doc.header["$DWGCODEPAGE"] = "ANSI_936"
    msp = doc.modelspace()
    height = 2.0 if a is None else 2.5
    msp.add_text(text, dxfattribs={"height": height, "width": 0.75, "layer": layer}).set_placement((0, 0))
    if a is None:
        y = -0.375
        for ex in (-20.0, 1.0):
            msp.add_line((ex, y - 1.5), (ex, y + 1.5), dxfattribs={"layer": "Dim"})
            msp.add_line((ex - 0.75, y - 0.75), (ex + 0.75, y + 0.75), dxfattribs={"layer": "Dim"})
        msp.add_line((-20.0, y), (1.0, y), dxfattribs={"layer": "Dim"})
    else:
        msp.add_line(a, b, dxfattribs={"layer": line_layer or layer})
    doc.saveas(path, encoding="gbk")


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
    for k, (name, sheet, text, layer, a, b, kind) in enumerate(READ_BACK_CASES):
        path = out / ("read_back_%d.dxf" % k)
        write_read_back(path, text, layer, a, b)
        path.with_suffix(".json").write_text(json.dumps({"sheet": sheet, "angles": ["60.00°"]}), encoding="utf-8")
        _, faults = check_site_sheets.check(path, False)
        found = [f for f in faults if f[0] in ("label", "struck")]
        if [f[0] for f in found] != ([kind] if kind else []):
            failed += 1
            print("FAIL %s: %s" % (name, found or "no fault"))
        else:
            print("ok   %s" % name)
    for k, (name, sheet, a, b, kind) in enumerate(HATCHED_CASES):
        path = out / ("hatched_%d.dxf" % k)
        write_read_back(path, "80", "Dim", a, b, line_layer="shade")
        path.with_suffix(".json").write_text(json.dumps({"sheet": sheet, "angles": ["60.00°"]}), encoding="utf-8")
        _, faults = check_site_sheets.check(path, False)
        found = [f for f in faults if f[0] in ("label", "struck", "hatched")]
        if [f[0] for f in found] != ([kind] if kind else []):
            failed += 1
            print("FAIL %s: %s" % (name, found or "no fault"))
        else:
            print("ok   %s" % name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
