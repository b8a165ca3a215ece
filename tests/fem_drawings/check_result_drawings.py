#!/usr/bin/env python3
"""Reads every result drawing the drawing tests left in a folder with ezdxf (encoding GBK),
audits it and checks it against the expectations the test wrote beside it (NAME.json).

A drawing fails when its tag stream does not end with EOF, when it does not load, when the
audit reports an error or had to fix anything, or when an expectation does not hold:
  outline        [xmin, ymin, xmax, ymax] of the first closed polyline on layer "3"
  texts          texts that must be among the drawing's TEXT entities
  counts         {entity type: number} over the whole drawing
  layers         the names of the layer table, in order
  vertex_counts  {layer: [vertices of each polyline on it, in drawing order]}
  points         [[layer, polyline index on that layer, vertex index, x, y], ...]

Usage: /usr/bin/python3 check_result_drawings.py FOLDER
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


def polylines(entities, layer):
    return [e for e in entities if e.dxftype() == "POLYLINE" and e.dxf.layer == layer]


def points_of(polyline):
    return [(v.dxf.location.x, v.dxf.location.y) for v in polyline.vertices]


def check(path, expected):
    with open(path, encoding="gbk") as stream:
        tags = list(ascii_tags_loader(stream))
    problems = [] if tags and (tags[-1].code, tags[-1].value) == (0, "EOF") else ["does not end with EOF"]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems += ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    entities = list(doc.modelspace())

    if "outline" in expected:
        closed = [p for p in polylines(entities, "3") if p.is_closed]
        if not closed:
            problems.append("no closed outline on layer 3")
        else:
            xs, ys = zip(*points_of(closed[0]))
            got = [min(xs), min(ys), max(xs), max(ys)]
            if any(abs(a - b) > TOLERANCE for a, b in zip(got, expected["outline"])):
                problems.append("outline %s, expected %s" % (got, expected["outline"]))

    texts = [e.dxf.text for e in entities if e.dxftype() == "TEXT"]
    for want in expected.get("texts", []):
        if want not in texts:
            problems.append("text %r not found" % want)

    for kind, number in expected.get("counts", {}).items():
        got = sum(1 for e in entities if e.dxftype() == kind)
        if got != number:
            problems.append("%d %s entities, expected %d" % (got, kind, number))

    if "layers" in expected:
        got = [layer.dxf.name for layer in doc.layers]
        # ezdxf adds the layers it requires ("0", "Defpoints") when they are missing.
        got = [name for name in got if name != "Defpoints"]
        if got != expected["layers"]:
            problems.append("layers %s, expected %s" % (got, expected["layers"]))

    for layer, counts in expected.get("vertex_counts", {}).items():
        got = [len(points_of(p)) for p in polylines(entities, layer)]
        if got != counts:
            problems.append("polylines on %s have %s vertices, expected %s" % (layer, got, counts))

    for layer, index, vertex, x, y in expected.get("points", []):
        lines = polylines(entities, layer)
        if index >= len(lines) or vertex >= len(points_of(lines[index])):
            problems.append("no vertex %d of polyline %d on %s" % (vertex, index, layer))
            continue
        gx, gy = points_of(lines[index])[vertex]
        if abs(gx - x) > TOLERANCE or abs(gy - y) > TOLERANCE:
            problems.append("vertex %d of polyline %d on %s at (%.3f, %.3f), expected (%.3f, %.3f)"
                            % (vertex, index, layer, gx, gy, x, y))
    return problems


if __name__ == "__main__":
    sys.exit(drawing_check.run(check))
