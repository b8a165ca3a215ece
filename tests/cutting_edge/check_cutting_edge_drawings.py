#!/usr/bin/env python3
"""Reads every cutting-edge drawing the tests left in a folder with ezdxf (encoding GBK),
audits it and checks it against the expectations the test wrote beside it (NAME.json).

A drawing fails when its tag stream does not end with EOF, when it does not load, when the
audit reports an error or had to fix anything, when an entity leaves the sheet frame or holds
a number that is not finite (sheet_check.py), when a label cannot be read (two texts whose
boxes as CAD lays them out overlap by more than sheet_check.TEXT_OVERLAP of the smaller height
on each side, or a text that a dimension line of layer "Dim", or an extension line across a
dimension's end, runs into by more than sheet_check.LINE_INSET of its height;
sheet_check.label_problems), when a closed outline crosses itself, or when an expectation does
not hold:
  layers     the layers the entities are on, as a set
  texts      texts that must be among the drawing's TEXT entities
  text_at    [[text, x, y], ...]: a TEXT of that content starts at (x, y)
  closed     [[layer, [[x, y], ...]], ...]: a closed polyline on that layer with these vertices
  chains     [{"angle": 0 or 90, "values": [...]}]: dimensions printed in this order on one line
  clear_of   [[layer, other], ...]: no entity of the first layer (texts by their extents) reaches
             into the box that holds everything of the other
  unstruck   [[layer, text], ...]: no line or polyline of that layer runs into a TEXT of that
             content (its box as CAD lays it out, less sheet_check.LINE_INSET of its height)
  plan_values_unstruck  [text, ...]: no line or polyline of the plan (layer "平面图") runs into
             a dimension's value (a TEXT of layer "Dim") of that content (plan_struck_values)
Besides, the bar table's subtotals must add up to its two totals.

Usage: /usr/bin/python3 check_cutting_edge_drawings.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import drawing_check  # noqa: E402
import sheet_check  # noqa: E402

try:
    import ezdxf
    from ezdxf import bbox
    from ezdxf.lldxf.tagger import ascii_tags_loader
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)

TOLERANCE = 0.0015  # the writer rounds coordinates to three decimals


def near(a, b):
    return abs(a - b) <= TOLERANCE


def check_totals(texts):
    """The subtotal entries "Φ16: 1.234 kg" add up to the totals "Φ a kg φ b kg"."""
    totals = [t for t in texts if re.fullmatch(r"Φ [\d.]+ kg φ [\d.]+ kg", t)]
    if len(totals) != 1:
        return ["%d totals lines" % len(totals)]
    coarse, fine = (float(v) for v in re.findall(r"[\d.]+", totals[0]))
    sums = {"Φ": 0.0, "φ": 0.0}
    for t in texts:
        m = re.fullmatch(r"([Φφ])\d+: ([\d.]+) kg", t)
        if m:
            sums[m.group(1)] += float(m.group(2))
    problems = []
    if abs(sums["Φ"] - coarse) > 0.0051 or abs(sums["φ"] - fine) > 0.0051:
        problems.append("subtotals %.3f / %.3f, totals %s" % (sums["Φ"], sums["φ"], totals[0]))
    return problems


def crossing(a, b, c, d):
    """Whether segments ab and cd cross at a point inside both (touching ends and collinear
    overlaps do not count)."""
    def side(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    tiny = 1e-9 * (abs(b[0] - a[0]) + abs(b[1] - a[1]) + abs(d[0] - c[0]) + abs(d[1] - c[1]) + 1)
    s1, s2, s3, s4 = side(a, b, c), side(a, b, d), side(c, d, a), side(c, d, b)
    return ((s1 > tiny and s2 < -tiny) or (s1 < -tiny and s2 > tiny)) and \
        ((s3 > tiny and s4 < -tiny) or (s3 < -tiny and s4 > tiny))


def self_crossings(entities):
    """The closed outlines of which two edges cross, as "layer: edges i/j"."""
    problems = []
    for e in entities:
        if e.dxftype() != "POLYLINE" or not e.is_closed:
            continue
        p = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        n = len(p)
        found = next(((i, j) for i in range(n) for j in range(i + 2, n)
                      if not (i == 0 and j == n - 1) and crossing(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])),
                     None)
        if found:
            problems.append("outline on %s crosses itself, edges %d/%d" % (e.dxf.layer, found[0], found[1]))
    return problems


def plan_struck_values(entities, texts=None):
    """The dimensions' values (TEXT of layer "Dim", of the given contents where texts is
    given) that a line or polyline of the plan runs into, as sheet_check.struck_labels
    reports them."""
    chosen = [e for e in entities
              if (e.dxftype() == "TEXT" and e.dxf.layer == "Dim" and (texts is None or e.dxf.text in texts))
              or (e.dxftype() != "TEXT" and e.dxf.layer == "平面图")]
    return sheet_check.struck_labels(chosen, ["Dim"])


def check(path, expected):
    with open(path, encoding="gbk") as stream:
        tags = list(ascii_tags_loader(stream))
    problems = [] if tags and (tags[-1].code, tags[-1].value) == (0, "EOF") else ["does not end with EOF"]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems += ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    entities = list(doc.modelspace())
    problems += sheet_check.sheet_problems(doc)
    problems += sheet_check.chain_problems(entities, expected.get("chains", []))
    problems += sheet_check.label_problems(entities, ["Dim"], extension_lines=True)
    problems += self_crossings(entities)

    if "layers" in expected:
        got = sorted({e.dxf.layer for e in entities})
        if got != sorted(expected["layers"]):
            problems.append("layers %s, expected %s" % (got, sorted(expected["layers"])))

    text_entities = [e for e in entities if e.dxftype() == "TEXT"]
    texts = [e.dxf.text for e in text_entities]
    for want in expected.get("texts", []):
        if want not in texts:
            problems.append("text %r not found" % want)
    for want, x, y in expected.get("text_at", []):
        if not any(e.dxf.text == want and near(e.dxf.insert.x, x) and near(e.dxf.insert.y, y) for e in text_entities):
            places = [(round(e.dxf.insert.x, 3), round(e.dxf.insert.y, 3)) for e in text_entities if e.dxf.text == want]
            problems.append("text %r not at (%.3f, %.3f) but at %s" % (want, x, y, places))

    for layer, points in expected.get("closed", []):
        found = False
        for e in entities:
            if e.dxftype() != "POLYLINE" or e.dxf.layer != layer or not e.is_closed:
                continue
            got = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            if len(got) == len(points) and all(near(a, c) and near(b, d) for (a, b), (c, d) in zip(got, points)):
                found = True
                break
        if not found:
            problems.append("no closed polyline %s on %s" % (points, layer))

    for layer, other in expected.get("clear_of", []):
        box = bbox.extents(e for e in entities if e.dxf.layer == other)
        for e in entities:
            if e.dxf.layer != layer:
                continue
            own = bbox.extents([e])
            # In plan only: the boxes of a flat drawing have no depth.
            if own.has_data and box.has_data and own.extmin.x < box.extmax.x and box.extmin.x < own.extmax.x \
                    and own.extmin.y < box.extmax.y and box.extmin.y < own.extmax.y:
                text = e.dxf.text if e.dxftype() == "TEXT" else ""
                problems.append("%s %s on %s reaches into %s (%.1f..%.1f x %.1f..%.1f)" % (
                    e.dxftype(), text, layer, other, box.extmin.x, box.extmax.x, box.extmin.y, box.extmax.y))

    for layer, wanted in expected.get("unstruck", []):
        lines = [seg for e in entities if e.dxf.layer == layer for seg in sheet_check._segments(e)]
        for e in text_entities:
            if e.dxf.layer != layer or e.dxf.text != wanted:
                continue
            inner = sheet_check._shrunk(sheet_check.text_box(e), sheet_check.LINE_INSET * e.dxf.get("height", 1.0))
            for a, b in lines:
                if not sheet_check._separated(inner, [a, b]):
                    problems.append("text %r struck by a line of %s at (%.1f, %.1f)" % (wanted, layer, *a))
                    break

    wanted = expected.get("plan_values_unstruck", [])
    if wanted:
        problems += ["plan: " + p for p in plan_struck_values(entities, set(wanted))]

    problems += check_totals(texts)
    return problems


if __name__ == "__main__":
    sys.exit(drawing_check.run(check))
