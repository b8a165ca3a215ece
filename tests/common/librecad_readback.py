#!/usr/bin/env python3
"""Reads one sheet back with LibreCAD: `librecad dxf2pdf` prints the drawing
with the most Chinese texts below a folder, and the page is compared, pixel
by pixel, with the print of a copy whose Chinese characters are written as
DXF's \\U+XXXX escapes, which LibreCAD decodes whatever code page a drawing
declares. The two pages agree only when LibreCAD took GBK from the drawing's
header, that is when it reads the same characters from the GBK bytes as from
the escapes. A third copy without $ACADVER shows that the comparison sees
the difference: LibreCAD then ignores the code page and reads other
characters, and that page must differ.

What this does not show: that the texts are legible. LibreCAD 2.2 has no
font with Chinese glyphs for the drawings' text styles, so both pages may
print every Chinese character as the same mark; the check proves decoding
only. Legibility is the business of scripts/render-dxf and its test.

Usage: /usr/bin/python3 librecad_readback.py FOLDER WORK
WORK receives the copies and the pages. Exits 77 (skipped) when LibreCAD or
pdftoppm is not installed.
"""
import os
import pathlib
import shutil
import subprocess
import sys

VERSION = b"  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"


def chinese_count(raw):
    return sum(1 for c in raw.decode("gbk", "replace") if "\u4e00" <= c <= "\u9fff")


def escaped(raw):
    text = raw.decode("gbk")
    return "".join(c if ord(c) < 128 else "\\U+%04X" % ord(c) for c in text).encode("ascii")


def page_pixels(dxf, work):
    """The grey pixels of the first page LibreCAD prints for dxf."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=str(work / "home"),
               XDG_RUNTIME_DIR=str(work / "runtime"))
    (work / "runtime").mkdir(mode=0o700, exist_ok=True)
    subprocess.run(["librecad", "dxf2pdf", "-a", str(dxf)], cwd=str(work), env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    pdf = dxf.with_suffix(".pdf")
    subprocess.run(["pdftoppm", "-r", "100", "-gray", "-singlefile", str(pdf), str(dxf.with_suffix(""))],
                   check=True, timeout=120)
    data = dxf.with_suffix(".pgm").read_bytes()
    # "P5\n<width> <height>\n255\n" then one byte per pixel.
    fields = data.split(b"\n", 3)
    width, height = (int(v) for v in fields[1].split())
    pixels = fields[3]
    assert len(pixels) == width * height, "unexpected page image"
    return pixels


def differing(a, b):
    return sum(1 for x, y in zip(a, b) if abs(x - y) > 64) + abs(len(a) - len(b))


def main():
    folder, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for tool in ("librecad", "pdftoppm"):
        if shutil.which(tool) is None:
            print(tool, "is not installed")
            return 77
    drawings = sorted(folder.rglob("*.dxf"))
    if not drawings:
        print("no drawing below", folder)
        return 1
    sheet = max(drawings, key=lambda p: chinese_count(p.read_bytes()))
    raw = sheet.read_bytes()
    if VERSION not in raw:
        print("FAIL", sheet, "declares no version AC1009")
        return 1
    work.mkdir(parents=True, exist_ok=True)
    (work / "declared.dxf").write_bytes(raw)
    (work / "escaped.dxf").write_bytes(escaped(raw))
    (work / "undeclared.dxf").write_bytes(raw.replace(VERSION, b""))
    declared, reference, undeclared = (page_pixels(work / name, work)
                                       for name in ("declared.dxf", "escaped.dxf", "undeclared.dxf"))
    inked = sum(1 for p in declared if p < 128)
    off = differing(declared, reference)
    garbled = differing(undeclared, reference)
    print("%s: %d Chinese characters, %d inked pixels; %d pixels differ from the escaped copy, "
          "%d without the version" % (sheet, chinese_count(raw), inked, off, garbled))
    # Antialiasing leaves a few pixels apart; a misread text moves hundreds.
    tolerance = max(50, len(reference) // 20000)
    problems = []
    if inked < 1000:
        problems.append("the page is nearly blank")
    if off > tolerance:
        problems.append("LibreCAD did not read the texts as GBK")
    if garbled <= max(tolerance, 5 * off):
        problems.append("the comparison does not see a drawing without the version")
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
