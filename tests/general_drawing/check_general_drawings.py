#!/usr/bin/env python3
"""Reads every general arrangement drawing the tests left in a folder with ezdxf (encoding
GBK), audits it and checks it against the expectations the test wrote beside it (NAME.json).

A drawing fails when its tag stream does not end with EOF, when it does not load, when the
audit reports an error or had to fix anything, when its limits are not (-10, 10) to
(800, 700), when an entity leaves the sheet frame or holds a number that is not finite
(sheet_check.py), when a text cannot be read (its box as CAD lays it out overlaps another text's
by more than sheet_check.TEXT_OVERLAP of the smaller height on each side, or a line of layer
"Dim" but a dimension's tick, the extension lines across the dimensions' ends included, runs
more than sheet_check.LINE_INSET of its height into it: sheet_check.label_problems with
extension_lines), or when
an expectation does not hold:
  layers      the layers the entities are on (as a set)
  texts       texts that must be among the drawing's TEXT entities
  quantities  the quantities of the main quantity table (its colour-2 texts), in order
  counts      {entity type: number} over the whole drawing
  frames      x of the outer and the inner frame's left sides (the first two polylines
              on layer "title")
  chains      [{"angle": 0 or 90, "values": [...], "total": n}]: dimensions printed in
              this order on one line, such as the spans across the box, adding up to
              total where it is given (optional)
  unstruck    values of layer "Dim" that no line of another layer (an outline, a hidden or
              centre line) runs through: sheet_check.struck_labels (optional)
  centre_lines_clear
              true: no value of layer "Dim" has a centre line through it, a dash or dot
              (colour 1) of section 1-1's, the entrance elevation's, the half plan's
              or the half cross-section's centre lines, nor the half plan's crossing
              angle arc (colour 1 too): sheet_check.struck_labels (optional)
  outlines_clear
              [view layers]: no value of layer "Dim" has a line of these views through
              it other than their centre lines (outlines, a parapet, the rails):
              sheet_check.struck_labels (optional)
  hatching_clear
              true: no value of layer "Dim" stands on the hatching of a shaded member (a
              line of layer "shade" runs through it): sheet_check.struck_labels (optional)

Usage: /usr/bin/python3 check_general_drawings.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import sheet_check  # noqa: E402

try:
    import ezdxf
    from ezdxf.lldxf.tagger import ascii_tags_loader
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)


# The layers whose lines of colour 1 are the dashes and dots of a centre line
# (on the half plan, also the crossing angle's arc).
CENTRE_LINE_LAYERS = ("1-1 截面", "出入口立面", "半平面", "半箱身斜横截面")


def check(path, expected):
    with open(path, encoding="gbk") as stream:
        tags = list(ascii_tags_loader(stream))
    problems = [] if tags and (tags[-1].code, tags[-1].value) == (0, "EOF") else ["does not end with EOF"]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems += ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    limits = (tuple(doc.header["$LIMMIN"])[:2], tuple(doc.header["$LIMMAX"])[:2])
    if limits != ((-10, 10), (800, 700)):
        problems.append("limits %s" % (limits,))
    entities = list(doc.modelspace())
    problems += sheet_check.sheet_problems(doc)
    problems += sheet_check.chain_problems(entities, expected.get("chains", []))
    problems += sheet_check.label_problems(entities, ["Dim"], extension_lines=True)
    unstruck = set(expected.get("unstruck", []))
    if unstruck:
        values = [e for e in entities if e.dxftype() != "TEXT" or e.dxf.text in unstruck]
        problems += sheet_check.struck_labels(values, ["Dim"], skip=["Dim"])
    if expected.get("centre_lines_clear"):
        centre = [e for e in entities if (e.dxftype() == "TEXT" and e.dxf.layer == "Dim") or
                  (e.dxftype() != "TEXT" and e.dxf.layer in CENTRE_LINE_LAYERS and e.dxf.get("color") == 1)]
        problems += sheet_check.struck_labels(centre, ["Dim"])
    if expected.get("hatching_clear"):
        hatched = [e for e in entities if (e.dxftype() == "TEXT" and e.dxf.layer == "Dim") or
                   (e.dxftype() != "TEXT" and e.dxf.layer == "shade")]
        problems += sheet_check.struck_labels(hatched, ["Dim"])
    views = expected.get("outlines_clear", [])
    if views:
        outlines = [e for e in entities if (e.dxftype() == "TEXT" and e.dxf.layer == "Dim") or
                    (e.dxftype() != "TEXT" and e.dxf.layer in views and
                     not (e.dxf.layer in CENTRE_LINE_LAYERS and e.dxf.get("color") == 1))]
        problems += sheet_check.struck_labels(outlines, ["Dim"])

    layers = sorted({e.dxf.layer for e in entities})
    if layers != sorted(expected["layers"]):
        problems.append("layers %s, expected %s" % (layers, sorted(expected["layers"])))

    texts = [e.dxf.text for e in entities if e.dxftype() == "TEXT"]
    for want in expected["texts"]:
        if want not in texts:
            problems.append("text %r not found" % want)

    quantities = [e.dxf.text for e in entities
                  if e.dxftype() == "TEXT" and e.dxf.layer == "主要工程数量表" and e.dxf.get("color") == 2]
    if quantities != expected["quantities"]:
        problems.append("quantities %s, expected %s" % (quantities, expected["quantities"]))

    for kind, number in expected["counts"].items():
        got = sum(1 for e in entities if e.dxftype() == kind)
        if got != number:
            problems.append("%d %s entities, expected %d" % (got, kind, number))

    frames = [e for e in entities if e.dxftype() == "POLYLINE" and e.dxf.layer == "title"][:2]
    lefts = [round(min(v.dxf.location.x for v in f.vertices), 3) for f in frames]
    if lefts != expected["frames"]:
        problems.append("frames start at %s, expected %s" % (lefts, expected["frames"]))
    return problems, len(entities)


def main():
    folder = pathlib.Path(sys.argv[1])
    paths = sorted(folder.glob("*.dxf"))
    if not paths:
        print("no drawings in", folder)
        return 1
    failed = 0
    for path in paths:
        try:
            expected = json.loads(path.with_suffix(".json").read_text(encoding="utf-8"))
            problems, count = check(path, expected)
        except Exception as error:  # a drawing that does not load at all
            problems, count = ["cannot read: %s" % error], 0
        print("%s %s: %d entities" % ("FAIL" if problems else "ok  ", path.name, count))
        for p in problems:
            print("    " + p)
        failed += bool(problems)
    print("%d drawings read back, %d failed" % (len(paths), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
