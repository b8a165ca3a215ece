#!/usr/bin/env python3
"""Writes the block libraries of the four-span reinforcement drawings as data files.

Run it from this folder after changing the drawings below:
    /usr/bin/python3 make_four_span_blocks.py

The records are written by the single-span library script (../../common/blocks), so that
every library has the same form: ASCII DXF of release 12, block definitions only, bars as
chains of LINE entities, drawn in paper millimetres and inserted at the drawing scale.

  pjt4   four-span structure drawing: the racks PJ1 to PJ4 (frame outline x 0..242,
         y 0..-62, walls and slabs 6 thick), the overlays of the auxiliary bars G29 to
         G53 in the racks' frame, the quantity-table icons (rows 9 high, 45 wide: N*
         for the main bars, B* for the auxiliary bars) and the stirrup detail GJ with
         the five ties of slabs and walls
  zbr4   plans ZT1 to ZT9 of the slab faces of a four-span frame skewed below 90 degrees:
         walls at 0..12, 63..75, 132..144, 201..213, 258..270 along the bottom edge
  zbd4   the same above 90 degrees
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common", "blocks"))
from make_block_libraries import Block, stirrup_detail, write_library  # noqa: E402

# ---- Racks -------------------------------------------------------------------------------
W, H = 242.0, 62.0
WALLS = [(0, 6), (57, 63), (118, 124), (179, 185), (236, 242)]   # x ranges of the walls


def rack_frame(b):
    b.pline([(0, 0), (W, 0), (W, -H), (0, -H)], layer="B", closed=True)
    for (l1, r1), (l2, r2) in zip(WALLS, WALLS[1:]):
        # A cell with small haunches at the top and bosses at the bottom.
        b.pline([(r1 + 4, -6), (l2 - 4, -6), (l2, -9), (l2, -53), (l2 - 3, -56), (r1 + 3, -56), (r1, -53),
                 (r1, -9)], layer="B", closed=True)


def rack(name, number, bent_top, bent_bottom):
    b = Block(name)
    rack_frame(b)
    # Corner bars of both slabs with their legs down and up the side walls, and the
    # straight bars of the inner faces.
    b.pline([(4, -24), (1.8, -24), (1.8, -1.8), (W - 1.8, -1.8), (W - 1.8, -24), (W - 4, -24)])
    b.pline([(4, -38), (1.8, -38), (1.8, -H + 1.8), (W - 1.8, -H + 1.8), (W - 1.8, -38), (W - 4, -38)])
    b.pline([(4.2, -3.5), (4.2, -4.2), (W - 4.2, -4.2), (W - 4.2, -3.5)])
    # Wall bars of every wall face.
    for left, right in WALLS:
        for x in (left + 1.6, right - 1.6):
            b.pline([(x, -2.5), (x, -H + 2.5)])
    # Haunch and corner bars.
    for left, right in WALLS[1:-1]:
        b.pline([(left - 6, -4.2), (left + 3, -10), (right + 6, -4.2)])
        b.pline([(left - 5, -H + 1.8), (left - 1, -H + 5.5), (right + 1, -H + 5.5), (right + 5, -H + 1.8)])
    b.pline([(1.8, -10), (10, -4.2)])
    b.pline([(W - 1.8, -10), (W - 10, -4.2)])
    b.pline([(1.8, -H + 9), (9, -H + 1.8)])
    b.pline([(W - 1.8, -H + 9), (W - 9, -H + 1.8)])
    if bent_top:
        b.pline([(4, -4.5), (4, -2.6), (34, -2.6), (37, -5.2), (83, -5.2), (86, -2.6), (W - 86, -2.6),
                 (W - 83, -5.2), (W - 37, -5.2), (W - 34, -2.6), (W - 4, -2.6), (W - 4, -4.5)])
    if bent_bottom:
        b.pline([(4, -H + 4.5), (4, -H + 2.6), (34, -H + 2.6), (37, -H + 5.2), (83, -H + 5.2), (86, -H + 2.6),
                 (W - 86, -H + 2.6), (W - 83, -H + 5.2), (W - 37, -H + 5.2), (W - 34, -H + 2.6),
                 (W - 4, -H + 2.6), (W - 4, -H + 4.5)])
    # The rack number in its circle beside the frame, and the spacing.
    b.circle(W + 14, -31, 5, layer="T")
    b.text(W + 12.2, -34.5, 7, number)
    b.dim(W + 6, W + 22, -45, "125")
    return b


# ---- Overlays of the auxiliary bars ---------------------------------------------------------
def mirror(points):
    return [(W - x, y) for x, y in points]


def overlay(name, points, both_sides=True):
    b = Block(name)
    b.pline(points, layer="C", colour=1)
    if both_sides:
        b.pline(mirror(points), layer="C", colour=1)
    return b


def overlays():
    top, bottom = -3.0, -H + 3.0
    inner_top, inner_bottom = -5.0, -H + 5.0
    blocks = [
        overlay("G29", [(3.2, -26), (3.2, top), (40, top), (40, top - 1.5)]),
        overlay("G30", [(12, inner_top + 1), (12, inner_top), (52, inner_top), (52, inner_top + 1)]),
        overlay("G31", [(40, inner_top), (46, inner_top), (49, top), (71, top), (74, inner_top), (80, inner_top)]),
        overlay("G32", [(42, inner_top - 0.6), (48, inner_top - 0.6), (51, top + 0.6), (69, top + 0.6),
                        (72, inner_top - 0.6), (78, inner_top - 0.6)]),
        overlay("G33", [(72, inner_top + 1), (72, inner_top), (112, inner_top), (112, inner_top + 1)]),
        overlay("G34", [(101, inner_top), (106, inner_top), (109, top), (133, top), (136, inner_top),
                        (141, inner_top)], both_sides=False),
        overlay("G35", [(103, inner_top - 0.6), (108, inner_top - 0.6), (111, top + 0.6), (131, top + 0.6),
                        (134, inner_top - 0.6), (139, inner_top - 0.6)], both_sides=False),
        overlay("G36", [(3.2, -36), (3.2, bottom), (40, bottom), (40, bottom + 1.5)]),
        overlay("G37", [(12, inner_bottom - 1), (12, inner_bottom), (52, inner_bottom), (52, inner_bottom - 1)]),
        overlay("G38", [(40, inner_bottom), (46, inner_bottom), (49, bottom), (71, bottom), (74, inner_bottom),
                        (80, inner_bottom)]),
        overlay("G39", [(42, inner_bottom + 0.6), (48, inner_bottom + 0.6), (51, bottom - 0.6),
                        (69, bottom - 0.6), (72, inner_bottom + 0.6), (78, inner_bottom + 0.6)]),
        overlay("G40", [(72, inner_bottom - 1), (72, inner_bottom), (112, inner_bottom),
                        (112, inner_bottom - 1)]),
        overlay("G41", [(101, inner_bottom), (106, inner_bottom), (109, bottom), (133, bottom),
                        (136, inner_bottom), (141, inner_bottom)], both_sides=False),
        overlay("G42", [(103, inner_bottom + 0.6), (108, inner_bottom + 0.6), (111, bottom - 0.6),
                        (131, bottom - 0.6), (134, inner_bottom + 0.6), (139, inner_bottom + 0.6)],
                both_sides=False),
    ]
    # Wall bars: full height at the outer and middle walls, short ones at the slabs.
    for name, x in (("G43", 2.6), ("G44", 3.4), ("G45", 57.6), ("G46", 62.4)):
        blocks.append(overlay(name, [(x + 1.2, -4), (x, -4), (x, -H + 4), (x + 1.2, -H + 4)]))
    for name, x in (("G47", 57.6), ("G48", 62.4)):
        blocks.append(overlay(name, [(x + 1.2, -3), (x, -3), (x, -21), (x + 1.2, -21)]))
    for name, x in (("G49", 57.6), ("G50", 62.4)):
        blocks.append(overlay(name, [(x + 1.2, -41), (x, -41), (x, -H + 3), (x + 1.2, -H + 3)]))
    blocks.append(overlay("G51", [(119.2, -4), (118.6, -4), (118.6, -H + 4), (119.2, -H + 4)]))
    blocks.append(overlay("G52", [(119.4, -3), (118.6, -3), (118.6, -21), (119.4, -21)]))
    blocks.append(overlay("G53", [(119.4, -41), (118.6, -41), (118.6, -H + 3), (119.4, -H + 3)]))
    return blocks


# ---- Quantity-table icons -------------------------------------------------------------------
# Each shape lies inside (5, 0.8) to (40, 8.2) of the cell's lower-left corner.
SHAPES = {
    "top corner": [(6, 2), (6, 7.5), (39, 7.5), (39, 2)],
    "straight": [(6, 6), (6, 3.5), (39, 3.5), (39, 6)],
    "top bent": [(6, 5.5), (6, 7.5), (12, 7.5), (14, 2.5), (20, 2.5), (22, 7.5), (26, 7.5), (28, 2.5),
                 (33, 2.5), (35, 7.5), (39, 7.5)],
    "bottom bent": [(6, 3.5), (6, 1.5), (12, 1.5), (14, 6.5), (20, 6.5), (22, 1.5), (26, 1.5), (28, 6.5),
                    (33, 6.5), (35, 1.5), (39, 1.5)],
    "top bent short": [(6, 5.5), (6, 7.5), (16, 7.5), (18, 2.5), (27, 2.5), (29, 7.5), (39, 7.5)],
    "bottom bent short": [(6, 3.5), (6, 1.5), (16, 1.5), (18, 6.5), (27, 6.5), (29, 1.5), (39, 1.5)],
    "bottom corner": [(6, 7), (6, 1.5), (39, 1.5), (39, 7)],
    "wall": [(8, 6), (6, 6), (6, 3), (39, 3), (39, 6), (37, 6)],
    "loop": [(20, 6.5), (20, 7.5), (8, 7.5), (6, 5.5), (6, 3.5), (8, 1.5), (20, 1.5), (20, 2.5)],
    "haunch v": [(8, 7), (10, 7.5), (22, 2), (35, 7.5), (37, 7)],
    "haunch trough": [(8, 7), (10, 7.5), (16, 2.5), (29, 2.5), (35, 7.5), (37, 7)],
    "boss": [(8, 2), (10, 1.5), (15, 6.5), (30, 6.5), (35, 1.5), (37, 2)],
    "corner": [(10, 7), (11, 8), (34, 2), (35, 3)],
    "corner 45": [(12, 6.5), (13, 7.5), (32, 1.5), (33, 2.5)],
    "corner short": [(16, 6.5), (17, 7.5), (28, 1.5), (29, 2.5)],
    "stirrup top": [(17, 4), (15, 1.8), (30, 1.8), (30, 7.2), (15, 7.2), (15, 1.8)],
    "stirrup wall": [(12, 4), (10, 2.2), (35, 2.2), (35, 6.8), (10, 6.8), (10, 2.2)],
    "hooks": [(8, 6), (8, 3.5), (37, 3.5), (37, 6)],
    "aux top corner": [(8, 1.5), (8, 7.5), (37, 7.5), (37, 6)],
    "aux bottom corner": [(8, 7.5), (8, 1.5), (37, 1.5), (37, 3)],
    "hooks up": [(8, 5), (8, 3), (37, 3), (37, 5)],
    "hooks down": [(8, 3), (8, 5), (37, 5), (37, 3)],
    "aux top bent": [(6, 5.5), (6, 6.5), (16, 6.5), (19, 2.5), (26, 2.5), (29, 6.5), (39, 6.5), (39, 5.5)],
    "aux bottom bent": [(6, 3.5), (6, 2.5), (16, 2.5), (19, 6.5), (26, 6.5), (29, 2.5), (39, 2.5), (39, 3.5)],
    "aux wall": [(9, 6), (7, 6), (7, 3.5), (38, 3.5), (38, 6), (36, 6)],
    "aux short wall": [(14, 6), (12, 6), (12, 3.5), (33, 3.5), (33, 6), (31, 6)],
}

ICONS = [("N1", "top corner"), ("N2", "straight"), ("N3", "top bent"), ("N4", "bottom bent"),
         ("N5", "top bent short"), ("N6", "bottom bent short"), ("N7", "top bent short"),
         ("N8", "bottom corner"), ("N9", "wall"), ("N10", "haunch v"), ("N11", "haunch trough"),
         ("N12", "boss"), ("N13", "boss"), ("N14", "corner"), ("N15", "corner 45"), ("N16", "corner short"),
         ("N18", "corner short"), ("N21", "stirrup top"), ("N23", "stirrup wall"), ("N26", "hooks"),
         ("B29", "aux top corner"), ("B30", "hooks up"), ("B31", "aux top bent"), ("B32", "aux top bent"),
         ("B33", "hooks up"), ("B34", "aux top bent"), ("B35", "aux top bent"), ("B36", "aux bottom corner"),
         ("B37", "hooks down"), ("B38", "aux bottom bent"), ("B39", "aux bottom bent"), ("B40", "hooks down"),
         ("B41", "aux bottom bent"), ("B42", "aux bottom bent"), ("B43", "aux wall"), ("B44", "aux wall"),
         ("B47", "aux short wall"), ("B48", "aux short wall")]


def icon(name, shape):
    b = Block(name)
    b.pline(SHAPES[shape])
    return b


# ---- Stirrup detail --------------------------------------------------------------------------
# The five ties of a four-span frame; the step writes their inner sizes H0 at x 14, 37, 60,
# 83 and 106.
STIRRUPS = ((10, "顶板箍筋", "N21"), (33, "底板箍筋", "N22"), (56, "边墙箍筋", "N23"), (79, "中墙箍筋", "N24"),
            (102, "中间墙箍筋", "N25"))

# ---- Plans of the slab faces (longitudinal-bar layout sheet) ----------------------------------
PLAN_WALLS = [(0, 12), (63, 75), (132, 144), (201, 213), (258, 270)]
SHIFT = 30.0      # the skew end's offset over the plan's depth
DEPTH = 50.0

TITLES = {"ZT1": "顶板顶面及底板底面纵筋布置示意图"}
TITLES.update({n: "顶板底面纵筋布置示意图" for n in ("ZT2", "ZT4", "ZT6", "ZT8")})
TITLES.update({n: "底板顶面纵筋布置示意图" for n in ("ZT3", "ZT5", "ZT7", "ZT9")})
# Which zones (edge spans, middle spans) keep long bars.
ZONES = {"ZT2": (True, True), "ZT3": (True, True), "ZT4": (False, True), "ZT5": (False, True),
         "ZT6": (True, False), "ZT7": (True, False), "ZT8": (False, False), "ZT9": (False, False)}


def face_plan(name, obtuse):
    b = Block(name)
    b.text(70, 20, 5, TITLES[name], layer="T")

    def x_at(x, y):
        # x of a point of the bottom edge moved along the skew up to y: the top edge
        # lies SHIFT to the right below 90 degrees, to the left above.
        t = -y / DEPTH
        return x + (SHIFT * t if obtuse else SHIFT * (1 - t))

    b.pline([(x_at(0, -DEPTH), -DEPTH), (x_at(270, -DEPTH), -DEPTH), (x_at(270, 0), 0), (x_at(0, 0), 0)],
            layer="H", closed=True)
    haunch = 0 if name == "ZT1" else 5
    fields = []
    for (l1, r1), (l2, r2) in zip(PLAN_WALLS, PLAN_WALLS[1:]):
        for x in (r1, l2):
            b.line(x_at(x, -DEPTH), -DEPTH, x_at(x, 0), 0, layer="X")
        if haunch:
            for x in (r1 + haunch, l2 - haunch):
                b.line(x_at(x, -DEPTH), -DEPTH, x_at(x, 0), 0, layer="X")
        fields.append((r1 + haunch, l2 - haunch))
    if name == "ZT1":
        fields = [(PLAN_WALLS[0][1], PLAN_WALLS[-1][0])]
    edge_long, middle_long = ZONES.get(name, (True, True))
    for i, (lo, hi) in enumerate(fields):
        long_bars = name == "ZT1" or (edge_long if i in (0, 3) else middle_long)
        # Bars across the width every 4 units, cut where the field's skewed ends cross them.
        x = min(x_at(lo, -DEPTH), x_at(lo, 0)) + 2
        while x < max(x_at(hi, -DEPTH), x_at(hi, 0)) - 1:
            if not obtuse:
                y1 = max(-DEPTH, DEPTH * ((x - hi) / SHIFT - 1))
                y2 = min(0.0, DEPTH * ((x - lo) / SHIFT - 1))
            else:
                y1 = max(-DEPTH, -DEPTH * (x - lo) / SHIFT)
                y2 = min(0.0, -DEPTH * (x - hi) / SHIFT)
            if not long_bars and y2 - y1 > 30:
                y1, y2 = max(y1, -40.0), min(y2, -10.0)
            if y2 - y1 > 1:
                b.pline([(x, y1), (x, y2)])
            x += 4
    marks = {
        "ZT1": [("N26", 130, -8), ("N26-1", 20, -40), ("N26-1", 250, -12)],
        "ZT2": [("N27", 30, -22), ("N27", 100, -22), ("N27-1", 27, -10), ("N27-2", 95, -10)],
        "ZT4": [("N27-3", 30, -22), ("N27", 100, -22), ("N27-1", 27, -10), ("N27-2", 95, -10)],
        "ZT6": [("N27", 30, -22), ("N27-3", 100, -22), ("N27-1", 27, -10), ("N27-2", 95, -10)],
        "ZT8": [("N27-3", 30, -22), ("N27-4", 100, -22), ("N27-1", 27, -10), ("N27-2", 95, -10)],
        "ZT9": [("N27-7", 30, -22), ("N27-8", 100, -22), ("N27-5", 27, -10), ("N27-6", 95, -10)],
    }
    # On the bottom plans with long bars somewhere the step writes the digits after "N27-".
    digit_marks = {
        "ZT3": [(76.5, -9.4), (143.8, -9.6), (36.6, -41.8), (96.2, -41.8)],
        "ZT5": [(70, -9.3), (138.5, -9.4), (36, -41.3), (95.5, -41.7), (69, -21)],
        "ZT7": [(85.2, -9.2), (141.9, -9.2), (43.5, -41.8), (112.2, -41.9), (141.4, -21)],
    }
    for text, x, y in marks.get(name, []):
        b.text(x, y, 3, text, layer="T")
    for x, y in digit_marks.get(name, []):
        b.text(x - 9.6, y, 3, "N27-", layer="T")
    if name in ("ZT3", "ZT5", "ZT7"):
        b.text(100, -22, 3, "N27", layer="T")
    # Dimension lines of the chains the step labels.
    top_left, top_right = x_at(0, 0), x_at(270, 0)
    b.dim(top_left, top_right, 4, "")
    b.dim(0 if not obtuse else SHIFT, 270 + (0 if not obtuse else SHIFT), -54, "")
    b.dim(0, 270, -60.5, "")
    b.dim(0, 270, -67, "")
    b.line(300, -DEPTH, 300, 0, layer="X")
    return b


def main():
    blocks = [rack("PJ1", "1", True, False), rack("PJ2", "2", True, True), rack("PJ3", "3", True, False),
              rack("PJ4", "4", True, True)]
    blocks += overlays()
    blocks += [icon(n, shape) for n, shape in ICONS]
    blocks.append(stirrup_detail(STIRRUPS, left=-14, title_x=35, title_y=54.2, name_dx=2, hook_details=False))
    write_library("pjt4", blocks)
    names = ["ZT%d" % i for i in range(1, 10)]
    write_library("zbr4", [face_plan(n, False) for n in names])
    write_library("zbd4", [face_plan(n, True) for n in names])


if __name__ == "__main__":
    main()
