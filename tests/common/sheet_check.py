"""What every sheet must be, read back with ezdxf: each entity lies inside the
sheet's outer frame (the largest closed polyline of the drawing), carries
finite numbers only, and every INSERT names a block the drawing defines.

Used by the drawing checkers of the general arrangement, the cutting edge,
the working pit and the obtuse-corner bars."""
import math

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
    by dimensions on one line, in this order along it."""
    chains = dimension_chains(entities)
    problems = []
    for want in wanted:
        values, angle = want["values"], want["angle"]
        found = any(key[0] == angle and _in_order(values, got) for key, got in chains.items())
        if not found:
            near = [got for key, got in chains.items() if key[0] == angle and len(got) >= len(values) - 1]
            problems.append("no chain %s at %d degrees; chains there: %s" % (values, angle, near[:6]))
    return problems
