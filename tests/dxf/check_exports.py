#!/usr/bin/env python3
"""Checks that `nm -D --defined-only` of each writer library lists exactly its exports.

Usage: check_exports.py BUILD=PATH ...   (BUILD: zumwg, pexdwg, zumDwg or zumDwg_noinsert)
"""
import subprocess
import sys

CORE = """OPNDWG OpenDwg0 BeginTab SetViewPort SetLayer EndTab CLODWG
          LINE LINEsc MyPOINT CIRCLE ARC ARC3 TRACE SOLID PLINE PLINEsc MyELLIPSE CIRW INSERT
          WriteStringtoDxf MyTEXT KTEXT""".split()
GEOMETRY = ["ANGLE", "Cross", "CrossA"]
TEMPLATES = """WriteYhTemplate WriteKjhTemplate WriteJxhTemplate WriteJxhJc WriteYhJc WriteKjhJc
               BhTemplate""".split()
ZUMDWG = CORE + ["PLINEarc", "InsertBlk", "writeBlk"]

EXPORTS = {
    "zumwg": CORE + ["PLINER"] + GEOMETRY + ["shade", "DimLine", "Dim", "EX_Dim", "EX_Dim1"] + TEMPLATES,
    "pexdwg": CORE + GEOMETRY + ["shade", "DimLine", "Dim"] + TEMPLATES,
    "zumDwg": ZUMDWG,
    "zumDwg_noinsert": [e for e in ZUMDWG if e != "InsertBlk"],
}
COUNTS = {"zumwg": 39, "pexdwg": 36, "zumDwg": 26, "zumDwg_noinsert": 25}


def defined_symbols(path):
    out = subprocess.run(["nm", "-D", "--defined-only", path], check=True, capture_output=True, text=True).stdout
    return sorted(line.split()[-1] for line in out.splitlines() if line.strip())


def main():
    failed = False
    for arg in sys.argv[1:]:
        build, path = arg.split("=", 1)
        expected = sorted(EXPORTS[build])
        assert len(expected) == COUNTS[build], build
        found = defined_symbols(path)
        if found != expected:
            failed = True
            print("%s (%s):" % (build, path))
            print("  missing:    ", sorted(set(expected) - set(found)))
            print("  unexpected: ", sorted(set(found) - set(expected)))
        else:
            print("%s: %d exports as listed" % (build, len(found)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
