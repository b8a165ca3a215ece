#!/usr/bin/env python3
"""Checks the plans of the slab faces in the longitudinal-bar layout block libraries (blocks
ZB1 to ZB5 and ZBW of zbr1, zbd1, zbr2, zbd2): every bar across the width (a vertical LINE on
layer "C") lies inside the face's outline (the closed chain of LINEs on layer "H"), so that
the short bars beside the skew ends stand in the slab, not outside it.

Usage: python3 check_face_plans.py LIBRARY.dxf ...
"""
import sys

TOLERANCE = 0.01


def blocks(path):
    """name -> list of (layer, x1, y1, x2, y2) of the LINE entities of each block."""
    with open(path, encoding="utf-8") as stream:
        lines = [line.rstrip("\r\n") for line in stream]
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    found, name, entity = {}, None, None
    for code, value in pairs:
        if code == "0":
            if entity is not None and entity["type"] == "LINE" and name is not None:
                found[name].append((entity.get("8"), *(float(entity[k]) for k in ("10", "20", "11", "21"))))
            entity = {"type": value}
            if value == "ENDBLK":
                name = None
        elif entity is not None:
            entity[code] = value
            if entity["type"] == "BLOCK" and code == "2":
                name = value
                found[name] = []
    return found


def inside(polygon, x, y):
    """True when (x, y) lies in the convex polygon or on its edge."""
    sign = 0
    for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]):
        cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
        length = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5
        if abs(cross) <= TOLERANCE * length:
            continue
        if sign == 0:
            sign = 1 if cross > 0 else -1
        elif (cross > 0) != (sign > 0):
            return False
    return True


def outline(edges):
    """The corners of a closed chain of edges, in order."""
    corners = [(edges[0][1], edges[0][2])]
    remaining = list(edges)
    point = (edges[0][3], edges[0][4])
    remaining.pop(0)
    while remaining:
        corners.append(point)
        for i, (_, x1, y1, x2, y2) in enumerate(remaining):
            if abs(x1 - point[0]) < TOLERANCE and abs(y1 - point[1]) < TOLERANCE:
                point = (x2, y2)
            elif abs(x2 - point[0]) < TOLERANCE and abs(y2 - point[1]) < TOLERANCE:
                point = (x1, y1)
            else:
                continue
            remaining.pop(i)
            break
        else:
            raise ValueError("outline is no closed chain")
    return corners


def check(path):
    problems = []
    plans = {n: lines for n, lines in blocks(path).items() if n.startswith("ZB")}
    if not plans:
        problems.append("no face plans")
    for name, lines in sorted(plans.items()):
        edges = [l for l in lines if l[0] == "H"]
        bars = [l for l in lines if l[0] == "C" and abs(l[1] - l[3]) < TOLERANCE]
        if len(edges) < 3 or not bars:
            problems.append("%s: %d outline edges, %d bars" % (name, len(edges), len(bars)))
            continue
        polygon = outline(edges)
        for _, x1, y1, x2, y2 in bars:
            for x, y in ((x1, y1), (x2, y2)):
                if not inside(polygon, x, y):
                    problems.append("%s: bar at x %.1f reaches (%.1f, %.1f) outside the face" % (name, x1, x, y))
                    break
    return problems


if __name__ == "__main__":
    failed = 0
    for path in sys.argv[1:]:
        problems = check(path)
        for p in problems[:10]:
            print("%s: %s" % (path, p))
        failed += bool(problems)
    print("%d libraries checked, %d failed" % (len(sys.argv) - 1, failed))
    sys.exit(1 if failed else 0)
