#!/usr/bin/env python3
"""Reads back the site sheets the sweep left in a folder (NAME.dxf with NAME.json: the sheet,
"general", "cutting_edge" or "pit", and the angle texts of which one must be printed) with
ezdxf (encoding GBK), as an engineer on site reads them:

  - every chain of every view adds up: dimensions are read from their lines (a segment of the
    dimension layer with a tick at each end) and the value printed along each
    (sheet_check.dimension_pieces); where two runs on parallel lines near each other both have
    a boundary at the same two places, what they print between them adds up alike
    (sheet_check.runs_that_disagree);
  - no dimension prints 0 or less;
  - no text stands on another text or on a dimension line (sheet_check.label_problems); on the
    cutting edge, and with --extension-lines on every sheet, also on an extension line of a
    dimension (every segment of the dimension layer but the ticks);
  - no line of the sheet runs through a label of the cutting-edge plan or sections (their layers
    "平面图" and "1-1截面" to "5-5截面"): no outline, bar, leader or line of another view
    (sheet_check.struck_labels); on the general arrangement and the working pit no line runs
    through any label or value of a view: no outline, bar, leader, hidden or centre line, track
    or level mark (every layer but the dimensions', which label_problems reads, the hatching's
    and those of the tables, title block, notes and frame, whose texts stand in ruled cells);
  - on the general arrangement no text of a view stands on the hatching of a member (a line of
    the layer "shade"): a slab's or wall's thickness is read beside the member
    (sheet_check.struck_labels);
  - no line or polyline of the cutting-edge plan runs through a dimension's value (a TEXT of
    the dimension layer), as check_cutting_edge_drawings.py's plan_values_unstruck reads it;
  - no bar of the cutting-edge plan (colour 5 on its layer "平面图") runs past the plan: every
    segment longer than 15 ends within 8 of the box of the plan's outlines (its colour-1
    polylines of 8 or more vertices);
  - the crossing angle is printed;
  - every entity lies on the sheet with finite numbers (sheet_check.sheet_problems).

Usage: /usr/bin/python3 check_site_sheets.py FOLDER [--extension-lines] [--jobs N]
Prints each fault and, at the end, how many sheets and faults of each kind; exits 1 when a
sheet has a fault, 77 (skipped) when this Python has no ezdxf.
"""
import argparse
import collections
import json
import math
import multiprocessing
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import sheet_check  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)

# The layer of each sheet's dimensions.
DIMENSION_LAYERS = {"general": ["Dim"], "cutting_edge": ["Dim"], "pit": ["vosDimDist"]}
# The sheets whose labels are read with the extension lines counted without --extension-lines.
EXTENSION_LINES = {"general": False, "cutting_edge": True, "pit": False}
# The layers whose labels no line of the sheet may run through; None: every layer but those of
# the tables, title block, notes and frame (TABLE_LAYERS) and those of UNREAD_LAYERS.
UNSTRUCK_LAYERS = {"general": None, "cutting_edge": ["平面图", "1-1截面", "2-2截面", "3-3截面", "4-4截面", "5-5截面"],
                   "pit": None}
# The layers whose labels are not yet read against every line: section 1-1 of the general
# arrangement, whose rail levels "轨底      4.500" stand centred over their level marks, the
# mark between the name and the level in CAD's fonts but under the level's first figure in a
# proportional one.
UNREAD_LAYERS = {"general": ["1-1 截面"], "cutting_edge": [], "pit": []}
# The layers of the tables, title block, notes and frame, whose rules are no line of a view, and
# the hatching's, whose lines no reader takes for one.
TABLE_LAYERS = {"general": ["title", "主要工程数量表", "shade"], "cutting_edge": [],
                "pit": ["vosTblgj", "vosTblgch", "vosFd", "vosFuZh", "vosFrame", "shade"]}
# The layer of the view whose lines may run through no dimension's value.
UNSTRUCK_VALUES_OF = {"general": None, "cutting_edge": "平面图", "pit": None}
# The layer of the hatching no text of a view may stand on (None: not read).
HATCHING_LAYER = {"general": "shade", "cutting_edge": None, "pit": None}
# How far apart two parallel runs are compared (paper units).
NEAR = 30
# The layer of the cutting-edge plan, whose bars stay within its outlines.
PLAN_LAYER = {"general": None, "cutting_edge": "平面图", "pit": None}


def vertices(e):
    """The points of a line or polyline, in order."""
    if e.dxftype() == "LINE":
        return [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
    if e.dxftype() == "LWPOLYLINE":
        return [(p[0], p[1]) for p in e.get_points()]
    if e.dxftype() == "POLYLINE":
        return [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
    return []


def bars_past_plan(entities, layer):
    """The bars of the plan (colour 5) with a segment longer than 15 that ends more than 8 outside
    the box of the plan's outlines (colour 1, 8 vertices or more)."""
    plan = [e for e in entities if e.dxf.layer == layer]
    outlines = [vertices(e) for e in plan if e.dxf.color == 1 and len(vertices(e)) >= 8]
    if not outlines:
        return ["the plan has no outline"]
    xs = [x for o in outlines for x, _ in o]
    ys = [y for o in outlines for _, y in o]
    x0, x1, y0, y1 = min(xs) - 8, max(xs) + 8, min(ys) - 8, max(ys) + 8
    faults = []
    for e in plan:
        if e.dxf.color != 5:
            continue
        points = vertices(e)
        for a, b in zip(points, points[1:]):
            if math.dist(a, b) > 15 and any(not (x0 <= x <= x1 and y0 <= y <= y1) for x, y in (a, b)):
                faults.append("bar (%.1f, %.1f)-(%.1f, %.1f) runs past the plan" % (a + b))
    return faults


def check(path, extension_lines):
    """The faults of one sheet, each as (kind, text)."""
    expected = json.loads(path.with_suffix(".json").read_text(encoding="utf-8"))
    layers = DIMENSION_LAYERS[expected["sheet"]]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    entities = list(doc.modelspace())
    faults = [("sheet", p) for p in sheet_check.sheet_problems(doc)]
    pieces = sheet_check.dimension_pieces(entities, layers)
    disagree, _ = sheet_check.runs_that_disagree(pieces, NEAR)
    faults += [("chain", f) for f in disagree]
    faults += [("value", "dimension prints %d at (%.1f, %.1f)" % (v, a[0], a[1])) for a, _, v in pieces if v <= 0]
    extension_lines = extension_lines or EXTENSION_LINES[expected["sheet"]]
    faults += [("label", p) for p in sheet_check.label_problems(entities, layers, extension_lines=extension_lines)]
    unstruck = UNSTRUCK_LAYERS[expected["sheet"]]
    tables = TABLE_LAYERS[expected["sheet"]]
    if unstruck is None:
        views = [e for e in entities if e.dxf.layer not in tables]
        unstruck = sorted({e.dxf.layer for e in views if e.dxftype() == "TEXT"} - set(UNREAD_LAYERS[expected["sheet"]]))
        faults += [("struck", p) for p in sheet_check.struck_labels(views, unstruck, skip=layers)]
    elif unstruck:
        faults += [("struck", p) for p in sheet_check.struck_labels(entities, unstruck, skip=layers)]
    hatching = HATCHING_LAYER[expected["sheet"]]
    if hatching:
        chosen = [e for e in entities if (e.dxftype() == "TEXT" and e.dxf.layer not in tables)
                  or (e.dxftype() != "TEXT" and e.dxf.layer == hatching)]
        texts_of = sorted({e.dxf.layer for e in chosen if e.dxftype() == "TEXT"})
        faults += [("hatched", p) for p in sheet_check.struck_labels(chosen, texts_of)]
    view = UNSTRUCK_VALUES_OF[expected["sheet"]]
    if view:
        chosen = [e for e in entities if (e.dxftype() == "TEXT" and e.dxf.layer in layers)
                  or (e.dxftype() != "TEXT" and e.dxf.layer == view)]
        faults += [("struck value", p) for p in sheet_check.struck_labels(chosen, layers)]
    if PLAN_LAYER[expected["sheet"]]:
        faults += [("plan bar", p) for p in bars_past_plan(entities, PLAN_LAYER[expected["sheet"]])]
    texts = [e.dxf.text for e in entities if e.dxftype() == "TEXT"]
    if not any(angle in text for text in texts for angle in expected["angles"]):
        faults.append(("angle", "no text prints %s" % " or ".join(expected["angles"])))
    return path.name, faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--extension-lines", action="store_true")
    parser.add_argument("--jobs", type=int, default=1)
    args = parser.parse_args()
    paths = sorted(pathlib.Path(args.folder).glob("*.dxf"))
    if not paths:
        print("no drawings in", args.folder)
        return 1
    work = [(p, args.extension_lines) for p in paths]
    if args.jobs > 1:
        with multiprocessing.Pool(args.jobs) as pool:
            results = pool.starmap(check, work, chunksize=4)
    else:
        results = [check(*w) for w in work]
    counts = collections.Counter()
    sheets = collections.Counter()
    for name, faults in results:
        for kind, text in faults:
            print("%s: %s: %s" % (name, kind, text))
            counts[kind] += 1
        if faults:
            sheets[name.split("_")[0] if not name.startswith("cutting_edge") else "cutting_edge"] += 1
    print("%d sheets read, %d with faults %s; faults by kind %s"
          % (len(results), sum(sheets.values()), dict(sheets), dict(counts)))
    return 1 if counts else 0


if __name__ == "__main__":
    sys.exit(main())
