#!/usr/bin/env python3
"""Reads every drawing the tests left in a folder with ezdxf (encoding GBK) and
checks it as a sheet (sheet_check.py): every entity inside the outer frame,
no number that is not finite, every INSERT defined, a clean audit. When the
test left a NAME.json beside the drawing with "chains", each of them must be
printed by dimensions on one line, in order along it, for instance the spans across
the box: {"chains": [{"angle": 0, "values": ["60", "540", "50"]}]}.

Usage: /usr/bin/python3 check_sheets.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import drawing_check  # noqa: E402
import sheet_check  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)


def check(path, expected):
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems = ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    problems += sheet_check.sheet_problems(doc)
    problems += sheet_check.chain_problems(list(doc.modelspace()), expected.get("chains", []))
    return problems


if __name__ == "__main__":
    sys.exit(drawing_check.run(check))
