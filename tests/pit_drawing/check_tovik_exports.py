#!/usr/bin/env python3
"""Checks that the dynamic symbol table of tovik defines exactly the members of CDrawGrp
that the program may link: constructor, destructor, scales, origin, output path,
DrawTable, mfvDrawTbl and the 35 setters.

Usage: check_tovik_exports.py PATH/libtovik.so
"""
import subprocess
import sys

SETTERS = """a1 a11 h1 h2 h3 d1 w1 w2 w3 n1 l1 l2 h4 d2 d3 d4 d5 w9 d6 d7 w10 d8 d9 f2 w11 w12
             t1 t2 y1 y2 b1 b2 m1 m2 f""".split()
INT_SETTERS = {"n1", "f2", "t1", "t2"}
EXPECTED = {
    "CDrawGrp::CDrawGrp()",
    "CDrawGrp::~CDrawGrp()",
    "CDrawGrp::SetScale1(double)",
    "CDrawGrp::SetScale2(double)",
    "CDrawGrp::SetOrgXY(double, double)",
    "CDrawGrp::SetFilePath(char const*)",
    "CDrawGrp::SetFilePath(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >)",
    "CDrawGrp::DrawTable()",
    "CDrawGrp::mfvDrawTbl()",
} | {"CDrawGrp::Set_%s(%s)" % (m, "int" if m in INT_SETTERS else "double") for m in SETTERS}


def main():
    assert len(SETTERS) == 35
    out = subprocess.run(["nm", "-DC", "--defined-only", sys.argv[1]], check=True, capture_output=True,
                         text=True).stdout
    found = {line.split(" ", 2)[2] for line in out.splitlines() if line.strip()}
    if found != EXPECTED:
        print("missing:   ", sorted(EXPECTED - found))
        print("unexpected:", sorted(found - EXPECTED))
        return 1
    print("tovik: %d exports as listed" % len(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
