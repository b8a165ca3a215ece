#!/usr/bin/env python3
"""Reads every reinforcement drawing the drawing tests left in a folder with ezdxf (encoding
GBK), audits it and checks it against the expectations the test wrote beside it (NAME.json).

A drawing fails when its tag stream does not end with EOF, when it does not load, when the
audit reports an error or had to fix anything (an INSERT of a block the drawing does not
define is such a fault), or when an expectation does not hold:
  layers        the names of the layer table, in order
  blocks        block names the BLOCKS section defines first, in this order
  defines       block names the BLOCKS section must define, in any order
  inserts       block names the drawing must insert (letter case as written)
  texts         texts that must be among the drawing's TEXT entities
  absent        texts that must not be among them
  sheet         [width, height] of the closed sheet frame from (0, 0) on layer "X"

Usage: /usr/bin/python3 check_rebar_drawings.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import drawing_check  # noqa: E402

try:
    import ezdxf
    from ezdxf.lldxf.tagger import ascii_tags_loader
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)

TOLERANCE = 0.0015  # the writer rounds coordinates to three decimals
LAYOUT_BLOCKS = {"*MODEL_SPACE", "*PAPER_SPACE", "$MODEL_SPACE", "$PAPER_SPACE"}


def check(path, expected):
    with open(path, encoding="gbk") as stream:
        tags = list(ascii_tags_loader(stream))
    problems = [] if tags and (tags[-1].code, tags[-1].value) == (0, "EOF") else ["does not end with EOF"]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems += ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    entities = list(doc.modelspace())

    if "layers" in expected:
        got = [layer.dxf.name for layer in doc.layers if layer.dxf.name != "Defpoints"]
        if got != expected["layers"]:
            problems.append("layers %s, expected %s" % (got, expected["layers"]))

    defined = [b.name for b in doc.blocks if b.name.upper() not in LAYOUT_BLOCKS]
    if "blocks" in expected and defined[:len(expected["blocks"])] != expected["blocks"]:
        problems.append("blocks start %s, expected %s" % (defined[:len(expected["blocks"])], expected["blocks"]))
    for name in expected.get("defines", []):
        if name not in defined:
            problems.append("block %r not defined" % name)

    inserted = {e.dxf.name for e in entities if e.dxftype() == "INSERT"}
    for name in expected.get("inserts", []):
        if name not in inserted:
            problems.append("block %r not inserted" % name)

    texts = {e.dxf.text for e in entities if e.dxftype() == "TEXT"}
    for want in expected.get("texts", []):
        if want not in texts:
            problems.append("text %r not found" % want)
    for unwanted in expected.get("absent", []):
        if unwanted in texts:
            problems.append("text %r found" % unwanted)

    if "sheet" in expected:
        width, height = expected["sheet"]
        frames = []
        for e in entities:
            if e.dxftype() == "POLYLINE" and e.dxf.layer == "X":
                points = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                xs, ys = zip(*points)
                frames.append((min(xs), min(ys), max(xs), max(ys)))
        if not any(abs(f[0]) < TOLERANCE and abs(f[1]) < TOLERANCE and abs(f[2] - width) < TOLERANCE
                   and abs(f[3] - height) < TOLERANCE for f in frames):
            problems.append("no sheet frame %s x %s on layer X" % (width, height))
    return problems


if __name__ == "__main__":
    sys.exit(drawing_check.run(check))
