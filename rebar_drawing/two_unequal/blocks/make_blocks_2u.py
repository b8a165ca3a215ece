#!/usr/bin/env python3
"""Writes the block libraries of the two-unequal-span reinforcement drawings as data files.

Run it from this folder after changing the drawings below:
    /usr/bin/python3 make_blocks_2u.py

The records and the quantity-table icons are those of rebar_drawing/common/blocks/
make_block_libraries.py; the blocks here are drawn in paper millimetres like those.

  pjt2ub  structure drawing: the racks 2K1 and 2K2, the overlays of the auxiliary bars G27 to
          G41 (layer 0, so that they take the layer they are inserted on), the quantity-table
          icons, the stirrup detail GJ
The layout drawing's libraries zbr2 and zbd2 are those of the two equal spans
(rebar_drawing/two_equal/blocks).
"""
import os
import sys

# Leave no byte code beside the shared script.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common", "blocks"))
import make_block_libraries as common  # noqa: E402

Block = common.Block

# ---- Racks and overlays -------------------------------------------------------------------
# A rack is the section of the two-cell frame: outer faces x 0..195, y 0..-60, walls 8 thick,
# slabs 8 thick, the middle wall 8 thick centred at xm. Bars lie 2 units inside the faces.

WIDTH = 195.0


def rack(name, xm, bent_top, bent_bottom, wall_bars):
    b = Block(name)
    b.pline([(0, 0), (WIDTH, 0), (WIDTH, -60), (0, -60)], layer="B", closed=True)
    for x0, x1 in ((8, xm - 4), (xm + 4, WIDTH - 8)):
        b.pline([(x0 + 8, -8), (x1 - 8, -8), (x1, -14), (x1, -48), (x1 - 4, -52), (x0 + 4, -52), (x0, -48),
                 (x0, -14)], layer="B", closed=True)
    # N1 and N8 round the outer corners, N2 straight under N1.
    b.pline([(5, -24), (2, -24), (2, -2), (WIDTH - 2, -2), (WIDTH - 2, -24), (WIDTH - 5, -24)])
    b.pline([(5, -36), (2, -36), (2, -58), (WIDTH - 2, -58), (WIDTH - 2, -36), (WIDTH - 5, -36)])
    b.pline([(4, -4.5), (4, -3.2), (WIDTH - 4, -3.2), (WIDTH - 4, -4.5)])
    # Haunch bars: N15 and x15 at the outer walls, N10 over and N9 under the middle wall,
    # N11 and x11 across the bottom corners.
    b.pline([(6, -18), (20, -6)])
    b.pline([(WIDTH - 6, -18), (WIDTH - 20, -6)])
    b.pline([(xm - 16, -6), (xm, -16), (xm + 16, -6)])
    b.pline([(xm - 14, -58), (xm - 8, -52), (xm + 8, -52), (xm + 14, -58)])
    b.pline([(6, -44), (16, -54)])
    b.pline([(WIDTH - 6, -44), (WIDTH - 16, -54)])
    marks = [("N1", 60, 1.5), ("N2", 30, -8.5), ("N8", 60, -64), ("N15", 12, -20), ("x15", WIDTH - 22, -20),
             ("N10", xm - 5, -22), ("N9", xm - 4, -49), ("N11", 12, -44), ("x11", WIDTH - 22, -44)]
    # The bent slab bars, cranked into each cell and back before the middle wall.
    if bent_top:
        mark, y, ys = bent_top
        b.pline([(4, y - 1), (4, y), (30, y), (33, ys), (xm - 20, ys), (xm - 17, y), (xm + 17, y), (xm + 20, ys),
                 (WIDTH - 33, ys), (WIDTH - 30, y), (WIDTH - 4, y), (WIDTH - 4, y - 1)])
        marks.append((mark, xm + 22, ys - 4))
    if bent_bottom:
        mark, y, ys = bent_bottom
        b.pline([(4, y + 1), (4, y), (30, y), (33, ys), (xm - 20, ys), (xm - 17, y), (xm + 17, y), (xm + 20, ys),
                 (WIDTH - 33, ys), (WIDTH - 30, y), (WIDTH - 4, y), (WIDTH - 4, y + 1)])
        marks.append((mark, xm + 22, ys + 1.5))
    if wall_bars:
        for x, hook in ((3.5, 1.5), (6.5, 1.5), (xm - 3, 1.5), (xm + 3, -1.5), (WIDTH - 3.5, -1.5),
                        (WIDTH - 6.5, -1.5)):
            b.pline([(x + hook, -3.5), (x, -3.5), (x, -56.5), (x + hook, -56.5)])
        marks.append(("N7", -7, -30))
    for text, x, y in marks:
        b.text(x, y, 3, text)
    b.dim(30, 60, -66, "125")
    return b


def overlays(xm):
    """The auxiliary bars of the design, drawn where they lie in a rack (layer 0)."""
    lx, rx = xm / 2, (xm + WIDTH) / 2          # the middles of the two cells
    shapes = {
        "G27": [[(3, -20), (3, -3), (40, -3), (40, -5)], [(WIDTH - 3, -20), (WIDTH - 3, -3), (WIDTH - 40, -3),
                                                          (WIDTH - 40, -5)]],
        "G28": [[(lx - 18, -4.5), (lx - 18, -3.8), (lx + 18, -3.8), (lx + 18, -4.5)],
                [(rx - 18, -4.5), (rx - 18, -3.8), (rx + 18, -3.8), (rx + 18, -4.5)]],
        "G29": [[(xm - 30, -3.4), (xm - 24, -3.4), (xm - 21, -6.6), (xm + 21, -6.6), (xm + 24, -3.4),
                 (xm + 30, -3.4)]],
        "G30": [[(xm - 34, -6.6), (xm - 28, -6.6), (xm - 25, -3.4), (xm + 25, -3.4), (xm + 28, -6.6),
                 (xm + 34, -6.6)]],
        "G31": [[(lx - 22, -6.4), (lx - 22, -7), (lx + 22, -7), (lx + 22, -6.4)],
                [(rx - 22, -6.4), (rx - 22, -7), (rx + 22, -7), (rx + 22, -6.4)]],
        "G32": [[(3, -40), (3, -57), (40, -57), (40, -55)], [(WIDTH - 3, -40), (WIDTH - 3, -57), (WIDTH - 40, -57),
                                                            (WIDTH - 40, -55)]],
        "G33": [[(lx - 18, -55.5), (lx - 18, -56.2), (lx + 18, -56.2), (lx + 18, -55.5)],
                [(rx - 18, -55.5), (rx - 18, -56.2), (rx + 18, -56.2), (rx + 18, -55.5)]],
        "G34": [[(xm - 30, -56.6), (xm - 24, -56.6), (xm - 21, -53.4), (xm + 21, -53.4), (xm + 24, -56.6),
                 (xm + 30, -56.6)]],
        "G35": [[(xm - 34, -53.4), (xm - 28, -53.4), (xm - 25, -56.6), (xm + 25, -56.6), (xm + 28, -53.4),
                 (xm + 34, -53.4)]],
        "G36": [[(lx - 22, -53.6), (lx - 22, -53), (lx + 22, -53), (lx + 22, -53.6)],
                [(rx - 22, -53.6), (rx - 22, -53), (rx + 22, -53), (rx + 22, -53.6)]],
        "G37": [[(5.5, -5), (4.8, -5), (4.8, -55), (5.5, -55)],
                [(WIDTH - 5.5, -5), (WIDTH - 4.8, -5), (WIDTH - 4.8, -55), (WIDTH - 5.5, -55)]],
        "G38": [[(xm - 2, -5), (xm - 2, -24)]],
        "G39": [[(xm - 2, -36), (xm - 2, -55)]],
        "G40": [[(xm + 2, -5), (xm + 2, -24)]],
        "G41": [[(xm + 2, -36), (xm + 2, -55)]],
    }
    blocks = {}
    for name, polylines in shapes.items():
        b = Block(name)
        for points in polylines:
            b.pline(points, layer="0")
        blocks[name] = b
    return blocks


# ---- Stirrup detail --------------------------------------------------------------------------
# The four stirrups in columns 23 wide from x = 24, where the step writes the heights H0
# (x = 26 + 23 i, y = 31.8).
STIRRUPS = ((24, "顶板箍筋", "N20"), (47, "底板箍筋", "N21"), (70, "边墙箍筋", "N22"), (93, "中墙箍筋", "N23"))


# ---- Quantity-table icons ------------------------------------------------------------------------

common.SHAPES.update({
    "vee": [[(8, 6.5), (22.5, 2), (37, 6.5)]],
    "hooks up": [[(8, 5), (8, 3), (37, 3), (37, 5)]],
})

ICONS = [("N1", "top corner"), ("N8", "bottom corner"), ("N2", "hooks down"), ("N3", "top bent"),
         ("N4", "bottom bent"), ("N5", "top bent"), ("N6", "bottom bent"), ("N7", "wall"),
         ("B40", "wall"), ("B37", "wall"),
         ("N9", "bottom haunch"), ("N10", "vee"), ("N11", "bottom corner 45"), ("N12", "bottom corner 45"),
         ("N13", "bottom corner 45"), ("N14", "bottom corner 45"), ("N15", "top corner 45"),
         ("N16", "top corner 45"), ("N17", "top corner 45"), ("N18", "top corner 45"), ("N19", "top corner 45"),
         ("N20", "stirrup top"), ("N21", "stirrup bottom"), ("N22", "stirrup wall"), ("N23", "stirrup wall"),
         ("N24", "wall"), ("N25", "wall"), ("N26", "wall"),
         ("B27", "single top corner"), ("B32", "single bottom corner"), ("B28", "hooks up"), ("B36", "hooks up"),
         ("B31", "hooks down"), ("B33", "hooks down"), ("B29", "aux top bent"), ("B35", "aux bottom bent"),
         ("B30", "aux top bent"), ("B34", "aux bottom bent"),
         ("X11", "bottom corner 45"), ("X12", "bottom corner 45"), ("X13", "bottom corner 45"),
         ("X14", "bottom corner 45"), ("X15", "top corner 45"), ("X16", "top corner 45"), ("X17", "top corner 45"),
         ("X18", "top corner 45"), ("X19", "top corner 45")]


def icons():
    return {name: common.icon(name, shape, 1.25) for name, shape in ICONS}


def main():
    ic = icons()
    xm = 108.0
    ov = overlays(xm)
    racks = [rack("2K1", xm, ("N5", -2.8, -5.8), ("N4", -57.2, -54.2), False),
             rack("2K2", xm, ("N3", -2.8, -5.8), ("N6", -57.2, -54.2), True)]
    tail = ([ic[n] for n in ("N1", "N8", "N2", "N3", "N4", "N5", "N6", "N7", "B40", "B37")] +
            [ic["N%d" % k] for k in range(9, 27)] +
            [ic[n] for n in ("B27", "B32", "B28", "B36", "B31", "B33", "B29", "B35", "B30", "B34")] +
            [ic["X%d" % k] for k in range(11, 20)])
    blocks = racks + [ov["G%d" % k] for k in range(27, 42)] + tail + [common.stirrup_detail(STIRRUPS)]
    common.write_library("pjt2ub", blocks)


if __name__ == "__main__":
    main()
