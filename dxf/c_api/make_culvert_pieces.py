#!/usr/bin/env python3
"""Writes culvert_pieces.cpp, the fixed DXF text of the culvert sheet templates.

Run it from this folder after changing the drawings below:
    /usr/bin/python3 make_culvert_pieces.py > culvert_pieces.cpp

Every sheet is 840 x 297 drawing units from the origin: a frame with the title block,
and up to seven panels (views, tables, notes), each panel being one piece. A piece is
laid into the place it takes in the sheets that use it, so that the pieces of one sheet
never overlap. Texts are written as GBK bytes in the text style "HZ".
"""

SHEET_W, SHEET_H = 840.0, 297.0

ROUND = "钢筋混凝土圆形涵洞中心纵断面"
BOX = "钢筋混凝土框架箱涵中心纵断面"
RECT = "钢筋混凝土矩形涵中心纵断面"


class Piece:
    """DXF entity records in the layout of the writer library ("%3d" group codes)."""

    def __init__(self):
        self.lines = []

    def pair(self, code, value):
        if isinstance(value, float):
            value = "%.3f" % value
        self.lines.append("%3d\n%s\n" % (code, value))

    def head(self, entity, layer, linetype=None):
        self.pair(0, entity)
        self.pair(8, layer)
        if linetype:
            self.pair(6, linetype)

    def line(self, x1, y1, x2, y2, layer="0", linetype=None):
        self.head("LINE", layer, linetype)
        for code, v in ((10, x1), (20, y1), (11, x2), (21, y2)):
            self.pair(code, float(v))

    def rect(self, x1, y1, x2, y2, layer="0", linetype=None, width=0.0):
        self.pline([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], layer, linetype, width)

    def pline(self, points, layer="0", linetype=None, width=0.0, closed=True):
        self.head("POLYLINE", layer, linetype)
        self.pair(66, "    1")
        if closed:
            self.pair(70, "    1")
        if width:
            self.pair(40, float(width))
            self.pair(41, float(width))
        for x, y in points:
            self.pair(0, "VERTEX")
            self.pair(8, layer)
            self.pair(10, float(x))
            self.pair(20, float(y))
        self.pair(0, "SEQEND")
        self.pair(8, layer)

    def circle(self, x, y, r, layer="0", linetype=None):
        self.head("CIRCLE", layer, linetype)
        for code, v in ((10, x), (20, y), (40, r)):
            self.pair(code, float(v))

    def arc(self, x, y, r, start, end, layer="0", linetype=None):
        self.head("ARC", layer, linetype)
        for code, v in ((10, x), (20, y), (40, r), (50, start), (51, end)):
            self.pair(code, float(v))

    def point(self, x, y, layer="JY"):
        self.head("POINT", layer)
        self.pair(10, float(x))
        self.pair(20, float(y))

    def trace(self, x1, y1, x2, y2, half, layer="0"):
        """A horizontal band from x1 to x2, half its width above and below y1..y2."""
        self.head("TRACE", layer)
        for code, v in ((10, x1), (20, y1 - half), (11, x2), (21, y2 - half),
                        (12, x1), (22, y1 + half), (13, x2), (23, y2 + half)):
            self.pair(code, float(v))

    def solid(self, pts, layer="0"):
        self.head("SOLID", layer)
        (x0, y0), (x1, y1), (x2, y2) = pts
        for code, v in ((10, x0), (20, y0), (11, x1), (21, y1), (12, x2), (22, y2), (13, x2), (23, y2)):
            self.pair(code, float(v))

    def text(self, x, y, h, s, layer="TXT", centred=False):
        self.head("TEXT", layer)
        self.pair(10, float(x))
        self.pair(20, float(y))
        self.pair(40, float(h))
        self.pair(1, s)
        self.pair(7, "HZ")
        self.pair(41, 0.8)
        if centred:
            self.pair(72, "    1")
            self.pair(11, float(x))
            self.pair(21, float(y))

    def text_bytes(self):
        return "".join(self.lines).encode("gbk")


# ---- Panels -----------------------------------------------------------------------

# Panel places on a sheet: two rows of four, the last place of the lower row being the
# title block's. Each place is (x, y, width, height).
def place(slot):
    col, row = slot % 4, slot // 4
    return 30.0 + col * 200.0, 160.0 - row * 120.0, 190.0, 110.0


def caption(p, x, y, w, title, tag):
    p.text(x + w / 2, y + 4, 5.0, title, centred=True)
    p.text(x + w - 2, y + 1, 1.5, tag, layer="JY")


def culvert_elevation(p, kind, x, y, w, h, variant, extension):
    """Centre longitudinal section: the barrel, its foundation and the fill slope."""
    top = y + h * (0.55 + 0.03 * (variant % 3))
    bottom = y + h * 0.30
    split = x + w * (0.45 + 0.05 * (variant % 2))
    old = "DASHED" if extension else None
    for yy in (top, bottom):
        p.line(x + 8, yy, split, yy, layer="0", linetype=old)
        p.line(split, yy, x + w - 8, yy, layer="0")
    p.line(x + 8, bottom, x + 8, top, layer="0", linetype=old)
    p.line(x + w - 8, bottom, x + w - 8, top, layer="0")
    if kind == "round":
        p.line(x + 8, (top + bottom) / 2, x + w - 8, (top + bottom) / 2, layer="JY", linetype="CENTER")
    p.trace(x + 4, bottom - 4, x + w - 4, bottom - 4, 2.0, layer="0")
    p.line(x + 8, top + 6, x + w / 2, top + 22, layer="3")
    p.line(x + w / 2, top + 22, x + w - 8, top + 6, layer="3")
    p.point(x + w / 2, top + 22)
    if extension:
        p.text(x + 10, top + 2, 3.0, "既有涵部分")
        p.text(split + 4, top + 2, 3.0, "接长部分")
        p.line(split, bottom - 8, split, top + 8, layer="DIM")


def culvert_section(p, kind, x, y, w, h, variant):
    """Cross-section of the barrel on its foundation."""
    cx, cy = x + w / 2, y + h * 0.55
    size = 26.0 + 3.0 * (variant % 4)
    if kind == "round":
        p.circle(cx, cy, size, layer="0")
        p.circle(cx, cy, size - 6, layer="0")
        p.arc(cx, cy - size - 2, size + 10, 200.0, 340.0, layer="0")
    else:
        p.rect(cx - size - 6, cy - size - 6, cx + size + 6, cy + size + 6, layer="0")
        p.rect(cx - size, cy - size, cx + size, cy + size, layer="0")
        if kind == "box":
            for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p.line(cx + sx * size, cy + sy * (size - 5), cx + sx * (size - 5), cy + sy * size, layer="0")
        else:
            p.rect(cx - size - 12, cy + size + 6, cx + size + 12, cy + size + 12, layer="0")
    p.line(x + 10, y + 16, x + w - 10, y + 16, layer="0")
    p.line(cx - size - 6, y + 12, cx + size + 6, y + 12, layer="DIM")
    p.solid([(cx - size - 6, y + 12), (cx - size - 2, y + 13), (cx - size - 2, y + 11)], layer="DIM")
    p.solid([(cx + size + 6, y + 12), (cx + size + 2, y + 13), (cx + size + 2, y + 11)], layer="DIM")


def table(p, x, y, w, h, title, labels):
    rows = len(labels) + 1
    top, step = y + h - 12, (h - 22) / rows
    p.text(x + w / 2, top + 3, 4.0, title, centred=True)
    p.rect(x + 5, top - rows * step, x + w - 5, top, layer="TB")
    for r in range(1, rows):
        p.line(x + 5, top - r * step, x + w - 5, top - r * step, layer="TB")
    p.line(x + 70, top - rows * step, x + 70, top, layer="TB")
    p.line(x + 120, top - rows * step, x + 120, top, layer="TB")
    for r, (item, unit) in enumerate([("项目", "单位")] + labels):
        p.text(x + 8, top - (r + 1) * step + 2, 2.5, item)
        p.text(x + 74, top - (r + 1) * step + 2, 2.5, unit)


def notes(p, x, y, w, h, lines):
    p.text(x + 5, y + h - 14, 4.0, "附注：")
    for i, s in enumerate(lines):
        p.text(x + 10, y + h - 24 - 7 * i, 2.8, "%d. %s" % (i + 1, s))


def frame(p, title, tag):
    p.rect(0.0, 0.0, SHEET_W, SHEET_H, layer="TB")
    p.rect(25.0, 10.0, SHEET_W - 10, SHEET_H - 10, layer="TB", width=0.7)
    x0, y0 = 630.0, 10.0
    p.rect(x0, y0, SHEET_W - 10, y0 + 30, layer="TB")
    p.line(x0, y0 + 15, SHEET_W - 10, y0 + 15, layer="TB")
    p.line(x0 + 130, y0, x0 + 130, y0 + 30, layer="TB")
    p.text(x0 + 65, y0 + 19, 4.5, title, layer="TB", centred=True)
    p.text(x0 + 4, y0 + 4, 3.0, "设计", layer="TB")
    p.text(x0 + 134, y0 + 19, 3.0, "图号", layer="TB")
    p.text(x0 + 134, y0 + 4, 3.0, tag, layer="TB")


def sign(p, x, right, tag):
    """Skew sign: an arrow to the left or right with its note."""
    d = 1.0 if right else -1.0
    p.line(x - 15 * d, 250.0, x + 15 * d, 250.0, layer="JY")
    p.solid([(x + 15 * d, 250.0), (x + 9 * d, 252.5), (x + 9 * d, 247.5)], layer="JY")
    p.text(x, 255.0, 3.5, "斜交方向" + ("（右）" if right else "（左）"), centred=True)
    p.text(x + 16 * d, 244.0, 1.5, tag, layer="JY")


# ---- Families ---------------------------------------------------------------------

TABLE_ROWS = [("C25混凝土", "m3"), ("钢筋", "kg"), ("M10浆砌片石", "m3"), ("砂砾垫层", "m3")]
NOTES = ["本图尺寸除注明者外均以厘米计。", "涵身每隔4至6米设沉降缝一道。", "基础埋深按地质条件确定。"]


def sheet_panels(p, kind, title, tag, variant, extension, table_title="工程数量表"):
    """A whole sheet in one piece: frame, two views, a table and notes."""
    frame(p, title, tag)
    x, y, w, h = place(0)
    culvert_elevation(p, kind, x, y, w * 2, h, variant, extension)
    caption(p, x, y, w * 2, "中心纵断面", tag)
    x, y, w, h = place(2)
    culvert_section(p, kind, x, y, w, h, variant)
    caption(p, x, y, w, "涵身断面", tag)
    x, y, w, h = place(4)
    table(p, x, y, w, h, table_title, TABLE_ROWS)
    x, y, w, h = place(5)
    notes(p, x, y, w, h, NOTES)


def panel_piece(kind, title, role, slot, variant, extension, tag):
    p = Piece()
    x, y, w, h = place(slot)
    if role == "frame":
        frame(p, title, tag)
    elif role == "table":
        table(p, x, y, w, h, "工程数量表", TABLE_ROWS[: 2 + variant % 3])
    elif role == "notes":
        notes(p, x, y, w, h, NOTES[: 1 + variant % 3] + (["既有涵部分以虚线表示。"] if extension else []))
    elif role == "section":
        culvert_section(p, kind, x, y, w, h, variant)
        caption(p, x, y, w, "涵身断面", tag)
    else:
        culvert_elevation(p, kind, x, y, w, h, variant, extension)
        caption(p, x, y, w, "洞口立面" if role == "end" else "中心纵断面", tag)
    return p


def family_pieces(kind, title, prefix, sheets, count, extension_of):
    """Pieces 1..count of a family, each drawn into the place and role it has in the
    first sheet that uses it. In a sheet the last piece is the frame, the one before it
    the notes and the one before that a table; the others are views, left to right."""
    roles = {}
    for sheet in sheets:
        views = len(sheet) - 3
        for i, piece in enumerate(sheet):
            if piece in roles:
                continue
            if i < views:
                roles[piece] = (("elevation", "end", "section", "section", "section")[i], i)
            else:
                roles[piece] = (("table", "notes", "frame")[i - views], 5 + i - views)
    pieces = [None]
    for piece in range(1, count + 1):
        role, slot = roles[piece]
        pieces.append(panel_piece(kind, title, role, slot, piece, extension_of(piece),
                                  "%s-%d" % (prefix, piece)))
    return pieces


def tail(labels_pex):
    """Design-data and quantity tables common to every rectangular culvert sheet."""
    p = Piece()
    x, y, w, h = place(4)
    rows = [("基础襟边", "H1/100" if labels_pex else "H1/50"),
            ("砌筑砂浆", " 100" if labels_pex else " M10"),
            ("洞口铺砌", "水泥砂浆" if labels_pex else "水泥砂浆砌片石")]
    table(p, x, y, w, h, "设计资料表", rows)
    x, y, w, h = place(5)
    table(p, x, y, w, h, "工程数量表", TABLE_ROWS)
    return p


def jxhjc_notes(labels_pex):
    p = Piece()
    x, y, w, h = place(6)
    notes(p, x, y, w, h, ["基础襟边为" + ("H1/100" if labels_pex else "H1/50") + "。",
                          "砌筑砂浆强度为" + (" 100" if labels_pex else " M10") + "。",
                          "既有涵部分以虚线表示。"])
    return p


YHJC_SHEETS = [
    [7, 8, 9, 10, 11, 12, 13], [1, 2, 3, 4, 11, 12, 13], [27, 28, 29, 30, 11, 12, 13],
    [7, 8, 39, 40, 41, 6, 13], [1, 2, 37, 38, 44, 6, 13], [27, 28, 42, 43, 44, 6, 13],
    [7, 8, 35, 36, 5, 6, 13], [1, 2, 31, 32, 5, 6, 13], [27, 28, 33, 34, 5, 6, 13],
    [16, 17, 50, 51, 47, 48, 26], [14, 15, 45, 46, 47, 48, 26], [18, 19, 52, 53, 47, 48, 26],
    [21, 20, 63, 64, 65, 49, 26], [22, 23, 61, 62, 65, 49, 26], [24, 25, 66, 67, 60, 49, 26],
    [21, 20, 58, 59, 60, 49, 26], [22, 23, 54, 55, 60, 49, 26], [24, 25, 56, 57, 60, 49, 26],
]
KJHJC_SHEETS = [
    [10, 11, 12, 5, 6, 26], [7, 8, 9, 5, 6, 26], [1, 2, 3, 4, 5, 6, 26],
    [19, 20, 21, 22, 23, 26], [17, 18, 13, 14, 22, 23, 26], [24, 25, 15, 16, 22, 23, 26],
]
# Every rectangular extension sheet ends with 26 then 25; for the layout the lists below
# put the frame (26) last and the notes (25) before it.
JXHJC_SHEETS = [
    [7, 8, 9, 10, 5, 6, 25, 26], [1, 2, 3, 4, 5, 6, 25, 26], [11, 20, 13, 14, 5, 6, 25, 26],
    [15, 16, 17, 18, 23, 24, 25, 26], [19, 12, 21, 22, 23, 24, 25, 26],
]


def whole_sheet(kind, title, tag, variant, extension):
    p = Piece()
    sheet_panels(p, kind, title, tag, variant, extension)
    return p


def body(kind, title, tag, variant):
    """A rectangular culvert body: frame and views; the tail brings the tables."""
    p = Piece()
    frame(p, title, tag)
    x, y, w, h = place(0)
    culvert_elevation(p, kind, x, y, w * 2, h, variant, False)
    caption(p, x, y, w * 2, "中心纵断面", tag)
    x, y, w, h = place(2)
    culvert_section(p, kind, x, y, w, h, variant)
    caption(p, x, y, w, "涵身断面", tag)
    return p


def sign_piece(x, right, tag):
    p = Piece()
    sign(p, x, right, tag)
    return p


def extra_piece():
    p = Piece()
    x, y, w, h = place(6)
    culvert_section(p, "rect", x, y, w, h, 5)
    caption(p, x, y, w, "八字墙断面", "JXH-E")
    return p


def c_literal(data):
    """The bytes as C string literals, one group code and its value to a source line;
    bytes outside printable ASCII as three-digit octal escapes."""
    out, cur, line_feeds = [], [], 0
    for b in data:
        if b == 0x0A:
            cur.append("\\n")
            line_feeds += 1
        elif b in (0x22, 0x5C):
            cur.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F:
            cur.append(chr(b))
        else:
            cur.append("\\%03o" % b)
        if line_feeds == 2:
            out.append('"%s"' % "".join(cur))
            cur, line_feeds = [], 0
    if cur:
        out.append('"%s"' % "".join(cur))
    return out


def emit(name, pieces, comment):
    """A definition of one piece (a string) or an array of pieces (None: index unused)."""
    lines = ["// " + comment]
    if isinstance(pieces, list):
        lines.append("const std::string_view %s[%d] = {" % (name, len(pieces)))
        for i, piece in enumerate(pieces):
            if piece is None:
                lines.append("    {},")
                continue
            lines.append("    // %d" % i)
            body_lines = c_literal(piece.text_bytes())
            lines.extend("    " + s for s in body_lines[:-1])
            lines.append("    " + body_lines[-1] + ",")
        lines.append("};")
    else:
        lines.append("const std::string_view %s =" % name)
        body_lines = c_literal(pieces.text_bytes())
        lines.extend("    " + s for s in body_lines)
        lines[-1] += ";"
    return "\n".join(lines) + "\n"


def main():
    parts = []
    yh = [None]
    for flag in (0, 1):
        for kind_variant in range(3):
            n = 1 + 3 * flag + kind_variant
            yh.append(whole_sheet("round", ROUND, "YH-%d" % n, n, flag != 0))
    parts.append(emit("kYhSheets", yh, "Round culvert sheets 1 to 6."))

    parts.append(emit("kKjhSheetA", whole_sheet("box", BOX, "KJH-A", 1, False), "Frame box culvert sheet A."))
    parts.append(emit("kKjhSheetB", whole_sheet("box", BOX, "KJH-B", 2, False), "Frame box culvert sheet B."))
    parts.append(emit("kKjhSignsA", [sign_piece(700.0, False, "KJH-A-"), sign_piece(700.0, True, "KJH-A+")],
                      "Sign pieces of sheet A for x negative and x positive."))
    parts.append(emit("kKjhSignsB", [sign_piece(720.0, False, "KJH-B-"), sign_piece(720.0, True, "KJH-B+")],
                      "Sign pieces of sheet B for x negative and x positive."))

    for t in (10, 11, 12, 20):
        parts.append(emit("kJxhBody%d" % t, body("rect", RECT, "JXH-%d" % t, t), "Rectangular culvert body %d." % t))
    parts.append(emit("kJxhExtra", extra_piece(), "Extra piece E of body 11."))
    for t in (10, 20):
        parts.append(emit("kJxhSigns%d" % t,
                          [sign_piece(700.0, False, "JXH-%d-" % t), sign_piece(700.0, True, "JXH-%d+" % t)],
                          "Sign pieces of body %d for x negative and x positive." % t))
    parts.append(emit("kJxhTail", tail(False), "Common tail T: design-data and quantity tables."))
    parts.append(emit("kJxhTailPex", tail(True), "Tail T with the labels of pexdwg."))

    jxhjc = family_pieces("rect", RECT, "JXHJC", JXHJC_SHEETS, 26, lambda n: n >= 15)
    jxhjc[25] = jxhjc_notes(False)
    parts.append(emit("kJxhJcPieces", jxhjc, "Rectangular culvert extension pieces 1 to 26."))
    parts.append(emit("kJxhJcPiece25Pex", jxhjc_notes(True), "Piece 25 with the labels of pexdwg."))
    pex = family_pieces("rect", RECT, "JXHJC-P", [[1, 2, 3, 4, 5, 6, 7, 8]], 4, lambda n: True)
    parts.append(emit("kJxhJcPexPieces", pex[:5], "pexdwg's rectangular extension pieces P1 to P4."))

    parts.append(emit("kYhJcPieces", family_pieces("round", ROUND, "YHJC", YHJC_SHEETS, 67, lambda n: n >= 14),
                      "Round culvert extension pieces 1 to 67."))
    parts.append(emit("kKjhJcPieces", family_pieces("box", BOX, "KJHJC", KJHJC_SHEETS, 26, lambda n: n >= 13),
                      "Frame box culvert extension pieces 1 to 26."))

    print("// Generated by make_culvert_pieces.py from its drawings; change that script and run it")
    print("// again rather than editing this file.")
    print('#include "culvert_pieces.h"')
    print()
    print("namespace zum::dxf::culvert {")
    print()
    print("\n".join(parts))
    print("}  // namespace zum::dxf::culvert")


if __name__ == "__main__":
    main()
