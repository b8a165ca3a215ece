#!/usr/bin/env python3
"""Writes the block libraries of the two-equal-span reinforcement drawings as data files.

Run it from this folder after changing the drawings below:
    /usr/bin/python3 make_two_equal_blocks.py

The records and conventions are those of the single-span libraries
(rebar_drawing/common/blocks/make_block_libraries.py, whose helpers this script uses):
ASCII DXF of release 12, paper millimetres, inserted at the drawing scale.

  pjt2   two-equal-span structure drawing: the overlays of the auxiliary bars G27 to G41
         (layer F, in the racks' frame), the bar racks 2K1 and 2K2 of the two-cell frame,
         the quantity-table icons (N*, B*: the sketch cell of a row 10 units high) and the
         stirrup detail GJ with the four stirrups N20 to N23
  zbr2   plans of the slab faces of a two-cell frame skewed below 90 degrees, and XG
  zbd2   the same above 90 degrees
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common", "blocks"))
from make_block_libraries import Block, SHAPES, stirrup_detail, write_library  # noqa: E402

# ---- Bar racks and the auxiliary-bar overlays ------------------------------------------
# The frame of a rack: outer faces x 0..193, y 0..-60; side walls 10 thick, the middle
# wall 10 thick about x = 96.5; slabs 8 thick. Bars lie 2 units inside the faces.
XM = 96.5


def frame_outline(b):
    b.pline([(0, 0), (193, 0), (193, -60), (0, -60)], layer="B", closed=True)
    for left, right in ((10, XM - 5), (XM + 5, 183)):
        b.pline([(left + 8, -8), (right - 8, -8), (right, -14), (right, -48), (right - 5, -52), (left + 5, -52),
                 (left, -48), (left, -14)], layer="B", closed=True)


def mark(b, text, tx, ty, ax, ay):
    b.text(tx, ty, 3, text)
    b.line(ax, ay, tx + 1, ty + (1.5 if ty < ay else 0))


def rack(name, number, bent):
    b = Block(name)
    frame_outline(b)
    # Outer bars of the slabs with their legs down and up the side walls.
    b.pline([(5, -24), (2, -24), (2, -2), (191, -2), (191, -24), (188, -24)])
    b.pline([(5, -36), (2, -36), (2, -58), (191, -58), (191, -36), (188, -36)])
    # Inner straight bar of the top slab.
    b.pline([(12, -4), (12, -6), (181, -6), (181, -4)])
    # Wall bars: the outer and inner faces of the side walls, both faces of the middle wall.
    for x, hook in ((3, 2), (8, 2), (190, -2), (185, -2), (XM - 3, 2), (XM + 3, -2)):
        b.pline([(x + hook, -3), (x, -3), (x, -57), (x + hook, -57)])
    # Haunch bars at the side walls, the V over the middle wall, the boss bar under it.
    b.pline([(8, -18), (22, -6)])
    b.pline([(185, -18), (171, -6)])
    b.pline([(XM - 14, -6), (XM, -16), (XM + 14, -6)])
    b.pline([(8, -44), (18, -54)])
    b.pline([(185, -44), (175, -54)])
    b.pline([(XM - 14, -54), (XM - 6, -46), (XM + 6, -46), (XM + 14, -54)])
    if bent:
        for y, dy in ((-2.8, -3), (-57.2, 3)):
            b.pline([(4, y - dy / 3), (4, y), (28, y), (31, y + dy), (XM - 22, y + dy), (XM - 19, y), (XM + 19, y),
                     (XM + 22, y + dy), (193 - 31, y + dy), (193 - 28, y), (189, y), (189, y - dy / 3)])
    marks = [("N1", 46, 1.5, 48, -2), ("N2", 60, -11, 62, -6), ("N8", 46, -64, 48, -58),
             ("N7", -9, -30, 3, -30), ("N7", 196, -30, 190, -30), ("N10", XM - 3, -22, XM, -16),
             ("N9", XM - 3, -42, XM, -46), ("N15", 22, -16, 15, -12), ("N11", 22, -44, 13, -49)]
    if bent:
        marks += [("N3", 140, -11, 140, -5.8), ("N4", 140, -50, 140, -54.2)]
    else:
        marks += [("N5", 140, -11, 140, -5.8), ("N6", 140, -50, 140, -54.2)]
    for text, tx, ty, ax, ay in marks:
        mark(b, text, tx, ty, ax, ay)
    # The racks' spacing, a row under the mark N8 below the frame.
    b.dim(30, 60, -69, "125")
    b.circle(150, -30, 5, layer="T")
    b.text(148.2, -33.5, 7, number)
    return b


def overlays():
    """The auxiliary bars in the racks' frame, by mark."""
    polylines = {
        "G27": [[(6, -26), (3.6, -26), (3.6, -3.6), (34, -3.6), (34, -5)],
                [(187, -26), (189.4, -26), (189.4, -3.6), (159, -3.6), (159, -5)]],
        "G28": [[(30, -5.6), (30, -6.8), (68, -6.8), (68, -5.6)], [(125, -5.6), (125, -6.8), (163, -6.8), (163, -5.6)]],
        "G29": [[(XM - 30, -5.6), (XM - 24, -5.6), (XM - 21, -3.4), (XM + 21, -3.4), (XM + 24, -5.6), (XM + 30, -5.6)]],
        "G30": [[(XM - 34, -5.6), (XM - 27, -5.6), (XM - 24, -3.4), (XM + 24, -3.4), (XM + 27, -5.6), (XM + 34, -5.6)]],
        "G31": [[(20, -5.2), (20, -6.4), (78, -6.4), (78, -5.2)], [(115, -5.2), (115, -6.4), (173, -6.4), (173, -5.2)]],
        "G32": [[(6, -34), (3.6, -34), (3.6, -56.4), (34, -56.4), (34, -55)],
                [(187, -34), (189.4, -34), (189.4, -56.4), (159, -56.4), (159, -55)]],
        "G33": [[(25, -54.4), (25, -53.2), (73, -53.2), (73, -54.4)],
                [(120, -54.4), (120, -53.2), (168, -53.2), (168, -54.4)]],
        "G34": [[(XM - 30, -54.4), (XM - 24, -54.4), (XM - 21, -56.6), (XM + 21, -56.6), (XM + 24, -54.4),
                 (XM + 30, -54.4)]],
        "G35": [[(XM - 34, -54.4), (XM - 27, -54.4), (XM - 24, -56.6), (XM + 24, -56.6), (XM + 27, -54.4),
                 (XM + 34, -54.4)]],
        "G36": [[(30, -54.8), (30, -53.6), (68, -53.6), (68, -54.8)],
                [(125, -54.8), (125, -53.6), (163, -53.6), (163, -54.8)]],
        "G37": [[(5.5, -4.5), (4.2, -4.5), (4.2, -55.5), (5.5, -55.5)],
                [(187.5, -4.5), (188.8, -4.5), (188.8, -55.5), (187.5, -55.5)]],
        "G38": [[(XM - 2.5, -4.5), (XM - 4.2, -4.5), (XM - 4.2, -30), (XM - 2.5, -30)]],
        "G39": [[(XM - 2.5, -30), (XM - 4.2, -30), (XM - 4.2, -55.5), (XM - 2.5, -55.5)]],
        "G40": [[(XM + 2.5, -4.5), (XM + 4.2, -4.5), (XM + 4.2, -30), (XM + 2.5, -30)]],
        "G41": [[(XM + 2.5, -30), (XM + 4.2, -30), (XM + 4.2, -55.5), (XM + 2.5, -55.5)]],
    }
    blocks = {}
    for name, lines in polylines.items():
        b = Block(name)
        for points in lines:
            b.pline(points, layer="F")
        blocks[name] = b
    return blocks


# ---- Quantity-table icons ---------------------------------------------------------------
# Each shape lies inside (5, 0.6) to (40, 7.4) of the cell's lower-left corner and is
# stretched to (5, 0.75) to (40, 9.25) for the rows 10 units high.

TWO_SPAN_SHAPES = dict(SHAPES)
TWO_SPAN_SHAPES.update({
    "haunch V": [[(8, 5.5), (10, 6.5), (22.5, 1.5), (35, 6.5), (37, 5.5)]],
    "boss": [[(8, 5.5), (10, 2), (14, 6), (31, 6), (35, 2), (37, 5.5)]],
    "diagonal": [[(10, 5), (12, 6.5), (33, 1.5), (35, 3)]],
    "tie": [[(10, 2.5), (12, 1.5), (33, 6.5), (35, 5.5)]],
    "cranked wall": [[(8, 5), (8, 6.5), (13, 6.5), (15, 4.5), (30, 4.5), (32, 6.5), (37, 6.5), (37, 5)]],
    "middle bent": [[(6, 4.5), (14, 4.5), (18, 6.5), (27, 6.5), (31, 4.5), (39, 4.5)]],
    "middle bent down": [[(6, 3.5), (14, 3.5), (18, 1.5), (27, 1.5), (31, 3.5), (39, 3.5)]],
})

ICONS = [("N7", "wall"), ("B40", "straight"), ("B37", "wall"), ("N9", "boss"), ("N10", "haunch V"),
         ("N11", "diagonal"), ("N12", "bottom corner 45"), ("N13", "bottom corner 45"),
         ("N14", "bottom corner 45"), ("N15", "haunch"), ("N16", "tie"), ("N17", "tie"), ("N18", "tie"),
         ("N19", "tie"), ("N20", "stirrup top"), ("N21", "stirrup bottom"), ("N22", "stirrup wall"),
         ("N23", "stirrup wall"), ("B27", "single top corner"), ("B32", "single bottom corner"),
         ("B28", "hooks down"), ("B36", "hooks down"), ("B31", "hooks down"), ("B33", "hooks down"),
         ("B29", "middle bent"), ("B35", "middle bent down"), ("B30", "middle bent"), ("B34", "middle bent down")]
MAIN_ICONS = [("N1", "top corner"), ("N8", "bottom corner"), ("N2", "straight"), ("N3", "top bent"),
              ("N4", "bottom bent"), ("N5", "top bent"), ("N6", "bottom bent"), ("N24", "straight"),
              ("N25", "straight"), ("N26", "straight")]


def icon(name, shape):
    b = Block(name)
    for points in TWO_SPAN_SHAPES[shape]:
        b.pline([(x, y * 1.25) for x, y in points])
    return b


# ---- Stirrup detail ----------------------------------------------------------------------
# The four stirrups of a two-span frame; the step writes their heights in the columns
# starting at x = 21, 44, 67, 90.
STIRRUPS = ((21, "顶板箍筋", "N20"), (44, "底板箍筋", "N21"), (67, "边墙箍筋", "N22"), (90, "中墙箍筋", "N23"))

# ---- Plans of the slab faces (longitudinal-bar layout sheet) -----------------------------

TITLES = {
    "ZB1": "顶板顶面及底板底面纵筋布置示意图",
    "ZB2": "顶板底面纵筋布置示意图", "ZB4": "顶板底面纵筋布置示意图",
    "ZB3": "底板顶面纵筋布置示意图", "ZB5": "底板顶面纵筋布置示意图",
}


class PlanBlock(Block):
    def insert(self, name, x, y):
        self.pair(0, "INSERT")
        self.pair(8, "T")
        self.pair(2, name)
        self.pair(10, "%.3f" % x)
        self.pair(20, "%.3f" % y)


def marker():
    """XG: the short mark of the middle wall's axis inside the plans."""
    b = Block("XG", base=(101.0, 101.0))
    b.line(101, 99, 101, 103, layer="T")
    return b


def face_plan(name, obtuse):
    """A slab face of the two-cell frame in plan: a parallelogram 200 long at its base and
    60 deep, the skew end offset by 40; the side walls 14 and the middle wall 14 wide (and
    the haunches or bosses beside them on the inner faces); bars across the width 4 apart,
    long in the middle of each field, short in the acute corners."""
    b = PlanBlock(name)
    b.text(55, 14, 5, TITLES[name], layer="T")
    shift = -40 if obtuse else 40
    x_bottom = (40, 240) if obtuse else (0, 200)

    bl, br = (x_bottom[0], -60), (x_bottom[1], -60)
    tl, tr = (bl[0] + shift, 0), (br[0] + shift, 0)
    b.pline([bl, br, tr, tl], layer="H", closed=True)
    inner = {"ZB1": 0, "ZB2": 10, "ZB4": 10, "ZB3": 12, "ZB5": 12}[name]
    mid = (bl[0] + br[0]) / 2
    # Walls (and haunches or bosses) as skew lines across the face.
    edges = [bl[0] + 14, br[0] - 14, mid - 7, mid + 7]
    if inner:
        edges += [bl[0] + 14 + inner, mid - 7 - inner, mid + 7 + inner, br[0] - 14 - inner]
    for x in edges:
        b.line(x, -60, x + shift, 0, layer="X")
    long_bars = name in ("ZB1", "ZB2", "ZB3")
    # The fields of bars: one over the whole face for ZB1, one per cell for the others.
    if name == "ZB1":
        fields = [(bl[0] + 14, br[0] - 14)]
    else:
        fields = [(bl[0] + 14 + inner, mid - 7 - inner), (mid + 7 + inner, br[0] - 14 - inner)]
    for lo, hi in fields:
        x = min(lo, lo + shift) + 2
        while x < max(hi, hi + shift) - 1:
            # Where the bar at x meets the two skew ends of the field.
            y_lo = -60 + (x - lo) * 60 / shift
            y_hi = -60 + (x - hi) * 60 / shift
            y1, y2 = max(-60.0, min(y_lo, y_hi)), min(0.0, max(y_lo, y_hi))
            if not long_bars:
                y1, y2 = max(y1, -45.0), min(y2, -15.0)
            if y2 - y1 > 1:
                b.pline([(x, y1), (x, y2)])
            x += 4
    if name == "ZB1":
        b.text(116, -8, 3, "N24", layer="T")
        b.text(40 if obtuse else 200, -40, 3, "N24-1", layer="T")
        b.insert("XG", mid - 101 + shift / 2, -30 - 101)
    elif name in ("ZB2", "ZB4"):
        for x in (46, 141):
            b.text(x, -8, 3, "N25" if long_bars else "N25-2", layer="T")
        for x in (104, 199) if not obtuse else (41, 136):
            b.text(x - 12, -41 if not obtuse else -9, 3, "N25-1", layer="T")
    else:
        # The step writes the digit that completes these marks.
        for x, y in ((97, -8.5), (192, -8.5), (34, -41), (129, -41)):
            b.text(x, y, 3, "N25-", layer="T")
        if not long_bars:
            b.text(66, -30, 3, "N25-4", layer="T")
    # Dimension lines of the chains the step labels, with the bars' 30 mm end hooks.
    b.dim(tl[0], tr[0], 5, "")
    b.dim(bl[0], br[0], -62, "")
    b.text(tr[0] + 3, -3, 2.5, "30", layer="T")
    b.line(245 if not obtuse else -5, -60, 245 if not obtuse else -5, 0, layer="X")
    return b


def main():
    over = overlays()
    blocks = [over[n] for n in ("G27", "G32", "G29", "G31", "G33", "G35", "G39", "G37")]
    blocks.append(rack("2K1", "1", True))
    blocks += [over[n] for n in ("G28", "G30", "G36", "G34", "G40", "G38")]
    blocks.append(rack("2K2", "2", False))
    blocks += [icon(n, shape) for n, shape in ICONS]
    blocks += [over["G41"], stirrup_detail(STIRRUPS)]
    blocks += [icon(n, shape) for n, shape in MAIN_ICONS]
    write_library("pjt2", blocks)
    for library, obtuse in (("zbr2", False), ("zbd2", True)):
        write_library(library, [marker()] + [face_plan(n, obtuse) for n in ("ZB1", "ZB2", "ZB3", "ZB4", "ZB5")])


if __name__ == "__main__":
    main()
