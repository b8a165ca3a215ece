#!/usr/bin/env python3
"""Reads every pit sheet the sheet tests left in a folder with ezdxf (encoding GBK), audits
it and checks it against the expectations the test wrote beside it (NAME.json).

A sheet fails when its tag stream does not end with EOF, when it does not load, when the
audit reports an error or had to fix anything, when an entity leaves the sheet frame or holds
a number that is not finite (sheet_check.py), when it carries a LAYER table entry (the
sheet's layers come into being by use), when a label cannot be read (two texts whose boxes,
as CAD lays them out, overlap by more than sheet_check.TEXT_OVERLAP of the smaller height on
each side, or a text that a dimension or extension line of "vosDimDist" runs into by more than
sheet_check.LINE_INSET of its height; sheet_check.py), or
when an expectation does not hold:
  texts        texts that must be among the TEXT entities (outer blanks not compared)
  layers       the layers the entities are on, exactly
  frame        [left, bottom, right, top] of the inner sheet frame (colour 5 on "vosFrame") as
               the layout gives it; each side may stand further out where the drawing needs the
               room, and then every text's box (as CAD lays it out) lies inside the inner frame
  frame_height the inner frame's height, exactly: the frame grows no taller than the layout's
  empty_share  the largest share of the inner frame's area that an empty rectangle in it may
               take (lines, arcs and text boxes fill the cells of a 5-unit grid they touch)
  bar_table    top-left corner of the bar quantity table (the tables may both stand further
               right by the same amount, where the plan leans over the details and everything
               placed from the sheet's right moves right): marks N1 to N8 in order, or N1 to N6
               where no corner block has N7 and N8 bars (N5 may take a row per back-beam
               piece), no row without bars, every row's total its count times its
               length, the total line the sums per diameter
               and their weights at 0.6165 and 1.57824 kg/m
  works_table  top-left corner of the works quantity table (which may stand further right
               with the bar table, or higher, where section 1-1 rises clear of the plans with
               everything placed from the sheet's top): its steel row must repeat the
               weights of the bar table's total line

Usage: /usr/bin/python3 check_pit_drawings.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import math
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import drawing_check  # noqa: E402
import sheet_check  # noqa: E402

try:
    import ezdxf
    from ezdxf.lldxf.tagger import ascii_tags_loader
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)

TOLERANCE = 0.0015  # the writer rounds coordinates to three decimals
BAR_COLUMNS = [0, 15, 30, 80, 100, 120, 140]
WORKS_COLUMNS = [0, 20, 100, 120, 150]
TOTAL_LINE = re.compile(r"总计 φ10  ([\d.]+)m ([\d.]+)kg  Φ16 ([\d.]+)m ([\d.]+) kg")


def cells(texts, corner, columns, layer):
    """{(row, column): text} of a table whose header row is 12 high and rows 10 high."""
    x0, y0 = corner
    found = {}
    for e in texts:
        if e.dxf.layer != layer:
            continue
        point = e.dxf.align_point if e.dxf.hasattr("align_point") else e.dxf.insert
        x, y = point.x, point.y
        if not (x0 < x < x0 + columns[-1] and y < y0):
            continue
        row = 0 if y > y0 - 12 else int(math.floor((y0 - 12 - y) / 10)) + 1
        column = max(i for i, edge in enumerate(columns) if x0 + edge < x)
        found[(row, column)] = e.dxf.text
    return found


def check_bar_table(texts, corner):
    """Marks N1 to N8 in order, each row's total its count times its length. A mark may stand
    over several rows (N5, one row per back-beam piece): each row takes the mark written
    nearest to its middle."""
    table = cells(texts, corner, BAR_COLUMNS, "vosTblgj")
    x0, y0 = corner
    marks = []  # (y, mark, diameter) of the first two columns' texts
    for e in texts:
        point = e.dxf.align_point if e.dxf.hasattr("align_point") else e.dxf.insert
        if e.dxf.layer == "vosTblgj" and x0 < point.x < x0 + BAR_COLUMNS[1] and y0 - 12 > point.y:
            diameter = next((d.dxf.text for d in texts if d.dxf.layer == "vosTblgj"
                             and abs((d.dxf.align_point if d.dxf.hasattr("align_point") else d.dxf.insert).y
                                     - point.y) < 0.01
                             and x0 + BAR_COLUMNS[1] < (d.dxf.align_point if d.dxf.hasattr("align_point")
                                                        else d.dxf.insert).x < x0 + BAR_COLUMNS[2]), None)
            marks.append((point.y, e.dxf.text, diameter))
    problems, sums = [], {"φ10": 0.0, "Φ16": 0.0}
    totals = [(row, TOTAL_LINE.fullmatch(text)) for (row, _), text in table.items() if TOTAL_LINE.fullmatch(text)]
    if len(totals) != 1:
        return problems + ["bar table total line in rows %s" % [row for row, _ in totals]], None
    total_rows = [totals[0][0]]
    order = []
    for row in range(1, total_rows[0]):
        middle = y0 - 12 - 10 * (row - 1) - 5
        if not marks:
            problems.append("bar table without marks")
            break
        _, mark, diameter = min(marks, key=lambda m: abs(m[0] - middle))
        if not order or order[-1] != mark:
            order.append(mark)
        if diameter not in sums:
            problems.append("bar table row %d reads %r %r" % (row, mark, diameter))
            continue
        if table.get((row, 4)) == "0" or table.get((row, 5)) == "0.00":
            problems.append("bar %s: a row without bars" % mark)
            continue
        each, count, total = (float(table[(row, c)]) for c in (3, 4, 5))
        # Each length is printed to the millimetre, the total to the centimetre.
        if abs(total - count * each / 1000) > count * 0.5 / 1000 + 0.005:
            problems.append("bar %s: %g x %g mm is not %g m" % (mark, count, each, total))
        sums[diameter] += total
    # N7 and N8 have rows only where the skew leaves corner blocks.
    if order not in (["N%d" % i for i in range(1, 9)], ["N%d" % i for i in range(1, 7)]):
        problems.append("bar table marks %s" % order)
    line = totals[0][1]
    phi10, kg10, phi16, kg16 = (float(v) for v in line.groups())
    if abs(phi10 - sums["φ10"]) > 0.04 or abs(phi16 - sums["Φ16"]) > 0.02:
        problems.append("total line %s, rows sum to %s" % (line.groups(), sums))
    if abs(kg10 - phi10 * 0.6165) > 0.06 or abs(kg16 - phi16 * 1.57824) > 0.06:
        problems.append("weights %g and %g kg do not match %g and %g m" % (kg10, kg16, phi10, phi16))
    return problems, (line.group(2), line.group(4))


def largest_empty_share(entities, frame, cell=5.0):
    """The area of the largest rectangle of grid cells inside the frame (left, bottom, right,
    top) that no entity but the frame touches, as a share of the frame's area."""
    left, bottom, right, top = frame
    nx, ny = int(math.ceil((right - left) / cell)), int(math.ceil((top - bottom) / cell))
    grid = [[False] * nx for _ in range(ny)]

    def fill(x0, y0, x1, y1):
        for j in range(max(0, int((y0 - bottom) / cell)), min(ny, int((y1 - bottom) / cell) + 1)):
            for i in range(max(0, int((x0 - left) / cell)), min(nx, int((x1 - left) / cell) + 1)):
                grid[j][i] = True

    for e in entities:
        if e.dxf.layer == "vosFrame":
            continue
        if e.dxftype() == "TEXT":
            box = sheet_check.text_box(e)
            if box:
                fill(min(p[0] for p in box), min(p[1] for p in box), max(p[0] for p in box), max(p[1] for p in box))
        elif e.dxftype() in ("CIRCLE", "ARC"):
            c, r = e.dxf.center, e.dxf.radius
            fill(c.x - r, c.y - r, c.x + r, c.y + r)
        else:
            for a, b in sheet_check._segments(e):
                steps = int(max(abs(b[0] - a[0]), abs(b[1] - a[1])) / (cell / 2)) + 1
                for k in range(steps + 1):
                    x, y = a[0] + (b[0] - a[0]) * k / steps, a[1] + (b[1] - a[1]) * k / steps
                    fill(x, y, x, y)
    # Row by row, the empty cells above each cell make a histogram; its
    # largest rectangle is the largest empty one resting on that row.
    heights, best = [0] * nx, 0
    for row in grid:
        heights = [0 if full else h + 1 for full, h in zip(row, heights)]
        stack = []
        for i, h in enumerate(heights + [0]):
            start = i
            while stack and stack[-1][1] >= h:
                start, tall = stack.pop()
                best = max(best, tall * (i - start))
            stack.append((start, h))
    return best / float(nx * ny)


def check(path, expected):
    with open(path, encoding="gbk") as stream:
        tags = list(ascii_tags_loader(stream))
    problems = [] if tags and (tags[-1].code, tags[-1].value) == (0, "EOF") else ["does not end with EOF"]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems += ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    problems += sheet_check.sheet_problems(doc)
    extra = [layer.dxf.name for layer in doc.layers if layer.dxf.name not in ("0", "Defpoints")]
    if extra:
        problems.append("layer table entries %s" % extra)
    entities = list(doc.modelspace())
    texts = [e for e in entities if e.dxftype() == "TEXT"]
    problems += sheet_check.label_problems(entities, ["vosDimDist"])

    present = {e.dxf.text.strip() for e in texts}
    for want in expected.get("texts", []):
        if want.strip() not in present:
            problems.append("text %r not found" % want)

    if "layers" in expected:
        used = sorted({e.dxf.layer for e in entities})
        if used != sorted(expected["layers"]):
            problems.append("layers %s, expected %s" % (used, sorted(expected["layers"])))

    if "frame" in expected:
        frames = [e for e in entities if e.dxftype() == "POLYLINE" and e.dxf.layer == "vosFrame"
                  and e.is_closed and e.dxf.color == 5]
        if len(frames) != 1:
            problems.append("%d inner frames" % len(frames))
        else:
            xs = [v.dxf.location.x for v in frames[0].vertices]
            ys = [v.dxf.location.y for v in frames[0].vertices]
            got = [min(xs), min(ys), max(xs), max(ys)]
            want = list(expected["frame"])
            # Each side may stand further out, to hold the drawing.
            want = [min(want[0], got[0]), min(want[1], got[1]), max(want[2], got[2]), max(want[3], got[3])]
            if any(abs(a - b) > TOLERANCE for a, b in zip(got, want)):
                problems.append("frame %s, expected %s" % (got, expected["frame"]))
            # The title block stands in the frame's lower right corner.
            corner = [e for e in entities if e.dxftype() == "POLYLINE" and e.dxf.layer == "vosFd"]
            if corner:
                xs = [v.dxf.location.x for v in corner[0].vertices]
                ys = [v.dxf.location.y for v in corner[0].vertices]
                if abs(max(xs) - got[2]) > TOLERANCE or abs(min(ys) - got[1]) > TOLERANCE:
                    problems.append("title block at (%.1f, %.1f), frame corner (%.1f, %.1f)"
                                    % (max(xs), min(ys), got[2], got[1]))
            outside = []
            for e in texts:
                box = sheet_check.text_box(e)
                if box and any(x < got[0] - TOLERANCE or x > got[2] + TOLERANCE or y < got[1] - TOLERANCE
                               or y > got[3] + TOLERANCE for x, y in box):
                    outside.append(e.dxf.text)
            if outside:
                problems.append("%d texts leave the inner frame, first %r" % (len(outside), outside[0]))
            if "frame_height" in expected and abs(got[3] - got[1] - expected["frame_height"]) > TOLERANCE:
                problems.append("frame %.3f high, expected %.3f" % (got[3] - got[1], expected["frame_height"]))
            if "empty_share" in expected:
                share = largest_empty_share(entities, got)
                if share > expected["empty_share"]:
                    problems.append("an empty rectangle takes %.3f of the frame, at most %.3f"
                                    % (share, expected["empty_share"]))

    weights = None
    # The details and tables stand further right, all by the same amount,
    # where a plan leaning over the details needs the room: the bar table's
    # ruling starts that much right of its corner.
    shift = 0.0
    if "bar_table" in expected:
        ruled = [min(a[0], b[0]) for e in entities if e.dxf.layer == "vosTblgj" for a, b in sheet_check._segments(e)]
        if ruled and min(ruled) > expected["bar_table"][0] + TOLERANCE:
            shift = min(ruled) - expected["bar_table"][0]
    if "bar_table" in expected:
        x0, y0 = expected["bar_table"]
        found, weights = check_bar_table(texts, (x0 + shift, y0))
        problems += found
    if "works_table" in expected and weights:
        x0, y0 = expected["works_table"]
        # The works table stands higher where section 1-1 rises, with
        # everything placed from the sheet's top, clear of the plans: its
        # grid's top line starts at its corner (the title's rules above it
        # start further right).
        grid = [(a, b) for e in entities if e.dxf.layer == "vosTblgch" for a, b in sheet_check._segments(e)]
        if grid:
            left = min(min(a[0], b[0]) for a, b in grid)
            top = max(max(a[1], b[1]) for a, b in grid if min(a[0], b[0]) < left + TOLERANCE)
            if top > y0 + TOLERANCE:
                y0 = top
        works = cells(texts, (x0 + shift, y0), WORKS_COLUMNS, "vosTblgch")
        if works.get((1, 3)) != "%s / %s" % weights:
            problems.append("works table steel %r, bar table weights %s" % (works.get((1, 3)), weights))
    return problems


if __name__ == "__main__":
    sys.exit(drawing_check.run(check))
