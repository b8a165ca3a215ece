#!/usr/bin/env python3
"""Reads every reinforcement drawing the drawing tests left in a folder with ezdxf (encoding
GBK), audits it and checks it against the expectations the test wrote beside it (NAME.json).

A drawing fails when its tag stream does not end with EOF, when it does not load, when it
holds no entity, when the audit reports an error or had to fix anything (an INSERT of a
block the drawing does not define is such a fault), when a number of it (a coordinate, a
size, a number in a text) is not finite, when its quantity table's steel total is not the
sum of the table's rows or the table runs into the title block, when a text writes the
Greek phi in place of the sheets' diameter sign "Ф" or a volume's exponent "3" does not
stand after its text, when a line of the notes (the block under the heading "说明" or
"附注") is crossed by a line or overlaps a text of another view (the stirrup detail, a
section, the quantity table, the title block, the sheet frames), every text measured in
the SHX fonts and in a TrueType CJK font, whichever runs further, when the caption of the
single-bar drawings lies under another entity, when a dimension of the section (layer "B")
prints 0 (a member the frame does not have), or when an expectation does not hold:
  layers        the names of the layer table, in order
  blocks        block names the BLOCKS section defines first, in this order
  defines       block names the BLOCKS section must define, in any order
  inserts       block names the drawing must insert (letter case as written)
  texts         texts that must be among the drawing's TEXT entities
  absent        texts that must not be among them
  labels_clear  true: no text stands over another or is struck by a dimension line
                (sheet_check.rebar_sheet_label_problems)
  labels_clear_above  a level: as labels_clear, for the problems placed above it (the
                single-bar drawings over the frame section of a sheet)
  labels_clear_below  a level: as labels_clear, for the problems placed below it (the
                auxiliary bars' single-bar drawings under the frame section)
  bars_clear    true: no text stands on a bar line of the frame section (bar_line_problems)
  sheet         [width, height] of the closed sheet frame from (0, 0) on layer "X" (without
                it the largest such frame is the sheet); every entity of the model space
                lies on the sheet (a text with the width scripts/render-dxf sets it in:
                sheet_check.text_width)

Usage: /usr/bin/python3 check_rebar_drawings.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import math
import os
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import drawing_check  # noqa: E402
import sheet_check  # noqa: E402

try:
    import ezdxf
    import ezdxf.path
    from ezdxf.lldxf.tagger import ascii_tags_loader
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)

TOLERANCE = 0.0015  # the writer rounds coordinates to three decimals
LAYOUT_BLOCKS = {"*MODEL_SPACE", "*PAPER_SPACE", "$MODEL_SPACE", "$PAPER_SPACE"}
NOT_FINITE = re.compile(r"(?i)(?<![a-z])[-+]?(nan|inf)(?![a-z])")
NUMBER = re.compile(r"^\s*(\d+\.\d+)\s*$")


def float_code(code):
    return 10 <= code <= 59 or 110 <= code <= 149 or 210 <= code <= 239 or 1010 <= code <= 1059


def non_finite(tags):
    """Numbers of the tag stream that are not finite, and texts that print one."""
    found = []
    for tag in tags:
        if float_code(tag.code):
            try:
                if not math.isfinite(float(tag.value)):
                    found.append("group %d holds %s" % (tag.code, tag.value))
            except ValueError:
                found.append("group %d holds %r" % (tag.code, tag.value))
        elif tag.code == 1 and NOT_FINITE.search(str(tag.value)):
            found.append("text %r" % tag.value)
    return found


def text_width(e):
    return sheet_check.text_width(e.dxf.text, e.dxf.height, e.dxf.get("width", 1.0))


def entity_points(e):
    t = e.dxftype()
    if t == "LINE":
        return [e.dxf.start, e.dxf.end]
    if t == "TEXT":
        x, y = e.dxf.insert[0], e.dxf.insert[1]
        w = text_width(e)
        a = math.radians(e.dxf.get("rotation", 0.0))
        return [(x, y), (x + w * math.cos(a), y + w * math.sin(a))]
    if t == "INSERT":
        return [e.dxf.insert]
    if t in ("CIRCLE", "ARC"):
        c, r = e.dxf.center, e.dxf.radius
        return [(c[0] - r, c[1] - r), (c[0] + r, c[1] + r)]
    if t == "POLYLINE":
        return [v.dxf.location for v in e.vertices]
    if t == "SOLID":
        return [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2]
    return []


def shx_width(e):
    """The run of a text in the sheets' SHX fonts: half its height per GBK byte."""
    return len(e.dxf.text.encode("gbk")) * 0.5 * e.dxf.height * e.dxf.get("width", 1.0)


def bar_sign_and_exponents(entities):
    """One diameter sign on every sheet, the Cyrillic "Ф" (U+0424), never the Greek "Φ"
    (U+03A6); and the exponent "3" of a volume ("砼..M", "钢筋含量..kg/M") after the text's
    end in the SHX font, no more than three heights beyond it."""
    problems = []
    texts = [e for e in entities if e.dxftype() == "TEXT"]
    for e in texts:
        if "\u03a6" in e.dxf.text:
            problems.append("text %r writes the Greek capital phi" % e.dxf.text)
            break
    threes = [e for e in texts if e.dxf.text == "3"]
    for e in texts:
        t = e.dxf.text
        if not (t.endswith("M") and (t.startswith("砼") or t.startswith("钢筋含量"))):
            continue
        x, y, h = e.dxf.insert[0], e.dxf.insert[1], e.dxf.height
        near = [s.dxf.insert[0] for s in threes
                if y < s.dxf.insert[1] < y + h and x < s.dxf.insert[0] < x + 3 * shx_width(e)]
        if not near:
            problems.append("no exponent beside %r" % t)
            continue
        sx = min(near, key=lambda v: abs(v - x - shx_width(e)))
        if sx < x + shx_width(e) - 0.05 * h or sx > x + shx_width(e) + 3 * h:
            problems.append("the exponent of %r stands at %.1f, its text runs from %.1f to %.1f" % (
                t, sx, x, x + shx_width(e)))
    return problems


def title_block_overlap(entities):
    """The quantity table's frame (the smallest closed polyline around its heading "总重量")
    against the title block (150 x 34 sheet units, placed by its labels "专业负责人" and
    "工程名称"): a problem when they overlap."""
    texts = {e.dxf.text: e.dxf.insert for e in entities if e.dxftype() == "TEXT"}
    if not all(t in texts for t in ("总重量", "专业负责人", "工程名称")):
        return []
    a, b = texts["专业负责人"], texts["工程名称"]
    unit = (b[0] - a[0]) / 68
    x0, y0 = a[0] - 4 * unit, a[1] - 1.5 * unit
    block = (x0, y0, x0 + 150 * unit, y0 + 34 * unit)
    hx, hy = texts["总重量"][0], texts["总重量"][1]
    frames = []
    for e in entities:
        if e.dxftype() == "POLYLINE" and len(e.vertices) >= 4:
            xs = [v.dxf.location.x for v in e.vertices]
            ys = [v.dxf.location.y for v in e.vertices]
            box = (min(xs), min(ys), max(xs), max(ys))
            if box[0] < hx < box[2] and box[1] < hy < box[3] and box[2] < block[2] + 20 * unit:
                frames.append(box)
    if not frames:
        return []
    table = min(frames, key=lambda f: (f[2] - f[0]) * (f[3] - f[1]))
    if table[0] < block[2] and block[0] < table[2] and table[1] < block[3] and block[1] < table[3]:
        return ["the quantity table (bottom %.0f) runs into the title block (top %.0f)" % (table[1], block[3])]
    return []


def truetype_width(e):
    """The run of a text in a TrueType CJK font scaled to capitals of the text's height, as
    a reader without the SHX fonts shows it: every character by its own advance in the font
    the sheets are rendered with (WenQuanYi Micro Hei), read from the table the sheet kit
    reckons by (sheet_check), a character the table lacks as its Chinese character where it
    is Chinese (from U+0800) and as a figure otherwise, times the width factor."""
    chinese = sheet_check._ADVANCES["\u56fd"]
    chars = sum(sheet_check._ADVANCES.get(c, chinese if ord(c) >= 0x800 else sheet_check.FIGURE_WIDTH)
                for c in sheet_check.printed_text(e.dxf.text))
    return chars * e.dxf.height * e.dxf.get("width", 1.0)


def gbk_text_box(e, truetype=False):
    """The box of a left-aligned TEXT as the program measures it: half the height per byte
    of its GBK form, times its width factor (with truetype, its TrueType run where that runs
    further), and its height above the base line."""
    h = e.dxf.height
    w = len(e.dxf.text.encode("gbk", "replace")) * 0.5 * h * e.dxf.get("width", 1.0)
    if truetype:
        w = max(w, truetype_width(e))
    x, y = e.dxf.insert[0], e.dxf.insert[1]
    a = math.radians(e.dxf.get("rotation", 0.0))
    c, s = math.cos(a), math.sin(a)
    corners = [(x + p * c - q * s, y + p * s + q * c) for p, q in ((0, 0), (w, 0), (w, h), (0, h))]
    xs, ys = zip(*corners)
    return (min(xs), min(ys), max(xs), max(ys))


def notes_block(entities):
    """The notes: the heading ("说明" with blanks between the characters, or "附注") and the
    column of lines from beside it downwards in texts smaller than the heading on its layer, each line at most
    three text heights under the one before, with the texts that continue a line to its right
    (a number, its point and its text)."""
    heads = [e for e in entities if e.dxftype() == "TEXT" and e.dxf.text.replace(" ", "") in ("说明", "附注")]
    if not heads:
        return []
    head = heads[0]
    H, hx, hy = head.dxf.height, head.dxf.insert[0], head.dxf.insert[1]
    texts = [e for e in entities if e.dxftype() == "TEXT" and e is not head and e.dxf.layer == head.dxf.layer
             and e.dxf.height < H and e.dxf.get("rotation", 0.0) == 0]
    below = [e for e in texts if hy - 3 * H < e.dxf.insert[1] < hy + H and hx - 8 * H < e.dxf.insert[0] < hx + 4 * H]
    if not below:
        return [head]
    y = max(e.dxf.insert[1] for e in below)
    x0 = min(e.dxf.insert[0] for e in below if abs(e.dxf.insert[1] - y) < 0.5 * e.dxf.height)
    column = [e for e in texts if x0 - H < e.dxf.insert[0] < x0 + 4 * H]
    block = [head]
    while True:
        block += [e for e in column if abs(e.dxf.insert[1] - y) < 0.5 * e.dxf.height and e not in block]
        lower = [e.dxf.insert[1] for e in column if y - 3 * e.dxf.height < e.dxf.insert[1] < y - 0.5 * e.dxf.height]
        if not lower:
            break
        y = max(lower)
    grown = True
    while grown:
        grown = False
        for e in texts:
            if e in block:
                continue
            ex, ey, eh = e.dxf.insert[0], e.dxf.insert[1], e.dxf.height
            for b in block[1:]:
                box = gbk_text_box(b)
                if abs(b.dxf.insert[1] - ey) < 0.5 * max(eh, b.dxf.height) and box[0] <= ex <= box[2] + 2 * eh:
                    block.append(e)
                    grown = True
                    break
    return block


def segment_meets_box(s, b):
    """Whether the segment s (x0, y0, x1, y1) has a point inside the box b (Liang-Barsky)."""
    x0, y0, x1, y1 = s
    t0, t1 = 0.0, 1.0
    dx, dy = x1 - x0, y1 - y0
    for p, q in ((-dx, x0 - b[0]), (dx, b[2] - x0), (-dy, y0 - b[1]), (dy, b[3] - y0)):
        if p == 0:
            if q < 0:
                return False
        else:
            r = q / p
            if p < 0:
                t0 = max(t0, r)
            else:
                t1 = min(t1, r)
    return t0 <= t1


def notes_overlap(entities):
    """Lines of the notes that another entity of the sheet (also one inside a block) crosses
    or covers; a text box touching a note's box by up to 5 % of the note's height is not an
    overlap. Every text (a note or another) is measured by the longer of its SHX run and its
    TrueType run, so that the notes keep clear in either font."""
    block = notes_block(entities)
    if not block:
        return []
    boxes = []
    for e in block:
        b, m = gbk_text_box(e, True), 0.05 * e.dxf.height
        boxes.append((e, (b[0] + m, b[1] + m, b[2] - m, b[3] - m)))
    return [
        "note %r at (%.0f, %.0f) lies under %s" % (note.dxf.text[:12], note.dxf.insert[0], note.dxf.insert[1], what)
        for note, what in covered({id(e) for e in block}, boxes, entities, lambda e: gbk_text_box(e, True))]


def covered(mine, boxes, entities, text_box=None):
    """(owner, what) for each box of a block that an entity outside the block (also one inside
    an INSERT) crosses or covers; texts by their box (text_box, by default as the program
    measures them), other entities by their path."""
    text_box = text_box or gbk_text_box
    around = (min(b[0] for _, b in boxes), min(b[1] for _, b in boxes),
              max(b[2] for _, b in boxes), max(b[3] for _, b in boxes))

    def meets(points):
        xs = [p.x for p in points]
        ys = [p.y for p in points]
        return min(xs) <= around[2] and around[0] <= max(xs) and min(ys) <= around[3] and around[1] <= max(ys)

    def parts():
        for e in entities:
            if id(e) in mine:
                continue
            if e.dxftype() == "INSERT":
                for sub in e.virtual_entities():
                    if sub.dxftype() != "INSERT":
                        yield sub
            else:
                yield e

    found = []
    for e in parts():
        if e.dxftype() == "TEXT":
            shapes = [("box", text_box(e))]
        else:
            try:
                path = ezdxf.path.make_path(e)
            except (TypeError, ValueError):
                continue
            # The control points hold the curve: far ones need no flattening.
            hull = path.control_vertices()
            if not hull or not meets(hull):
                continue
            points = list(path.flattening(distance=0.01 * (around[3] - around[1])))
            shapes = [("segment", (points[i].x, points[i].y, points[i + 1].x, points[i + 1].y))
                      for i in range(len(points) - 1)]
        for kind, g in shapes:
            gx0, gx1 = (g[0], g[2]) if g[0] <= g[2] else (g[2], g[0])
            gy0, gy1 = (g[1], g[3]) if g[1] <= g[3] else (g[3], g[1])
            if gx1 < around[0] or around[2] < gx0 or gy1 < around[1] or around[3] < gy0:
                continue
            for owner, b in boxes:
                if kind == "box":
                    hit = g[0] < b[2] and b[0] < g[2] and g[1] < b[3] and b[1] < g[3]
                else:
                    hit = segment_meets_box(g, b)
                if hit:
                    found.append((owner, "text %r" % e.dxf.text if e.dxftype() == "TEXT" else e.dxftype()))
                    break
            else:
                continue
            break
    return found


def caption_clear(entities):
    """The caption "钢筋及框架结构配筋图" of the single-bar drawings with its double underline
    (7 units high; the underlines 2 and 4 units under it, to 79 units right of it) is
    crossed or covered by no other entity, every text measured by its TrueType run where that
    runs further than its SHX run: its box is the caption's run, one unit around."""
    problems = []
    for cap in (e for e in entities if e.dxftype() == "TEXT" and e.dxf.text == "钢筋及框架结构配筋图"):
        u = cap.dxf.height / 7
        x, y = cap.dxf.insert[0], cap.dxf.insert[1]
        run = max(truetype_width(cap), 79 * u)
        mine = {id(cap)}
        for e in entities:
            ends = [e.dxf.start, e.dxf.end] if e.dxftype() == "LINE" else (
                [v.dxf.location for v in e.vertices] if e.dxftype() == "POLYLINE" else [])
            if len(ends) == 2 and all(abs(p[1] - ends[0][1]) < 1e-6 for p in ends) and \
                    any(abs(ends[0][1] - (y - k * u)) < 0.01 * u for k in (2, 4)) and \
                    all(x - 1.5 * u <= p[0] <= x + 80 * u for p in ends):
                mine.add(id(e))
        box = (x - 1 * u, y - 5 * u, x + run + 1 * u, y + 8 * u)
        for _, what in covered(mine, [(cap, box)], entities, lambda e: gbk_text_box(e, True))[:3]:
            problems.append("the caption at (%.0f, %.0f) lies under %s" % (x, y, what))
    return problems


def quantity_table(entities):
    """The quantity table's steel total against the sum of the weights of its bar rows (the
    column under "总重量") and against the sum of its rows per diameter ("累计总重"); None
    when the drawing has no quantity table."""
    texts = [(e.dxf.insert[0], e.dxf.insert[1], e.dxf.height, e.dxf.text) for e in entities if e.dxftype() == "TEXT"]
    head = [t for t in texts if t[3] == "总重量"]
    per_diameter = [t for t in texts if t[3].startswith("累计总重")]
    total_label = [t for t in texts if t[3].startswith("钢筋总重")]
    if not (head and per_diameter and total_label):
        return None
    hx, hy, hh, _ = head[0]
    sy = max(t[1] for t in per_diameter)
    tx, ty, th, label = total_label[0]
    found = re.search(r"\d+(\.\d+)?", label[4:])
    if not found:
        beside = sorted((t for t in texts if abs(t[1] - ty) < 2 * th and t[0] > tx and re.search(r"\d", t[3])
                         and "/M" not in t[3]), key=lambda t: t[0])
        found = re.search(r"\d+(\.\d+)?", beside[0][3]) if beside else None
    if not found:
        return ["no steel total beside %r" % label]
    total = float(found.group(0))
    rows = [float(t[3]) for t in texts if NUMBER.match(t[3]) and sy + 0.5 * hh < t[1] < hy
            and hx - 3 * hh <= t[0] <= hx + 6 * hh]
    sums = [float(t[3]) for t in texts if NUMBER.match(t[3]) and ty < t[1] < sy + 0.5 * hh and t[0] >= hx - 3 * hh]
    problems = []
    # Every value is rounded to 0.1 kg (the total of the three-span table to 1 kg).
    for what, values in (("bar rows", rows), ("rows per diameter", sums)):
        if abs(sum(values) - total) > 0.05 * len(values) + 0.55:
            problems.append("steel total %s, the %d %s sum to %.1f" % (total, len(values), what, sum(values)))
    return problems


def bar_line_problems(entities):
    """The texts a bar line of the frame section runs through: a segment of a line or polyline
    of layer "C" (the bars, drawn thick) that lies inside the section, the extent of the
    polylines of layer "B" (its outlines), and runs into a text's box by more than
    sheet_check.LINE_INSET of the text's height. A text is boxed by its SHX run or its TrueType
    run, whichever runs further (gbk_text_box). The labels' leaders lie on layer "X", and a
    bar that a leader's shelf or a text only touches runs along the box's edge, within the
    inset: neither is a fault. The texts of inserted blocks count as the sheet's own."""
    flat = sheet_check.flattened(entities)
    outline = [(v.dxf.location.x, v.dxf.location.y) for e in flat
               if e.dxftype() == "POLYLINE" and e.dxf.layer == "B" for v in e.vertices]
    if not outline:
        return []
    x0, y0, x1, y1 = (min(x for x, _ in outline) - TOLERANCE, min(y for _, y in outline) - TOLERANCE,
                      max(x for x, _ in outline) + TOLERANCE, max(y for _, y in outline) + TOLERANCE)

    def inside(p):
        return x0 <= p[0] <= x1 and y0 <= p[1] <= y1

    bars = [(a, b) for e in flat if e.dxf.layer == "C" for a, b in sheet_check._segments(e)
            if inside(a) and inside(b)]
    boxes, seen = [], set()
    for e, _, h in sheet_check._label_boxes(flat, lambda e: True):
        if id(e) in seen:
            continue
        seen.add(id(e))
        b = gbk_text_box(e, True)
        boxes.append((e, [(b[0], b[1]), (b[2], b[1]), (b[2], b[3]), (b[0], b[3])], h))
    return sheet_check._struck(boxes, bars, lambda text, a, b: "text %r stands on a bar line (%.1f, %.1f)-(%.1f, %.1f)"
                               % (text, a[0], a[1], b[0], b[1]))


def placed_above(problems, level, below=False):
    """The label problems whose place, the point each names last ("at (x, y)"),
    lies above the level (below it where below is set)."""
    above = []
    for problem in problems:
        place = re.search(r"at \(([-0-9.e+]+), ([-0-9.e+]+)\)$", problem)
        if place and (float(place.group(2)) < level if below else float(place.group(2)) > level):
            above.append(problem)
    return above


def check(path, expected):
    with open(path, encoding="gbk") as stream:
        tags = list(ascii_tags_loader(stream))
    problems = [] if tags and (tags[-1].code, tags[-1].value) == (0, "EOF") else ["does not end with EOF"]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems += ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    entities = list(doc.modelspace())
    # A drawing left without entities (a refused step's file) is never a drawing.
    if not entities:
        problems.append("the drawing holds no entity")
    problems += non_finite(tags)[:5]
    problems += quantity_table(entities) or []
    problems += title_block_overlap(entities)
    problems += bar_sign_and_exponents(entities)
    # A structure sheet ("?pjt") always carries its notes: a sheet whose notes the check
    # cannot find is a fault of the sheet or of the check, never a pass.
    if os.path.basename(str(path)).endswith("pjt.dxf") and not notes_block(entities):
        problems.append("no notes block (heading \"说明\" or \"附注\") found")
    problems += notes_overlap(entities)[:5]
    problems += caption_clear(entities)
    # A sheet swept at the ends of the ranges reads as a cutter reads it:
    # no label over another, none struck by a dimension line.
    if expected.get("labels_clear"):
        problems += sheet_check.rebar_sheet_label_problems(entities)[:8]
    if "labels_clear_above" in expected:
        problems += placed_above(sheet_check.rebar_sheet_label_problems(entities),
                                 expected["labels_clear_above"])[:8]
    if "labels_clear_below" in expected:
        problems += placed_above(sheet_check.rebar_sheet_label_problems(entities),
                                 expected["labels_clear_below"], below=True)[:8]
    # A section's label or value with a bar line through it cannot be read.
    if expected.get("bars_clear"):
        problems += bar_line_problems(entities)[:8]
    # A member the frame does not have (a bottom boss of height 0) is not dimensioned:
    # no dimension of the section (layer "B") prints 0.
    zeros = [e for e in entities if e.dxftype() == "TEXT" and e.dxf.layer == "B" and e.dxf.text.strip() == "0"]
    if zeros:
        problems.append("%d dimensions of the section print 0, first at (%.0f, %.0f)"
                        % (len(zeros), zeros[0].dxf.insert.x, zeros[0].dxf.insert.y))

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

    frames = []
    for e in entities:
        if e.dxftype() == "POLYLINE" and e.dxf.layer == "X":
            points = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            xs, ys = zip(*points)
            frames.append((min(xs), min(ys), max(xs), max(ys)))
    # Without an expected size the largest frame from (0, 0) is the sheet.
    from_origin = [f for f in frames if abs(f[0]) < TOLERANCE and abs(f[1]) < TOLERANCE]
    sheet = expected.get("sheet") or (max(from_origin, key=lambda f: f[2] * f[3])[2:] if from_origin else None)
    if sheet:
        width, height = sheet
        if not any(abs(f[2] - width) < TOLERANCE and abs(f[3] - height) < TOLERANCE for f in from_origin):
            problems.append("no sheet frame %s x %s on layer X" % (width, height))
        outside = []
        for e in entities:
            for p in entity_points(e):
                if not (-TOLERANCE <= p[0] <= width + TOLERANCE and -TOLERANCE <= p[1] <= height + TOLERANCE):
                    outside.append("%s %s at (%.0f, %.0f) off the sheet" % (
                        e.dxftype(), repr(e.dxf.text) if e.dxftype() == "TEXT" else "", p[0], p[1]))
                    break
        problems += outside[:5]
    return problems


if __name__ == "__main__":
    sys.exit(drawing_check.run(check))
