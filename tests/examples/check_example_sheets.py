#!/usr/bin/env python3
"""Reads every sheet the examples wrote as a site engineer reads it: every label
can be read (sheet_check.label_problems: no two texts whose boxes, as CAD lays
them out, overlap, and no text that a dimension or extension line runs into).

  reinforcement sheets ("*pjt.dxf") and longitudinal-bar layouts ("*zjt.dxf"):
      the texts of the inserted blocks count as the sheet's own; their dimension
      lines are the lines of layer "X" that carry ticks (the layer also holds
      leaders and frames); a layout writes no length of "0"
  general arrangement ("*_GT.dxf") and cutting edge ("*_RJ.dxf"): layer "Dim"
  working pit ("*_gzk.dxf"): layer "vosDimDist"

Usage: /usr/bin/python3 check_example_sheets.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "common"))
import sheet_check  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)


def problems_of(path):
    doc = ezdxf.readfile(str(path), encoding="gbk")
    entities = list(doc.modelspace())
    name = path.name
    if name.endswith("pjt.dxf") or name.endswith("zjt.dxf"):
        problems = sheet_check.rebar_sheet_label_problems(entities)
        entities = sheet_check.flattened(entities)
        if name.endswith("zjt.dxf"):
            problems += ["a length of 0 at (%.1f, %.1f)" % (e.dxf.insert.x, e.dxf.insert.y)
                         for e in entities if e.dxftype() == "TEXT" and e.dxf.text.strip() == "0"]
        return problems
    if name.endswith("_GT.dxf") or name.endswith("_RJ.dxf"):
        return sheet_check.label_problems(entities, ["Dim"])
    if name.endswith("_gzk.dxf"):
        return sheet_check.label_problems(entities, ["vosDimDist"])
    return None


def main():
    failed = checked = 0
    for path in sorted(pathlib.Path(sys.argv[1]).rglob("*.dxf")):
        try:
            problems = problems_of(path)
        except Exception as error:  # a drawing that does not load at all
            problems = ["cannot read: %s" % error]
        if problems is None:
            continue
        checked += 1
        print("%s %s" % ("FAIL" if problems else "ok  ", path))
        for p in problems:
            print("    " + p)
        failed += bool(problems)
    print("%d sheets read, %d failed" % (checked, failed))
    return 1 if failed or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
