#!/usr/bin/env python3
"""Writes the block libraries of the single-span reinforcement drawings as data files.

Run it from this folder after changing the drawings below:
    /usr/bin/python3 make_block_libraries.py

Each library NAME.dxf is ASCII DXF of release 12 (group code lines right-aligned in three
characters), UTF-8 here and GBK in the drawing, holding block definitions only, one whole
line after another. Bars and outlines are chains of LINE entities. The blocks are drawn in paper millimetres; the drawings insert them at
the drawing scale, so that they land on the racks, table cells and views the steps draw.

  pjt1   single-span structure drawing: the two bar racks 1K1 and 1K2, the overlays of
         the auxiliary bars G22 to G32 (layer F, in the racks' frame), the quantity-table
         icons (J* for rows 8 units high, N* and B* for rows 10 high) and the stirrup
         detail GJ
  t6     the icon of the cranked wall bar N6'
  zxeb   the sketches of the slab's longitudinal bars XE1 (skew), XE0 (square), XE2
  zbr1   plans of the slab faces of a single-span frame skewed below 90 degrees
  zbd1   the same above 90 degrees
"""

# ---- DXF records -----------------------------------------------------------------------


def num(v):
    return "%.3f" % v


class Block:
    def __init__(self, name, base=(0.0, 0.0)):
        self.name = name
        self.base = base
        self.lines = []

    def pair(self, code, value):
        self.lines.append("%3d" % code)
        self.lines.append(value)

    # A chain of bar segments. Block geometry is written as LINE entities: ezdxf
    # (0.18), with which the tests read the drawings back, drops the SEQEND of a
    # POLYLINE inside a BLOCK of a release 12 file and counts that as a fault.
    def pline(self, points, layer="C", closed=False, colour=None):
        chain = list(points) + ([points[0]] if closed else [])
        for (x1, y1), (x2, y2) in zip(chain, chain[1:]):
            self.line(x1, y1, x2, y2, layer, colour)

    def line(self, x1, y1, x2, y2, layer="X", colour=None):
        self.pair(0, "LINE")
        self.pair(8, layer)
        if colour is not None:
            self.pair(62, "%6d" % colour)
        self.pair(10, num(x1))
        self.pair(20, num(y1))
        self.pair(11, num(x2))
        self.pair(21, num(y2))

    def text(self, x, y, height, value, layer="T", rotation=0.0):
        self.pair(0, "TEXT")
        self.pair(8, layer)
        self.pair(10, num(x))
        self.pair(20, num(y))
        self.pair(40, num(height))
        self.pair(1, value)
        if rotation:
            self.pair(50, num(rotation))

    def insert(self, name, x, y, layer="T"):
        self.pair(0, "INSERT")
        self.pair(8, layer)
        self.pair(2, name)
        self.pair(10, num(x))
        self.pair(20, num(y))

    def circle(self, x, y, r, layer="C"):
        self.pair(0, "CIRCLE")
        self.pair(8, layer)
        self.pair(10, num(x))
        self.pair(20, num(y))
        self.pair(40, num(r))

    def arc(self, x, y, r, start, end, layer="X"):
        self.pair(0, "ARC")
        self.pair(8, layer)
        self.pair(10, num(x))
        self.pair(20, num(y))
        self.pair(40, num(r))
        self.pair(50, num(start))
        self.pair(51, num(end))

    # A dimension line with 45-degree ticks at both ends and its text above.
    def dim(self, x1, x2, y, value, height=2.5):
        self.line(x1, y, x2, y)
        for x in (x1, x2):
            self.line(x - 1, y - 1, x + 1, y + 1)
        if value:
            self.text((x1 + x2) / 2 - len(value) * height * 0.4, y + 0.8, height, value)

    def render(self):
        head = []
        # A name beginning with "*" is an anonymous block (flag 1).
        flags = "     1" if self.name.startswith("*") else "     0"
        for code, value in ((0, "BLOCK"), (8, "0"), (2, self.name), (70, flags), (10, num(self.base[0])),
                            (20, num(self.base[1])), (30, "0.0"), (3, self.name), (1, "")):
            head += ["%3d" % code, value]
        tail = ["%3d" % 0, "ENDBLK", "%3d" % 8, "0"]
        return head + self.lines + tail


def write_library(name, blocks, layout_blocks=True):
    lines = []
    if layout_blocks:
        for space in ("$MODEL_SPACE", "$PAPER_SPACE"):
            lines += Block(space).render()
    for block in blocks:
        lines += block.render()
    with open(name + ".dxf", "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


# ---- Bar racks and the auxiliary-bar overlays ------------------------------------------
# The frame of a rack: outer faces x 0..180, y 0..-60; walls 10 thick, slabs 8 thick.
# Bars lie 2 units inside the faces.

def frame_outline(b):
    b.pline([(0, 0), (180, 0), (180, -60), (0, -60)], layer="B", closed=True)
    b.pline([(20, -8), (160, -8), (170, -14), (170, -48), (164, -52), (16, -52), (10, -48), (10, -14)],
            layer="B", closed=True)


def rack(name, number, bent):
    b = Block(name)
    frame_outline(b)
    # Corner bars of the top and bottom slab with their legs down and up the walls.
    b.pline([(5, -24), (2, -24), (2, -2), (178, -2), (178, -24), (175, -24)])
    b.pline([(5, -36), (2, -36), (2, -58), (178, -58), (178, -36), (175, -36)])
    # Inner straight bars of the top slab.
    b.pline([(12, -4), (12, -6), (168, -6), (168, -4)])
    # Wall bars, outer and inner face.
    for x, hook in ((3, 2), (8, 2), (177, -2), (172, -2)):
        b.pline([(x + hook, -3), (x, -3), (x, -57), (x + hook, -57)])
    # Haunch bars.
    b.pline([(8, -18), (22, -6)])
    b.pline([(172, -18), (158, -6)])
    b.pline([(8, -44), (18, -54)])
    b.pline([(172, -44), (162, -54)])
    if bent:
        b.pline([(4, -4), (4, -2.8), (36, -2.8), (39.5, -5.8), (140.5, -5.8), (144, -2.8), (176, -2.8),
                 (176, -4)])
        b.pline([(4, -56), (4, -57.2), (36, -57.2), (39.5, -54.2), (140.5, -54.2), (144, -57.2), (176, -57.2),
                 (176, -56)])
    # Marks with their leaders.
    marks = [("N1", 86, 1.5, 88, -2), ("N2", 60, -11, 62, -6), ("N5", 86, -64, 88, -58),
             ("N6", -9, -30, 2, -30), ("N6", 183, -30, 178, -30), ("N7", 24, -16, 15, -12),
             ("N12", 22, -44, 13, -49)]
    if bent:
        marks += [("N3", 120, -11, 120, -5.8), ("N4", 120, -50, 120, -54.2)]
    for text, tx, ty, ax, ay in marks:
        b.text(tx, ty, 3, text)
        b.line(ax, ay, tx + 1, ty + (1.5 if ty < ay else 0))
    # The rack spacing and the rack number in its circle.
    b.dim(30, 60, -66, "125")
    b.circle(90, -30, 5, layer="T")
    b.text(88.2, -33.5, 7, number)
    return b


def overlays():
    blocks = []

    def overlay(name, *polylines):
        b = Block(name)
        for points in polylines:
            b.pline(points, layer="F")
        blocks.append(b)

    overlay("G25", [(4, -4), (4, -3.4), (42, -3.4), (45.5, -6.6), (134.5, -6.6), (138, -3.4), (176, -3.4),
                    (176, -4)])
    overlay("G29", [(4, -56), (4, -56.6), (42, -56.6), (45.5, -53.4), (134.5, -53.4), (138, -56.6), (176, -56.6),
                    (176, -56)])
    overlay("G22", [(6, -26), (3.6, -26), (3.6, -3.6), (34, -3.6), (34, -5)],
            [(174, -26), (176.4, -26), (176.4, -3.6), (146, -3.6), (146, -5)])
    overlay("G26", [(6, -34), (3.6, -34), (3.6, -56.4), (34, -56.4), (34, -55)],
            [(174, -34), (176.4, -34), (176.4, -56.4), (146, -56.4), (146, -55)])
    overlay("G30", [(5.5, -4.5), (4.2, -4.5), (4.2, -55.5), (5.5, -55.5)],
            [(174.5, -4.5), (175.8, -4.5), (175.8, -55.5), (174.5, -55.5)])
    overlay("G31", [(10.5, -9), (9.2, -9), (9.2, -51), (10.5, -51)],
            [(169.5, -9), (170.8, -9), (170.8, -51), (169.5, -51)])
    overlay("G24", [(56, -4.8), (56, -3.6), (124, -3.6), (124, -4.8)])
    overlay("G28", [(56, -55.2), (56, -56.4), (124, -56.4), (124, -55.2)])
    overlay("G23", [(13, -5.6), (13, -6.8), (167, -6.8), (167, -5.6)])
    overlay("G27", [(13, -54.4), (13, -53.2), (167, -53.2), (167, -54.4)])
    return blocks


def overlay_g32():
    b = Block("G32")
    b.pline([(5.5, -28), (4.2, -28), (4.2, -55.5), (5.5, -55.5)], layer="F")
    b.pline([(174.5, -28), (175.8, -28), (175.8, -55.5), (174.5, -55.5)], layer="F")
    return b


# ---- Quantity-table icons ---------------------------------------------------------------
# Each shape lies inside (5, 0.6) to (40, 7.4) of the cell's lower-left corner; the icons of
# the taller rows stretch it to (5, 0.75) to (40, 9.25).

SHAPES = {
    "top corner": [[(6, 2), (6, 6.5), (39, 6.5), (39, 2)]],
    "straight": [[(6, 5), (6, 3), (39, 3), (39, 5)]],
    "top bent": [[(6, 5.5), (6, 6.5), (14, 6.5), (17, 2), (28, 2), (31, 6.5), (39, 6.5), (39, 5.5)]],
    "bottom bent": [[(6, 2.5), (6, 1.5), (14, 1.5), (17, 6), (28, 6), (31, 1.5), (39, 1.5), (39, 2.5)]],
    "bottom corner": [[(6, 6), (6, 1.5), (39, 1.5), (39, 6)]],
    "wall": [[(7, 4.8), (6, 4.8), (6, 3), (39, 3), (39, 4.8), (38, 4.8)]],
    "haunch": [[(8, 5.5), (10, 3), (35, 3), (37, 5.5)]],
    "top corner 45": [[(8, 2), (8, 3.5), (37, 3.5), (37, 2)]],
    "bottom haunch": [[(8, 2), (10, 4.5), (35, 4.5), (37, 2)]],
    "bottom corner 45": [[(8, 5.5), (8, 4), (37, 4), (37, 5.5)]],
    "stirrup top": [[(17, 3.5), (15, 1.5), (30, 1.5), (30, 6.5), (15, 6.5), (15, 1.5)]],
    "stirrup bottom": [[(14, 3.5), (12, 1.5), (33, 1.5), (33, 6.5), (12, 6.5), (12, 1.5)]],
    "stirrup wall": [[(12, 3.5), (10, 2), (35, 2), (35, 6), (10, 6), (10, 2)]],
    "single top corner": [[(8, 1.5), (8, 6.5), (37, 6.5), (37, 5)]],
    "single bottom corner": [[(8, 6.5), (8, 1.5), (37, 1.5), (37, 3)]],
    "hooks down": [[(8, 3), (8, 5), (37, 5), (37, 3)]],
    "aux top bent": [[(6, 5.5), (6, 6.5), (16, 6.5), (19, 2.5), (26, 2.5), (29, 6.5), (39, 6.5), (39, 5.5)]],
    "aux bottom bent": [[(6, 2.5), (6, 1.5), (16, 1.5), (19, 5.5), (26, 5.5), (29, 1.5), (39, 1.5), (39, 2.5)]],
}

SHORT_ICONS = [("J1", "top corner"), ("J5", "bottom corner"), ("J2", "straight"), ("J3", "top bent"),
               ("J4", "bottom bent"), ("J6", "wall"), ("J7", "haunch"), ("J12", "bottom haunch"),
               ("J8", "top corner 45"), ("J13", "bottom corner 45"), ("J16", "stirrup top"),
               ("J17", "stirrup bottom"), ("J18", "stirrup wall"), ("J22", "single top corner"),
               ("J26", "single bottom corner"), ("J24", "hooks down"), ("J28", "hooks down"),
               ("J25", "aux top bent"), ("J29", "aux bottom bent")]

TALL_ICONS = [("N1", "top corner"), ("N2", "straight"), ("N3", "top bent"), ("N4", "bottom bent"),
              ("N5", "bottom corner"), ("N6", "wall"), ("N7", "haunch"), ("N8", "top corner 45"),
              ("N12", "bottom haunch"), ("N13", "bottom corner 45"), ("N14", "bottom corner 45"),
              ("N15", "bottom corner 45"), ("N16", "stirrup top"), ("N17", "stirrup bottom"),
              ("N18", "stirrup wall"), ("N19", "straight"), ("N20", "straight"), ("N21", "straight"),
              ("B22", "single top corner"), ("B23", "straight"), ("B24", "hooks down"), ("B25", "aux top bent"),
              ("B26", "single bottom corner"), ("B27", "straight"), ("B28", "hooks down"),
              ("B29", "aux bottom bent"), ("B30", "wall"), ("B31", "wall")]


def icon(name, shape, stretch=1.0):
    b = Block(name)
    for points in SHAPES[shape]:
        b.pline([(x, y * stretch) for x, y in points])
    return b


def t6():
    # The cranked wall bar N6': legs, cranks and hooks, drawn right of the
    # base point so that it falls in the sketch cell it is inserted beside.
    b = Block("T6", base=(-10.0, -0.5))
    for points in ([(0, 6.1), (0, 8.1), (6, 8.1)], [(6, 8.1), (8, 6.1), (23.2, 6.1), (25.2, 8.1)],
                   [(25.2, 8.1), (31.2, 8.1), (31.2, 6.1)], [(0, 2), (0, 0), (6, 0)],
                   [(6, 0), (31.2, 0), (31.2, 2)]):
        b.pline(points, colour=2)
    return b


# ---- Stirrup detail ----------------------------------------------------------------------

ONE_SPAN_STIRRUPS = ((33, "顶板箍筋", "N16"), (56, "底板箍筋", "N17"), (79, "边墙箍筋", "N18"))


def stirrup_detail(columns=ONE_SPAN_STIRRUPS, left=None, title_x=30, title_y=52.2, name_dx=4, hook_details=True):
    """The stirrup detail GJ of every span count: the table of the stirrups, one column of
    23 units each starting at the given x (their names and marks; the steps write the
    heights H0 into the bottom row), and the stirrup with its two hooks, beside whose
    "5.75d" and "7.32d" the steps write the hook allowances."""
    if left is None:
        left = columns[0][0] - 23
    right = columns[-1][0] + 23
    b = Block("GJ")
    b.text(title_x, title_y, 5, "箍筋大样示意图", layer="0")
    b.pline([(left, 30), (right, 30), (right, 51), (left, 51)], closed=True)
    for y in (37.5, 44.5):
        b.line(left, y, right, y)
    for x, _, _ in columns:
        b.line(x, 30, x, 51)
    b.text(left + 1.5, 46.2, 3.5, "名  称", layer="T")
    b.text(left + 2.5, 39.2, 3.5, "箍筋号", layer="T")
    b.text(left + 7, 32, 3.5, "H0", layer="T")
    for x, name, mark in columns:
        b.text(x + name_dx, 46.2, 3.5, name, layer="T")
        b.text(x + 6.5, 38.5, 4.5, mark, layer="T")
    # The stirrup with its hooks: the first hook bent 135 degrees, the second 90.
    b.pline([(-6, 14), (-6, -6), (26, -6), (26, 20), (-2, 20), (-6, 16), (-2, 12)])
    b.text(-16.5, 4, 2.5, "H0", layer="T")
    b.line(-10, -6, -10, 20)
    b.text(28, 6, 2.5, "d", layer="T")
    b.text(0, 22, 2.5, "R=2.5d", layer="T")
    b.text(-18.5, -10.5, 2.5, "5.75d", layer="T")
    if hook_details:
        b.text(4, 14, 2.5, "3d", layer="T")
    b.pline([(88, 14), (88, -6), (120, -6), (120, 20), (96, 20), (92, 16), (92, 8)])
    b.text(124, 4, 2.5, "H0", layer="T")
    if hook_details:
        b.text(98, 8, 2.5, "4.5d", layer="T")
        b.text(98, 2, 2.5, "3.5d", layer="T")
    b.text(94, 22, 2.5, "90%%D", layer="T")
    b.text(126, -10.5, 2.5, "7.32d", layer="T")
    b.line(120, -8, 136.8, -8)
    return b


# ---- Sketches of the slab's longitudinal bars --------------------------------------------

def skew_sketch(name, shear):
    """The slab plan (x along the span, y across one metre of width) with the main bar
    racks, the longitudinal bars as dots, and the spacing chain's line; shear offsets
    the top edge for the skew sketches."""
    b = Block(name)
    b.text(20, 2, 5, "顶板底板纵筋布置示意图", layer="T")
    x0, x1, yb, yt = 5.0, 115.0, -52.0, -10.0
    b.pline([(x0, yb), (x1, yb), (x1 + shear, yt), (x0 + shear, yt)], layer="H", closed=True)
    # Eight racks in a metre: 62.5, 7 x 125, 62.5, drawn 5 units apart.
    for i in range(8):
        y = yb + 3.6 + i * 5
        t = (y - yb) / (yt - yb)
        b.line(x0 + shear * t, y, x1 + shear * t, y, layer="C")
    # The racks' name stands over their spacing, clear of the top edge's gap.
    b.text(x1 + shear + 3, -26, 2.5, "主筋排架")
    b.text(x1 + shear + 3, -30, 2.5, "每延米")
    b.text(x1 + shear + 3, -34, 2.5, "7@125")
    b.text(x1 + shear + 3, -49, 2.5, "62.5")
    b.text(x1 + shear + 3, -12, 2.5, "62.5")
    for i in range(12):
        b.circle(x0 + 4 + i * 9.2, yb + 1.5, 0.5)
    b.line(x0, -60, x1, -60)
    for x in (x0, x0 + 10, x1 - 10, x1):
        b.line(x - 1, -61, x + 1, -59)
    b.line(x0, -68 + 1.5, x1, -68 + 1.5)
    if shear:
        b.text(x0 + abs(shear) + 10, yb + 4, 2.5, "斜交角")
        b.arc(x0, yb, 8, 0, 90 - (14 if shear > 0 else -14), layer="X")
    else:
        b.text(x0 + 6, yb + 3, 2.5, "90%%D")
    return b


# ---- Plans of the slab faces (longitudinal-bar layout sheet) -----------------------------

TITLES = {
    "ZB1": "顶板顶面及底板底面纵筋布置示意图", "ZBW": "顶板顶面及底板底面纵筋布置示意图",
    "ZB2": "顶板底面纵筋布置示意图", "ZB4": "顶板底面纵筋布置示意图",
    "ZB3": "底板顶面纵筋布置示意图", "ZB5": "底板顶面纵筋布置示意图",
}


def face_plan(name, obtuse):
    """A slab face in plan: a parallelogram 200 long at its base and 60 deep, the skew end
    offset by 40; bars across the width (vertical lines) 4 apart, long in the middle field,
    short in the acute corners; the marks of the bar groups, the end walls and the
    dimension lines of the labels the step writes."""
    b = Block(name)
    b.text(55, 14, 5, TITLES[name], layer="T")
    # Bottom edge from 0 to 200, top edge shifted by 40 (AF < 90) or the mirror.
    if obtuse:
        bl, br, tl, tr = (40, -60), (240, -60), (0, 0), (200, 0)
    else:
        bl, br, tl, tr = (0, -60), (200, -60), (40, 0), (240, 0)
    b.pline([bl, br, tr, tl], layer="H", closed=True)
    inner = {"ZB1": 0, "ZBW": 0, "ZB2": 14, "ZB4": 14, "ZB3": 18, "ZB5": 18}[name]
    # The end walls (and haunches or bosses) of the face.
    for d in (14, inner + 28) if inner else (14,):
        b.line(bl[0] + d, -60, tl[0] + d, 0, layer="X")
        b.line(br[0] - d, -60, tr[0] - d, 0, layer="X")
    long_bars = name in ("ZB1", "ZB2", "ZB3")
    lo, hi = bl[0] + 14 + inner, br[0] - 14 - inner   # bottom edge of the field
    top_lo, top_hi = tl[0] + 14 + inner, tr[0] - 14 - inner

    def edge_y(x, left):
        # y where a bar at x meets the skew end of the field.
        a, b_ = ((lo, -60), (top_lo, 0)) if left else ((hi, -60), (top_hi, 0))
        return -60 + (x - a[0]) * 60 / (b_[0] - a[0])

    xs = [x / 2 for x in range(int(min(lo, top_lo) * 2) + 4, int(max(hi, top_hi) * 2) - 3, 8)]
    # A short bar keeps the part of it inside the face: beside the left skew
    # end the part below the end when the end leans right (AF < 90), above
    # it when it leans left; beside the right end the other way round.
    for x in xs:
        y1, y2 = -60.0, 0.0
        if x < max(lo, top_lo):
            y = edge_y(x, True)
            if obtuse:
                y1 = max(y1, y)
            else:
                y2 = min(y2, y)
        if x > min(hi, top_hi):
            y = edge_y(x, False)
            if obtuse:
                y2 = min(y2, y)
            else:
                y1 = max(y1, y)
        if not long_bars and min(hi, top_hi) - 20 < x < max(lo, top_lo) + 20:
            y1, y2 = max(y1, -45.0), min(y2, -15.0)
        if y2 - y1 > 1:
            b.pline([(x, y1), (x, y2)])
    group = {"ZB1": "N19", "ZBW": "N19", "ZB2": "N20", "ZB4": "N20", "ZB3": "N20-", "ZB5": "N20-"}[name]
    if group == "N19":
        b.text(116, -8, 3, "N19", layer="T")
        b.text(40 if obtuse else 200, -40, 3, "N19-1", layer="T")
    elif name in ("ZB2", "ZB4"):
        b.text(116, -8, 3, "N20" if long_bars else "N20-2", layer="T")
        b.text(40 if obtuse else 200, -40, 3, "N20-1", layer="T")
    else:
        # The step writes the short bars' marks ("N20-2" or "N20-3") beside the acute corners.
        b.text(116, -8, 3, "N20" if long_bars else "N20-4", layer="T")
    # Dimension lines of the chains the step labels, with the bar's 30 mm end hooks.
    b.dim(tl[0], tr[0], 5, "")
    b.dim(bl[0], br[0], -62, "")
    b.text(tr[0] + 3, -3, 2.5, "30", layer="T")
    b.line(245 if not obtuse else -5, -60, 245 if not obtuse else -5, 0, layer="X")
    return b


def main():
    by_name = {blk.name: blk for blk in overlays()}
    order = ["G25", "G29", "G22", "G26", "G30", "G31", "G24", "G28", "G23", "G27"]
    blocks = [by_name[n] for n in order]
    blocks += [rack("1K1", "1", True), rack("1K2", "2", False), overlay_g32(), stirrup_detail()]
    blocks += [icon(n, shape) for n, shape in SHORT_ICONS]
    blocks += [icon(n, shape, 1.25) for n, shape in TALL_ICONS]
    write_library("pjt1", blocks)
    write_library("t6", [t6()], layout_blocks=False)
    write_library("zxeb", [skew_sketch("XE1", 14), skew_sketch("XE0", 0), skew_sketch("XE2", -14)],
                  layout_blocks=False)
    for library, obtuse in (("zbr1", False), ("zbd1", True)):
        write_library(library, [face_plan(n, obtuse) for n in ("ZB1", "ZB2", "ZB3", "ZB4", "ZB5", "ZBW")])


if __name__ == "__main__":
    main()
