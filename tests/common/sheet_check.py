"""What every sheet must be, read back with ezdxf: each entity lies inside the
sheet's outer frame (the largest closed polyline of the drawing), carries
finite numbers only, and every INSERT names a block the drawing defines.

Used by the drawing checkers of the general arrangement, the cutting edge,
the working pit and the obtuse-corner bars."""
import math
import os
import re

TOLERANCE = 0.0015  # the writers round coordinates to three decimals


def _points(e):
    t = e.dxftype()
    if t == "LINE":
        return [e.dxf.start, e.dxf.end]
    if t == "TEXT":
        points = [e.dxf.insert]
        if e.dxf.hasattr("align_point"):
            points.append(e.dxf.align_point)
        return points
    if t in ("INSERT", "MTEXT"):
        return [e.dxf.insert]
    if t in ("CIRCLE", "ARC"):
        c, r = e.dxf.center, e.dxf.radius
        return [(c.x - r, c.y - r), (c.x + r, c.y + r)]
    if t == "LWPOLYLINE":
        return [p[:2] for p in e.get_points()]
    if t == "POLYLINE":
        return [v.dxf.location for v in e.vertices]
    if t in ("SOLID", "TRACE"):
        return [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3]
    return []


def _numbers(e):
    """Every number of the entity's own groups (points, sizes, angles)."""
    values = []
    for key, value in e.dxf.all_existing_dxf_attribs().items():
        if isinstance(value, float):
            values.append((key, value))
        elif hasattr(value, "__iter__") and not isinstance(value, str):
            values.extend((key, v) for v in value if isinstance(v, float))
    if e.dxftype() == "POLYLINE":
        for v in e.vertices:
            values.extend(("vertex", c) for c in v.dxf.location)
    return values


def outer_frame(entities):
    """The bounding box (x0, y0, x1, y1) of the largest closed polyline."""
    best, area = None, -1.0
    for e in entities:
        if e.dxftype() != "POLYLINE" or not e.is_closed:
            continue
        xs = [v.dxf.location.x for v in e.vertices]
        ys = [v.dxf.location.y for v in e.vertices]
        if not all(math.isfinite(c) for c in xs + ys):
            continue
        a = (max(xs) - min(xs)) * (max(ys) - min(ys))
        if a > area:
            best, area = (min(xs), min(ys), max(xs), max(ys)), a
    return best


def sheet_problems(doc):
    """Problems of the drawing as a sheet; an empty list when it is sound."""
    entities = list(doc.modelspace())
    problems = []
    for e in entities:
        bad = [key for key, v in _numbers(e) if not math.isfinite(v)]
        if bad:
            problems.append("%s on %s holds a non-finite %s" % (e.dxftype(), e.dxf.layer, bad[0]))
        if e.dxftype() == "INSERT" and e.dxf.name not in doc.blocks:
            problems.append("INSERT of the undefined block %r" % e.dxf.name)
    frame = outer_frame(entities)
    if frame is None:
        return problems + ["no sheet frame"]
    x0, y0, x1, y1 = frame
    outside, first = 0, None
    for e in entities:
        for p in _points(e):
            x, y = p[0], p[1]
            if not (math.isfinite(x) and math.isfinite(y)):
                continue  # reported above
            if x < x0 - TOLERANCE or x > x1 + TOLERANCE or y < y0 - TOLERANCE or y > y1 + TOLERANCE:
                outside += 1
                first = first or "%s on %s at (%.1f, %.1f)" % (e.dxftype(), e.dxf.layer, x, y)
    if outside:
        problems.append("%d points off the sheet (%.1f, %.1f)-(%.1f, %.1f), first %s"
                        % (outside, x0, y0, x1, y1, first))
    return problems


def dimension_chains(entities):
    """The values printed by the writer's dimensions (texts on layer "Dim"),
    grouped by the line they stand on: {(rotation, offset): [values in order
    along the line]}. A horizontal chain's texts share their y, a vertical
    chain's their x."""
    chains = {}
    for e in entities:
        if e.dxftype() != "TEXT" or e.dxf.layer != "Dim":
            continue
        p = e.dxf.align_point if e.dxf.hasattr("align_point") else e.dxf.insert
        rotation = round(e.dxf.get("rotation", 0.0)) % 180
        if rotation == 0:
            key, along = (0, round(p.y, 2)), p.x
        elif rotation == 90:
            key, along = (90, round(p.x, 2)), p.y
        else:
            continue
        chains.setdefault(key, []).append((along, e.dxf.text))
    return {key: [text for _, text in sorted(values)] for key, values in chains.items()}


def _in_order(values, got):
    """Whether values occur in got in this order (other dimensions that
    happen to stand on the same line may come between them)."""
    rest = iter(got)
    return all(any(v == g for g in rest) for v in values)


def chain_problems(entities, wanted):
    """Each wanted chain {"angle": 0 or 90, "values": [...]} must be printed
    by dimensions on one line, in this order along it; with "total", its
    values must add up to that whole length."""
    chains = dimension_chains(entities)
    problems = []
    for want in wanted:
        values, angle = want["values"], want["angle"]
        if "total" in want and sum(int(v) for v in values) != want["total"]:
            problems.append("chain %s adds up to %d, not to its whole length %d"
                            % (values, sum(int(v) for v in values), want["total"]))
        found = any(key[0] == angle and _in_order(values, got) for key, got in chains.items())
        if not found:
            near = [got for key, got in chains.items() if key[0] == angle and len(got) >= len(values) - 1]
            problems.append("no chain %s at %d degrees; chains there: %s" % (values, angle, near[:6]))
    return problems


# ---- Labels that can be read ----

# Texts are boxed as scripts/render-dxf lays them out with the sheets' text
# styles (a small font for single-byte characters, a big font for GBK's
# two-byte ones): a character that GBK writes in two bytes (Chinese, and
# also Φ, φ or ×) takes a square cell as wide as the text is high; any other
# one advances by its own width in the renderer's font (WenQuanYi Micro Hei)
# with its capitals as high as the text, all times the width factor; the box
# reaches from the baseline to the text height. A figure takes 0.77 of the
# height (the writers' own layout reckons 0.6). NARROW_WIDTHS holds the
# widths of the printable ASCII characters and of the symbols the drawing
# add-on makes of %%d, %%p and %%c; any other narrow character is taken as
# wide as a figure. They are read from the table scripts/glyph-advances
# measures from that font, the one the sheet kit reckons by
# (core/sheet_kit/glyph_advances.inc).
_GLYPH_ADVANCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "core", "sheet_kit",
                               "glyph_advances.inc")
with open(_GLYPH_ADVANCES, encoding="utf-8") as _table:
    _ADVANCES = {chr(int(code, 16)): float(advance)
                 for code, advance in re.findall(r"^\{0x([0-9A-F]+), ([0-9.]+)\}", _table.read(), re.M)}
FIGURE_WIDTH = _ADVANCES["0"]
NARROW_WIDTHS = {c: width for c, width in _ADVANCES.items()
                 if ord(c) < 0x80 or c in "\u00b0\u00b1\u00d8"}
# What the drawing add-on makes of the control codes.
_CONTROL_CODES = (("%%d", "\u00b0"), ("%%D", "\u00b0"), ("%%p", "\u00b1"), ("%%P", "\u00b1"),
                  ("%%c", "\u00d8"), ("%%C", "\u00d8"))
# Tolerances, in text heights: two texts may overlap by up to twice
# TEXT_OVERLAP of the smaller height (each box is shrunk by TEXT_OVERLAP on
# every side), so that texts that only touch pass; a dimension or extension
# line may run up to LINE_INSET of the height into a text's box (a baseline
# set just above its line passes).
TEXT_OVERLAP = 0.05
LINE_INSET = 0.15


def _full_width(c):
    if ord(c) < 0x80 or c in "\u00b0\u00b1\u00d8":
        return False
    try:
        return len(c.encode("gbk")) == 2
    except UnicodeEncodeError:
        return True


def printed_text(text):
    """The text as it prints, the control codes %%d, %%p and %%c made symbols."""
    for code, symbol in _CONTROL_CODES:
        text = text.replace(code, symbol)
    return text


def text_width(text, height, width_factor):
    """The width a TEXT takes on the sheet, as the renderer lays it out."""
    text = printed_text(text)
    units = 0.0
    for c in text:
        if _full_width(c):
            units += 1.0
        else:
            units += NARROW_WIDTHS.get(c, FIGURE_WIDTH)
    return units * height * width_factor


def truetype_text_width(text, height, width_factor):
    """The run of a text in the TrueType CJK font a reader may show in place of the SHX
    fonts (the same font, scaled to capitals of the text's height): every character by its
    own advance from the table; a character the table does not hold as a Chinese one
    (from U+0800) or as a figure."""
    text = printed_text(text)
    chinese = _ADVANCES["\u56fd"]
    units = sum(_ADVANCES.get(c, chinese if ord(c) >= 0x800 else FIGURE_WIDTH) for c in text)
    return units * height * width_factor


def text_box(e):
    """The corners of a TEXT entity's box (baseline to cap height), turned
    by its rotation about its alignment point, or None for an empty text."""
    text = e.dxf.text.strip()
    if not text:
        return None
    h = e.dxf.get("height", 1.0)
    width = text_width(e.dxf.text, h, e.dxf.get("width", 1.0))
    halign = e.dxf.get("halign", 0)
    if halign in (1, 2, 4) and e.dxf.hasattr("align_point"):
        p = e.dxf.align_point
    else:
        p = e.dxf.insert
        halign = 0
    left = {0: 0.0, 1: -width / 2, 2: -width, 4: -width / 2}[halign]
    bottom = -h / 2 if halign == 4 else 0.0
    r = math.radians(e.dxf.get("rotation", 0.0))
    c, s = math.cos(r), math.sin(r)
    return [(p.x + u * c - v * s, p.y + u * s + v * c)
            for u, v in ((left, bottom), (left + width, bottom), (left + width, bottom + h), (left, bottom + h))]


def _advance(c):
    """How far a printed character advances, in text heights before the width factor."""
    return 1.0 if _full_width(c) else NARROW_WIDTHS.get(c, FIGURE_WIDTH)


def text_boxes(e, blank_ends=True):
    """The boxes of a TEXT entity as text_box lays it out, one for each part
    between runs of blanks at least as wide as the text is high: such a run
    prints nothing, and a line through it (the "轨底      4.500" of a
    rail's level, over which a dimension line may pass between the name and
    the level) strikes neither part. A text without such a run keeps its one
    box, blanks at either end included unless blank_ends is False: the pit's
    level "  4.000" begins with two blanks over its level mark, whose lines
    then strike nothing printed."""
    box = text_box(e)
    if box is None:
        return []
    text = printed_text(e.dxf.text)
    h = e.dxf.get("height", 1.0)
    scale = h * e.dxf.get("width", 1.0)
    # Each part's start and end along the baseline, from the text's start.
    parts, at, start, blanks = [], 0.0, 0.0, 0.0
    for c in text:
        step = _advance(c) * scale
        if c == " ":
            blanks += step
        else:
            if not blank_ends and at == blanks:
                start = at   # the first character printed
            elif blanks >= h and at - blanks > start:
                parts.append((start, at - blanks))
                start = at
            blanks = 0.0
        at += step
    if blank_ends and not parts:
        return [box]
    parts.append((start, at if blank_ends else at - blanks))
    # The box's corners run along the baseline from (left, bottom); a part
    # takes the stretch of its offsets.
    (ax, ay), (bx, by), _, (dx, dy) = box
    length = math.hypot(bx - ax, by - ay)
    if length == 0:
        return [box]
    ux, uy = (bx - ax) / length, (by - ay) / length
    vx, vy = dx - ax, dy - ay
    boxes = []
    for u0, u1 in parts:
        p0 = (ax + u0 * ux, ay + u0 * uy)
        p1 = (ax + u1 * ux, ay + u1 * uy)
        boxes.append([p0, p1, (p1[0] + vx, p1[1] + vy), (p0[0] + vx, p0[1] + vy)])
    return boxes


def _shrunk(box, margin):
    """The box with each side moved inwards by margin (a box thinner than
    twice the margin keeps its middle line)."""
    (ax, ay), (bx, by), _, (dx, dy) = box
    lu, lv = math.hypot(bx - ax, by - ay), math.hypot(dx - ax, dy - ay)
    if lu == 0 or lv == 0:
        return box
    ux, uy = (bx - ax) / lu, (by - ay) / lu
    vx, vy = (dx - ax) / lv, (dy - ay) / lv
    mu, mv = min(margin, lu / 2), min(margin, lv / 2)
    ox, oy = ax + mu * ux + mv * vx, ay + mu * uy + mv * vy
    eu, ev = lu - 2 * mu, lv - 2 * mv
    return [(ox, oy), (ox + eu * ux, oy + eu * uy), (ox + eu * ux + ev * vx, oy + eu * uy + ev * vy),
            (ox + ev * vx, oy + ev * vy)]


def _separated(a, b):
    """Whether two convex polygons (lists of corners; a segment counts as a
    polygon of two) have a separating axis."""
    # Most pairs lie far apart: their upright bounding boxes tell at once.
    for k in (0, 1):
        if max(p[k] for p in a) <= min(p[k] for p in b) or max(p[k] for p in b) <= min(p[k] for p in a):
            return True
    for poly in (a, b):
        n = len(poly)
        for i in range(n if n > 2 else 1):
            (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
            nx, ny = y1 - y2, x2 - x1
            if nx == 0 and ny == 0:
                continue
            pa = [nx * x + ny * y for x, y in a]
            pb = [nx * x + ny * y for x, y in b]
            if max(pa) <= min(pb) or max(pb) <= min(pa):
                return True
    if len(a) == 2 or len(b) == 2:
        # A segment also needs the axis along itself.
        for poly in (a, b):
            if len(poly) != 2:
                continue
            (x1, y1), (x2, y2) = poly
            dx, dy = x2 - x1, y2 - y1
            pa = [dx * x + dy * y for x, y in a]
            pb = [dx * x + dy * y for x, y in b]
            if max(pa) <= min(pb) or max(pb) <= min(pa):
                return True
    return False


def _segments(e):
    if e.dxftype() == "LINE":
        return [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))]
    if e.dxftype() == "POLYLINE":
        p = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        pairs = list(zip(p, p[1:]))
        if e.is_closed and len(p) > 2:
            pairs.append((p[-1], p[0]))
        return pairs
    return []


# A tick or stub is matched to the point it marks when its middle lies
# within TICK_MATCH of it: the writers round coordinates to three decimals,
# so a tick's middle, taken from its rounded ends, may lie up to about
# 0.0015 off the rounded end it marks.
TICK_MATCH = 0.005


def _on_segment(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else min(1.0, max(0.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy) <= TICK_MATCH


def _crossing(a, b, c, d):
    """Whether two segments of some length are not parallel."""
    ux, uy, vx, vy = b[0] - a[0], b[1] - a[1], d[0] - c[0], d[1] - c[1]
    lu, lv = math.hypot(ux, uy), math.hypot(vx, vy)
    return lu > 0 and lv > 0 and abs(ux * vy - uy * vx) > 1e-3 * lu * lv


def dimension_lines(entities, layers, carried=False):
    """The dimension and extension lines on the dimension layers: every
    segment there except the ticks and stubs, which cross another segment
    with their middle on an end of it (within TICK_MATCH).

    carried: for layers that also hold leaders and outlines (the
    reinforcement sheets), where a tick marks any point of its line and an
    extension line may run on past the dimension line: a tick is a segment
    across a longer one with its middle on it, and the lines are those that
    carry a tick."""
    segments = [seg for e in entities if e.dxf.layer in layers for seg in _segments(e)]
    cell = 4 * STRIP
    grid = {}

    def cells(a, b):
        x0, x1 = sorted((a[0], b[0]))
        y0, y1 = sorted((a[1], b[1]))
        return [(i, j) for i in range(math.floor((x0 - TICK_MATCH) / cell), math.floor((x1 + TICK_MATCH) / cell) + 1)
                for j in range(math.floor((y0 - TICK_MATCH) / cell), math.floor((y1 + TICK_MATCH) / cell) + 1)]

    for k, (a, b) in enumerate(segments):
        for c in (cells(a, b) if carried else set(cells(a, a) + cells(b, b))):
            grid.setdefault(c, []).append(k)
    ticks, carriers = set(), set()
    for k, (a, b) in enumerate(segments):
        middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        for o in grid.get((math.floor(middle[0] / cell), math.floor(middle[1] / cell)), ()):
            c, d = segments[o]
            if o == k or not _crossing(a, b, c, d):
                continue
            if carried:
                if math.hypot(d[0] - c[0], d[1] - c[1]) > length and _on_segment(middle, c, d):
                    ticks.add(k)
                    carriers.add(o)
            elif math.hypot(middle[0] - c[0], middle[1] - c[1]) <= TICK_MATCH or \
                    math.hypot(middle[0] - d[0], middle[1] - d[1]) <= TICK_MATCH:
                ticks.add(k)
                break
    return [seg for k, seg in enumerate(segments) if k not in ticks and (not carried or k in carriers)]


STRIP = 20.0  # width of the strips the lines are filed under


def _extent(points):
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


def _meet(a, b):
    return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]


def _label_boxes(entities, keep, blank_ends=True):
    """The boxes (text_boxes, with blank_ends as given) of the texts that
    keep takes, each with its text and height. A text written again at the
    same place (once per bar of a group) prints as one label: it is taken
    once."""
    boxes = []
    seen = set()
    for e in entities:
        if e.dxftype() != "TEXT" or not keep(e):
            continue
        key = (e.dxf.text, e.dxf.get("height", 1.0), e.dxf.get("rotation", 0.0), e.dxf.get("halign", 0),
               tuple(round(c, 2) for c in e.dxf.insert), tuple(round(c, 2) for c in e.dxf.get("align_point", (0, 0))))
        if key in seen:
            continue
        seen.add(key)
        for box in text_boxes(e, blank_ends):
            if all(math.isfinite(c) for p in box for c in p):
                boxes.append((e, box, e.dxf.get("height", 1.0)))
    return boxes


def _struck(boxes, segments, report):
    """The problems report(text, a, b) gives for each text of boxes that a
    segment runs into by more than LINE_INSET of its height, the first such
    segment of each text."""
    lines = [(a, b, _extent([a, b])) for a, b in segments]
    # Each line is filed under the strips of the sheet (STRIP wide) its
    # extent spans; a text is tested against the lines of its own strips.
    strips = {}
    for k, (_, _, (x0, _, x1, _)) in enumerate(lines):
        for strip in range(math.floor(x0 / STRIP), math.floor(x1 / STRIP) + 1):
            strips.setdefault(strip, []).append(k)
    problems = []
    struck = set()
    for e, box, h in boxes:
        if id(e) in struck:
            continue
        extent = _extent(box)
        inner = _shrunk(box, LINE_INSET * h)
        near = sorted({k for strip in range(math.floor(extent[0] / STRIP), math.floor(extent[2] / STRIP) + 1)
                       for k in strips.get(strip, ())})
        for a, b, line_extent in (lines[k] for k in near):
            if _meet(extent, line_extent) and not _separated(inner, [a, b]):
                problems.append(report(e.dxf.text, a, b))
                struck.add(id(e))
                break
    return problems


def label_problems(entities, dimension_layers, ignore=(), carried=False, extension_lines=False):
    """Texts that cannot be read: two texts whose boxes overlap, or a text
    laid over a dimension or extension line (dimension_lines, with carried
    as given), with the tolerances TEXT_OVERLAP and LINE_INSET. Texts on
    the layers in ignore (tables, whose ruled cells are checked elsewhere)
    are left out. extension_lines: the short extension lines across a
    dimension's ends count too (every segment of the layers but the ticks,
    dimension_ticks). A text with a wide run of blanks inside is read as its
    parts (text_boxes)."""
    boxes = _label_boxes(entities, lambda e: e.dxf.layer not in ignore)
    problems = []
    # Only pairs whose axis-aligned extents meet are tested further: swept
    # from left to right, a box meets only those that start before it ends.
    boxes.sort(key=lambda item: _extent(item[1])[0])
    extents = [_extent(box) for _, box, _ in boxes]
    for i, (e, box, h) in enumerate(boxes):
        for j in range(i + 1, len(boxes)):
            if extents[j][0] > extents[i][2]:
                break
            f, other, g = boxes[j]
            if f is e or not _meet(extents[i], extents[j]):
                continue
            m = TEXT_OVERLAP * min(h, g)
            a, b = _shrunk(box, m), _shrunk(other, m)
            if not _separated(a, b):
                problems.append("texts %r and %r overlap at (%.1f, %.1f)" % (e.dxf.text, f.dxf.text, *box[0]))
    if extension_lines:
        segments = [seg for e in entities if e.dxf.layer in dimension_layers for seg in _segments(e)]
        ticks = dimension_ticks(segments)
        found = [seg for k, seg in enumerate(segments) if k not in ticks]
    else:
        found = dimension_lines(entities, dimension_layers, carried)
    return problems + _struck(boxes, found,
                              lambda text, a, b: "text %r lies over a dimension line at (%.1f, %.1f)" % (text, *a))


def flattened(entities):
    """The entities with every INSERT replaced by the entities of its block,
    placed: the texts of a block inserted on a sheet are the sheet's own."""
    flat = []
    for e in entities:
        if e.dxftype() == "INSERT":
            flat += flattened(list(e.virtual_entities()))
        else:
            flat.append(e)
    return flat


def rebar_sheet_label_problems(entities):
    """The label problems of a reinforcement sheet or longitudinal-bar layout:
    the texts of its inserted blocks count as its own, and its dimension lines
    are the lines of layer "X" that carry ticks (the layer also holds leaders
    and frames)."""
    return label_problems(flattened(entities), ["X"], carried=True)


def struck_labels(entities, layers, skip=()):
    """The texts of the layers (a drawing's labels) that a line of the sheet
    runs through: any segment of a LINE or POLYLINE (outlines, bars,
    leaders, other views) that runs into the text's box (text_boxes) by more
    than LINE_INSET of its height. A label set on its leader's line, its
    baseline on it or just above it, or hung just under it, is not struck:
    the line then runs along an edge of the box, within the inset. Blanks at
    either end of a text print nothing: a line through them strikes nothing.
    Lines of the layers in skip (the dimensions, which label_problems reads)
    are left out."""
    boxes = _label_boxes(entities, lambda e: e.dxf.layer in layers, blank_ends=False)
    segments = [(a, b) for e in entities if e.dxf.layer not in skip for a, b in _segments(e)
                if all(math.isfinite(c) for c in (a[0], a[1], b[0], b[1]))]
    return _struck(boxes, segments, lambda text, a, b: "text %r is struck by a line at (%.1f, %.1f)-(%.1f, %.1f)"
                   % (text, a[0], a[1], b[0], b[1]))


# ---- Dimension runs read from the lines ----

def _cells_of(p, size):
    return (math.floor(p[0] / size), math.floor(p[1] / size))


def dimension_ticks(segments):
    """The indices of the ticks among segments: a short slanted stroke that
    crosses another segment at 20 to 70 degrees with its middle on an end
    of that segment (within TICK_MATCH)."""
    size = 4 * TICK_MATCH
    ends = {}
    for k, (a, b) in enumerate(segments):
        for p in (a, b):
            ends.setdefault(_cells_of(p, size), []).append(k)
    ticks = set()
    for k, (a, b) in enumerate(segments):
        middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        i, j = _cells_of(middle, size)
        ux, uy = b[0] - a[0], b[1] - a[1]
        lu = math.hypot(ux, uy)
        if lu == 0:
            continue
        for o in {o for di in (-1, 0, 1) for dj in (-1, 0, 1) for o in ends.get((i + di, j + dj), ())}:
            c, d = segments[o]
            if o == k or not (math.hypot(middle[0] - c[0], middle[1] - c[1]) <= TICK_MATCH or
                              math.hypot(middle[0] - d[0], middle[1] - d[1]) <= TICK_MATCH):
                continue
            vx, vy = d[0] - c[0], d[1] - c[1]
            lv = math.hypot(vx, vy)
            if lv > lu and 0.34 < abs(ux * vx + uy * vy) / (lu * lv) < 0.94:
                ticks.add(k)
                break
    return ticks


_BAR_FIELD = re.compile(r"^(\d+)X(\d+)=(\d+)$")


def printed_value(text):
    """The number a dimension prints: a bare whole number, or a bar field's
    "33X20=660" (its value after the "="); None for any other text."""
    text = text.strip()
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    m = _BAR_FIELD.match(text)
    return int(m.group(3)) if m else None


def dimension_pieces(entities, layers):
    """The dimensions of the sheet read from its lines: every segment of the
    dimension layers with a tick at both ends is a dimension line, and its
    value is the number printed along it (parallel, within one and a half
    heights across), over the line or, where none is, on the line drawn on
    beyond one of its ends. Returns [((ax, ay), (bx, by), value)]."""
    segments = [seg for e in entities if e.dxf.layer in layers for seg in _segments(e)]
    ticks = dimension_ticks(segments)
    size = 4 * TICK_MATCH
    tick_middles = set()
    for k in ticks:
        (a, b) = segments[k]
        tick_middles.add(_cells_of(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), size))

    def ticked(p):
        i, j = _cells_of(p, size)
        return any((i + di, j + dj) in tick_middles for di in (-1, 0, 1) for dj in (-1, 0, 1))

    lines = []
    seen = set()
    for k, (a, b) in enumerate(segments):
        if k in ticks or math.hypot(b[0] - a[0], b[1] - a[1]) < 1e-6:
            continue
        key = tuple(sorted((tuple(round(c, 3) for c in a), tuple(round(c, 3) for c in b))))
        if key in seen or not (ticked(a) and ticked(b)):
            continue
        seen.add(key)
        lines.append((a, b))
    texts = []
    for e in entities:
        if e.dxftype() != "TEXT" or e.dxf.layer not in layers:
            continue
        value = printed_value(e.dxf.text)
        box = text_box(e)
        if value is None or box is None:
            continue
        cx = sum(p[0] for p in box) / 4
        cy = sum(p[1] for p in box) / 4
        r = math.radians(e.dxf.get("rotation", 0.0))
        texts.append((cx, cy, math.cos(r), math.sin(r), e.dxf.get("height", 1.0), value,
                      text_width(e.dxf.text, e.dxf.get("height", 1.0), e.dxf.get("width", 1.0))))

    def place(line, text):
        (a, b) = line
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        cx, cy, tc, ts, h, _, w = text
        if abs(ux * ts - uy * tc) > 0.02:   # not parallel
            return None
        along = (cx - a[0]) * ux + (cy - a[1]) * uy
        across = -(cx - a[0]) * uy + (cy - a[1]) * ux
        if abs(across) > 1.5 * h + 0.5:
            return None
        return along, across, length, w

    claimed, pieces, bare = {}, [], []
    for n, line in enumerate(lines):
        best = None
        for m, text in enumerate(texts):
            got = place(line, text)
            if got is None:
                continue
            along, across, length, _ = got
            if -0.5 <= along <= length + 0.5:
                score = (abs(across), abs(along - length / 2))
                if best is None or score < best[0]:
                    best = (score, m)
        if best is None:
            bare.append(n)
            continue
        m = best[1]
        if m not in claimed or best[0] < claimed[m][0]:
            claimed[m] = (best[0], n)
    taken = {n: m for m, (_, n) in claimed.items()}
    bare += [n for n in range(len(lines)) if n not in taken and n not in bare]
    for n in bare:
        best = None
        for m, text in enumerate(texts):
            if m in claimed:
                continue
            got = place(lines[n], text)
            if got is None:
                continue
            along, across, length, w = got
            beyond = -along if along < 0 else along - length
            if 0 < beyond <= w + 4:
                score = (beyond, abs(across))
                if best is None or score < best[0]:
                    best = (score, m)
        if best is not None:
            claimed[best[1]] = (best[0], n)
            taken[n] = best[1]
    for n, m in taken.items():
        pieces.append((lines[n][0], lines[n][1], texts[m][5]))
    return pieces


def runs_that_disagree(pieces, near, same=1e-3):
    """Pieces laid end to end on one line make a run; where two runs on
    parallel lines at most near apart both have a boundary at the same two
    places, the values printed between those places must add up alike.
    Returns (faults, pairs compared)."""
    same = max(same, 2 * TOLERANCE)
    norm = []
    for (ax, ay), (bx, by), value in pieces:
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        if length <= same:
            continue
        dx, dy = dx / length, dy / length
        x, y = ax, ay
        if dx < -1e-9 or (abs(dx) <= 1e-9 and dy < 0):
            x, y, dx, dy = bx, by, -dx, -dy
        start = x * dx + y * dy
        norm.append((round(math.atan2(dy, dx), 3), x * dy - y * dx, start, start + length, value, x, y))
    norm.sort(key=lambda p: (p[0], round(p[1] / same), p[2]))
    runs = []
    i = 0
    while i < len(norm):
        angle, offset, start, _, _, x, y = norm[i]
        bounds, sums = [start], [0]
        j = i
        while j < len(norm) and norm[j][0] == angle and abs(norm[j][1] - offset) <= same and \
                abs(norm[j][2] - bounds[-1]) <= same:
            bounds.append(norm[j][3])
            sums.append(sums[-1] + norm[j][4])
            j += 1
        runs.append((angle, offset, bounds, sums, x, y))
        i = max(j, i + 1)
    faults, compared = [], 0
    for p in range(len(runs)):
        for q in range(p + 1, len(runs)):
            pa, po, pb, ps, px, py = runs[p]
            qa, qo, qb, qs, _, _ = runs[q]
            apart = abs(po - qo)
            if abs(pa - qa) > 1e-3 or apart <= same or apart > near or (len(pb) < 3 and len(qb) < 3):
                continue
            shared = []
            a = b = 0
            while a < len(pb) and b < len(qb):
                if abs(pb[a] - qb[b]) <= same:
                    shared.append((a, b))
                    a += 1
                    b += 1
                elif pb[a] < qb[b]:
                    a += 1
                else:
                    b += 1
            for (a0, b0), (a1, b1) in zip(shared, shared[1:]):
                compared += 1
                sp, sq = ps[a1] - ps[a0], qs[b1] - qs[b0]
                if sp != sq:
                    terms = lambda s, f, t: " + ".join(str(s[k + 1] - s[k]) for k in range(f, t))
                    faults.append("%s = %d against %s = %d at (%.0f, %.0f)"
                                  % (terms(ps, a0, a1), sp, terms(qs, b0, b1), sq, px, py))
    return faults, compared
