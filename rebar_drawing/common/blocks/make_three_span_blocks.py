#!/usr/bin/env python3
"""Writes the block libraries of the three-span reinforcement drawings as data files.

Run it from this folder after changing the drawings below:
    /usr/bin/python3 make_three_span_blocks.py

The records and conventions are those of make_block_libraries.py (ASCII DXF of release 12,
block definitions only, bars as chains of LINE entities, paper millimetres).

  pjt3   three-span structure drawing: the four bar racks PJ1 to PJ4 (one 125 mm cycle),
         the overlays of the auxiliary bars G28 to G45 (layer F, in the racks' frame), the
         quantity-table icons of the main bars (N*) and of the auxiliary bars (B*), for rows
         9 units high, and the stirrup detail GJ with a column per slab and wall
  zbr3   plans of the slab faces of a three-span frame skewed below 90 degrees: ZT1 the
         outer faces, ZT2/ZT4/ZT6 the top slab's lower face (long bars everywhere, not in
         the edge spans, in no span), ZT3/ZT5/ZT7 the bottom slab's upper face likewise,
         the hook detail XG, the anonymous block *U6 with the title of ZT3, ZT5 and ZT7, and
         *U17, the label slots of the seven plans, which no plan inserts
  zbd3   the same above 90 degrees (the mirror drawings); there ZT3, ZT5 and ZT7 take their
         titles from the anonymous blocks *U6, *U9 and *U12
"""

from make_block_libraries import Block, SHAPES, stirrup_detail, write_library

# ---- Bar racks -----------------------------------------------------------------------------
# The frame of a rack: outer faces x 0..212, y 0..-60; outer walls 8 thick, middle walls
# 62..72 and 140..150, slabs 8 thick. Bars lie 2 units inside the faces.

WALLS = [(0, 8), (62, 72), (140, 150), (204, 212)]


def frame_outline(b):
    b.pline([(0, 0), (212, 0), (212, -60), (0, -60)], layer="B", closed=True)
    cells = [(8, 62), (72, 140), (150, 204)]
    for x0, x1 in cells:
        b.pline([(x0 + 6, -8), (x1 - 6, -8), (x1, -13), (x1, -48), (x1 - 4, -52), (x0 + 4, -52), (x0, -48),
                 (x0, -13)], layer="B", closed=True)


def rack(name, number, bars):
    b = Block(name)
    frame_outline(b)
    # Outer corner bars N1 (top) and N8 (bottom), straight N2, wall bars N9 and N9'.
    b.pline([(5, -26), (2, -26), (2, -2), (210, -2), (210, -26), (207, -26)])
    b.pline([(5, -34), (2, -34), (2, -58), (210, -58), (210, -34), (207, -34)])
    b.pline([(12, -4), (12, -6), (200, -6), (200, -4)])
    for x, hook in ((4, 2), (6, 2), (208, -2), (206, -2), (64, 2), (70, -2), (142, 2), (148, -2)):
        b.pline([(x + hook, -3), (x, -3), (x, -57), (x + hook, -57)])
    # Haunch bars of the outer corners and over and under the middle walls.
    b.pline([(6, -18), (20, -6)])
    b.pline([(206, -18), (192, -6)])
    b.pline([(6, -44), (16, -54)])
    b.pline([(206, -44), (196, -54)])
    for xm in (67, 145):
        b.pline([(xm - 13, -6), (xm, -15), (xm + 13, -6)])
        b.pline([(xm - 12, -54), (xm - 8, -50), (xm + 8, -50), (xm + 12, -54)])
    marks = [("N1", 100, 1.5, 102, -2), ("N2", 30, -11, 32, -6), ("N8", 100, -64, 102, -58),
             ("N9", -9, -30, 2, -30), ("N9'", 214, -30, 210, -30), ("N10", 56, -20, 60, -11),
             ("N11", 56, -46, 60, -51)]
    if "N3" in bars:
        b.pline([(4, -4), (4, -2.8), (40, -2.8), (43, -5.6), (52, -5.6), (55, -2.8), (157, -2.8), (160, -5.6),
                  (169, -5.6), (172, -2.8), (208, -2.8), (208, -4)])
        b.pline([(4, -56), (4, -57.2), (40, -57.2), (43, -54.4), (52, -54.4), (55, -57.2), (157, -57.2),
                  (160, -54.4), (169, -54.4), (172, -57.2), (208, -57.2), (208, -56)])
        marks += [("N3", 44, -11, 46, -5.6), ("N4", 44, -50, 46, -54.4)]
    if "N5" in bars:
        b.pline([(4, -6), (4, -5.6), (52, -5.6), (55, -2.8), (157, -2.8), (160, -5.6), (208, -5.6), (208, -6)])
        b.pline([(4, -53), (4, -54.4), (80, -54.4), (83, -57.2), (129, -57.2), (132, -54.4), (208, -54.4),
                  (208, -53)])
        marks += [("N5", 100, -12, 102, -3), ("N6", 100, -49, 102, -54.4)]
    if "N7" in bars:
        b.pline([(4, -7), (4, -2.8), (80, -2.8), (83, -5.6), (129, -5.6), (132, -2.8), (208, -2.8), (208, -7)])
        marks += [("N7", 100, -12, 102, -5.6)]
    for text, tx, ty, ax, ay in marks:
        b.text(tx, ty, 3, text)
        b.line(ax, ay, tx + 1, ty + (1.5 if ty < ay else 0))
    # The rack spacing and the rack number in its circle.
    b.dim(30, 60, -66, "125")
    b.circle(106, -30, 5, layer="T")
    b.text(104.2, -33.5, 7, number)
    return b


def overlays():
    """The auxiliary bars over the rack they lie in, in the rack's frame."""
    blocks = []

    def overlay(name, *polylines):
        b = Block(name)
        for points in polylines:
            b.pline(points, layer="F")
        blocks.append(b)

    overlay("G28", [(5.5, -24), (3.4, -24), (3.4, -3.4), (30, -3.4), (30, -5)],
            [(206.5, -24), (208.6, -24), (208.6, -3.4), (182, -3.4), (182, -5)])
    overlay("G29", [(22, -5.2), (22, -3.6), (48, -3.6), (48, -5.2)],
            [(164, -5.2), (164, -3.6), (190, -3.6), (190, -5.2)])
    overlay("G30", [(46, -3.4), (50, -3.4), (53, -6.4), (81, -6.4), (84, -3.4), (90, -3.4)],
            [(122, -3.4), (128, -3.4), (131, -6.4), (159, -6.4), (162, -3.4), (166, -3.4)])
    overlay("G31", [(50, -4), (54, -4), (56, -6.8), (78, -6.8), (80, -4), (86, -4)],
            [(126, -4), (132, -4), (134, -6.8), (156, -6.8), (158, -4), (162, -4)])
    overlay("G32", [(92, -5.2), (92, -3.6), (120, -3.6), (120, -5.2)])
    overlay("G33", [(5.5, -36), (3.4, -36), (3.4, -56.6), (34, -56.6), (34, -55)],
            [(206.5, -36), (208.6, -36), (208.6, -56.6), (178, -56.6), (178, -55)])
    overlay("G34", [(24, -54.8), (24, -56.4), (46, -56.4), (46, -54.8)],
            [(166, -54.8), (166, -56.4), (188, -56.4), (188, -54.8)])
    overlay("G35", [(46, -56.6), (50, -56.6), (53, -53.6), (80, -53.6), (83, -56.6), (90, -56.6)],
            [(122, -56.6), (129, -56.6), (132, -53.6), (159, -53.6), (162, -56.6), (166, -56.6)])
    overlay("G36", [(50, -56), (54, -56), (56, -53.2), (80, -53.2), (82, -56), (86, -56)],
            [(126, -56), (130, -56), (132, -53.2), (156, -53.2), (158, -56), (162, -56)])
    overlay("G37", [(92, -54.8), (92, -56.4), (120, -56.4), (120, -54.8)])
    overlay("G38", [(5, -4.5), (3.8, -4.5), (3.8, -55.5), (5, -55.5)],
            [(207, -4.5), (208.2, -4.5), (208.2, -55.5), (207, -55.5)])
    overlay("G39", [(7.5, -9), (6.6, -9), (6.6, -51), (7.5, -51)],
            [(204.5, -9), (205.4, -9), (205.4, -51), (204.5, -51)])
    overlay("G40", [(64.6, -4.5), (63.6, -4.5), (63.6, -55.5), (64.6, -55.5)],
            [(147.4, -4.5), (148.4, -4.5), (148.4, -55.5), (147.4, -55.5)])
    overlay("G41", [(69.4, -4.5), (70.4, -4.5), (70.4, -55.5), (69.4, -55.5)],
            [(142.6, -4.5), (141.6, -4.5), (141.6, -55.5), (142.6, -55.5)])
    overlay("G42", [(64, -20), (64, -9), (62.5, -9)], [(148, -20), (148, -9), (149.5, -9)])
    overlay("G43", [(70, -20), (70, -9), (71.5, -9)], [(142, -20), (142, -9), (140.5, -9)])
    overlay("G44", [(64, -40), (64, -51), (62.5, -51)], [(148, -40), (148, -51), (149.5, -51)])
    overlay("G45", [(70, -40), (70, -51), (71.5, -51)], [(142, -40), (142, -51), (140.5, -51)])
    return blocks


# ---- Quantity-table icons (rows 9 units high) -------------------------------------------------

THREE_SPAN_SHAPES = dict(SHAPES)
THREE_SPAN_SHAPES.update({
    "raised middle": [[(6, 2.5), (6, 2), (15, 2), (18, 6), (27, 6), (30, 2), (39, 2), (39, 2.5)]],
    "bottom raised middle": [[(6, 1.5), (6, 3), (16, 3), (19, 6), (26, 6), (29, 3), (39, 3), (39, 1.5)]],
    "top lowered middle": [[(6, 3.5), (6, 6), (16, 6), (19, 3), (26, 3), (29, 6), (39, 6), (39, 3.5)]],
    "vee": [[(7, 6.5), (8.5, 7), (22.5, 2.5), (36.5, 7), (38, 6.5)]],
    "bracket": [[(12, 2), (9, 2), (7, 4), (9, 6), (38, 6), (38, 4.5)], [(9, 2), (38, 2), (38, 3.5)]],
})

ICONS = [("N1", "top corner"), ("N2", "straight"), ("N3", "top bent"), ("N4", "bottom bent"),
         ("N5", "raised middle"), ("N6", "bottom raised middle"), ("N7", "top lowered middle"),
         ("N8", "bottom corner"), ("N9", "wall"), ("N10", "vee"), ("N11", "bottom haunch"),
         ("N12", "haunch"), ("N13", "bottom corner 45"), ("N14", "top corner 45"),
         ("N18", "bottom corner 45"), ("N21", "stirrup top"), ("N22", "stirrup bottom"),
         ("N23", "stirrup wall"), ("N24", "stirrup wall"), ("N25", "straight"),
         ("B28", "single top corner"), ("B29", "straight"), ("B30", "aux top bent"), ("B31", "aux top bent"),
         ("B32", "straight"), ("B33", "single bottom corner"), ("B34", "hooks down"),
         ("B35", "aux bottom bent"), ("B36", "aux bottom bent"), ("B37", "hooks down"), ("B38", "wall"),
         ("B39", "wall"), ("B42", "hooks down"), ("B43", "hooks down")]


def icon(name, shape):
    b = Block(name)
    for points in THREE_SPAN_SHAPES[shape]:
        b.pline([(x, y * 1.125) for x, y in points])
    return b


# ---- Stirrup detail ------------------------------------------------------------------------------
# The four stirrups of a three-span frame; the step writes their heights at x 26, 49, 72, 95.
STIRRUPS = ((24, "顶板箍筋", "N21"), (47, "底板箍筋", "N22"), (70, "边墙箍筋", "N23"), (93, "中墙箍筋", "N24"))

# ---- Plans of the slab faces -----------------------------------------------------------------------
# A face in plan for the skew below 90 degrees: the bottom edge from x 0 to 248 at y -52, the top
# edge shifted 40 to the right at y 0. The walls along the bottom edge: outer walls 0..14 and
# 234..248, middle walls 68..82 and 166..180. Mirrored (x -> 288 - x) for the skew above 90.

PLAN_WALLS = [(0, 14), (68, 82), (166, 180), (234, 248)]
SHIFT, TOP, BOTTOM = 40.0, 0.0, -52.0

TITLES = {"ZT1": "顶板顶面及底板底面纵筋布置示意图", "ZT2": "顶板底面纵筋布置示意图",
          "ZT4": "顶板底面纵筋布置示意图", "ZT6": "顶板底面纵筋布置示意图",
          "ZT3": "底板顶面纵筋布置示意图", "ZT5": "底板顶面纵筋布置示意图", "ZT7": "底板顶面纵筋布置示意图"}


def skew_x(x_bottom, y):
    """x of the skew line through (x_bottom, BOTTOM) at the height y."""
    return x_bottom + SHIFT * (y - BOTTOM) / (TOP - BOTTOM)


def field_bars(b, lo, hi, long_bars, mirror):
    """Bars across the width, 4 apart, in the field between the skew lines through lo and hi
    on the bottom edge; without long bars the middle of the field holds shorter bars."""
    x = lo + 2.0
    while x < hi + SHIFT - 2.0:
        y1, y2 = BOTTOM, TOP
        if x > hi:   # cut by the right skew line
            y1 = BOTTOM + (x - hi) * (TOP - BOTTOM) / SHIFT
        if x < lo + SHIFT:   # cut by the left skew line
            y2 = BOTTOM + (x - lo) * (TOP - BOTTOM) / SHIFT
        if not long_bars and hi < x < lo + SHIFT:
            y1, y2 = max(y1, -40.0), min(y2, -12.0)
        if y2 - y1 > 1:
            points = [(x, y1), (x, y2)]
            b.pline([(288 - px, py) for px, py in points] if mirror else points)
        x += 4.0


def face_plan(name, mirror, title_block=None):
    """A slab face in plan; title_block names the anonymous block that holds its title."""
    b = Block(name)
    m = (lambda x: 288 - x) if mirror else (lambda x: x)
    if title_block:
        b.insert(title_block, 0, 0)
    else:
        b.text(80, 18, 5, TITLES[name], layer="T")
    corners = [(0, BOTTOM), (248, BOTTOM), (288, TOP), (40, TOP)]
    b.pline([(m(x), y) for x, y in corners], layer="H", closed=True)
    # The walls' faces as skew lines; the inner faces end at the haunches or fillets.
    inner = name != "ZT1"
    haunch = 8 if name in ("ZT4", "ZT5", "ZT6", "ZT7") else 6
    fields = []
    for k, (x0, x1) in enumerate(PLAN_WALLS):
        for x in (x0, x1):
            if 0 < x < 248:
                b.line(m(x), BOTTOM, m(skew_x(x, TOP)), TOP, layer="X")
        if k + 1 < len(PLAN_WALLS):
            lo, hi = x1, PLAN_WALLS[k + 1][0]
            if inner:
                lo, hi = lo + haunch, hi - haunch
                b.line(m(lo), BOTTOM, m(skew_x(lo, TOP)), TOP, layer="X")
                b.line(m(hi), BOTTOM, m(skew_x(hi, TOP)), TOP, layer="X")
            fields.append((lo, hi))
    if inner:
        edge_long = name in ("ZT2", "ZT3")
        middle_long = name not in ("ZT6", "ZT7")
        for k, (lo, hi) in enumerate(fields):
            field_bars(b, lo, hi, middle_long if k == 1 else edge_long, mirror)
    else:
        field_bars(b, 14, 234, True, mirror)

    # The marks of the bar groups; the bottom faces' first plans leave the digit to the step.
    def mark(x, y, text):
        b.text(m(x) - (len(text) * 2.0 if mirror else 0), y, 2.5, text, layer="T")

    if name == "ZT1":
        mark(140, -8, "N25")
        mark(20, -40, "N25-1")
        mark(232, -8, "N25-1")
    elif name in ("ZT2", "ZT4", "ZT6"):
        mark(36, -40, "N26-1")
        mark(204, -8, "N26-1")
        mark(96, -40, "N26-2")
        mark(150, -8, "N26-2")
        if name != "ZT2":
            mark(44, -24, "N26-3")
            mark(211, -24, "N26-3")
        mark(120, -24, "N26-4" if name == "ZT6" else "N26")
        if name == "ZT2":
            mark(44, -24, "N26")
            mark(211, -24, "N26")
    elif name in ("ZT3", "ZT5"):
        for x, y in ((85.3, -11.4), (252, -11.4), (36.6, -41.9), (204, -41.9), (183.8, -11.5), (105.7, -42.1)):
            mark(x - 8, y, "N26-")
        if name == "ZT5":
            for x in (60, 227):
                mark(x - 8, -24, "N26-")
        else:
            mark(44, -24, "N26")
            mark(211, -24, "N26")
        mark(120, -24, "N26")
    else:
        mark(36, -40, "N26-5")
        mark(204, -8, "N26-5")
        mark(96, -40, "N26-6")
        mark(150, -8, "N26-6")
        mark(44, -24, "N26-7")
        mark(211, -24, "N26-7")
        mark(120, -24, "N26-8")

    # The chains the step labels: run and margin chains above, the chain of the bars' ends,
    # the haunches and the walls below, the bridge width at the side.
    for y in (10.5, 4.0):
        b.dim(m(40), m(288), y, "")
    for y in (-59.0, -65.5, -72.0):
        b.dim(m(0), m(248), y, "")
    for x0, x1 in PLAN_WALLS:
        for x in (x0, x1):
            b.line(m(x) - 1, -73, m(x) + 1, -71)
    side = -3.0 if mirror else 291.0
    b.line(side, BOTTOM, side, TOP)
    for y in (BOTTOM, TOP):
        b.line(side - 1, y - 1, side + 1, y + 1)
    return b


def title_block(name, mirror):
    """An anonymous block with the title of a bottom slab's upper face: "底板" and the rest of
    the title after it, or (the mirror plans' *U9 and *U12) the whole title with "底板" beside
    the plan, next to the bridge width."""
    b = Block(name)
    if name == "*U6":
        b.text(80, 18, 5, "底板", layer="T")
        b.text(80 + 2 * 5 + 1, 18, 5, "顶面纵筋布置示意图", layer="T")
    else:
        b.text(80, 18, 5, "底板顶面纵筋布置示意图", layer="T")
        b.text(-15 if mirror else 294, -40, 3.5, "底板", layer="T")
    return b


def label_slots():
    """*U17: the label slots of the seven plans (a heading, then per plan its name and the
    numbers of its fourteen slots), 106 texts on layer 0; no plan inserts it."""
    b = Block("*U17")
    b.text(0, 100, 3.5, "纵筋布置示意图标注位置", layer="0")
    for k in range(7):
        y = 90 - 8 * k
        b.text(0, y, 2.5, "ZT%d" % (k + 1), layer="0")
        for slot in range(14):
            b.text(12 + 8 * slot, y, 2.5, "%d" % (slot + 1), layer="0")
    return b


def hook_detail():
    """XG: a bar's end with its standard 90-degree hook, marked with what the hooks at both
    ends add to a distribution bar (DistributionBarHooks of core/bar_bending.h)."""
    b = Block("XG")
    b.pline([(0, 0), (20, 0), (20, 6)])
    b.text(21.5, 1.5, 2.5, "90%%D", layer="T")
    b.text(4, 1.5, 2.5, "8.5d", layer="T")
    return b


def main():
    blocks = [rack("PJ1", "1", ("N7",)), rack("PJ2", "2", ("N3",)), rack("PJ3", "3", ("N7",)),
              rack("PJ4", "4", ("N5",))]
    blocks += overlays()
    blocks.append(stirrup_detail(STIRRUPS))
    blocks += [icon(name, shape) for name, shape in ICONS]
    write_library("pjt3", blocks)
    # Below 90 degrees the three bottom-slab plans share *U6; above 90 each has its own.
    below = [hook_detail(), face_plan("ZT1", False), face_plan("ZT2", False), face_plan("ZT3", False, "*U6"),
             title_block("*U6", False), face_plan("ZT4", False), face_plan("ZT5", False, "*U6"),
             face_plan("ZT6", False), face_plan("ZT7", False, "*U6"), label_slots()]
    above = [hook_detail(), face_plan("ZT1", True), face_plan("ZT2", True), face_plan("ZT3", True, "*U6"),
             title_block("*U6", True), face_plan("ZT4", True), face_plan("ZT5", True, "*U9"),
             title_block("*U9", True), face_plan("ZT6", True), face_plan("ZT7", True, "*U12"),
             title_block("*U12", True)]
    write_library("zbr3", below)
    write_library("zbd3", above)


if __name__ == "__main__":
    main()
