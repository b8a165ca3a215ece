#!/usr/bin/env python3
"""Reads back every reinforcement drawing the range-bounds test left in a folder with ezdxf
(encoding GBK): a drawing fails when its tag stream does not end with EOF, when it does not
load or holds no entity, when the audit reports an error or had to fix anything (an INSERT of a
block the drawing does not define is such a fault), or when a number of it (a coordinate, a
size, a number in a text) is not finite. How the sheets of frames at the ends of the ranges are
laid out is the reinforcement drawings' own checker's matter (check_rebar_drawings.py), not
this one's.

Usage: /usr/bin/python3 check_bound_drawings.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "common"))
sys.path.insert(0, str(HERE.parent / "rebar_drawing"))
import drawing_check  # noqa: E402
import check_rebar_drawings as rebar  # noqa: E402  (exits 77 without ezdxf)
from audit_drawings import problems_of  # noqa: E402


def check(path, expected):
    with open(path, encoding="gbk") as stream:
        tags = list(rebar.ascii_tags_loader(stream))
    return problems_of(path) + rebar.non_finite(tags)[:5]


if __name__ == "__main__":
    sys.exit(drawing_check.run(check))
