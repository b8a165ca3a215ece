#!/usr/bin/env python3
"""Reads every drawing the writer tests left in a folder with ezdxf (encoding GBK) and
audits it. A drawing fails when its tag stream is malformed or does not end with EOF, when
it does not load, or when the audit reports an error or had to fix anything (ezdxf loads
truncated files and quietly drops an INSERT of an undefined block, so both count).

Usage: /usr/bin/python3 read_back_with_ezdxf.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import pathlib
import sys

try:
    import ezdxf
    from ezdxf.lldxf.tagger import ascii_tags_loader
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)

# Texts of some drawings, read back as Unicode: the GBK bytes must come through.
EXPECTED_TEXTS = {
    "zumwg-text-gbk.dxf": "钢筋",
    "zumDwg-shared-writers.dxf": "钢筋 N1",
}


def check(path):
    with open(path, encoding="gbk") as stream:
        tags = list(ascii_tags_loader(stream))
    problems = [] if tags and (tags[-1].code, tags[-1].value) == (0, "EOF") else ["does not end with EOF"]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems += ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    entities = list(doc.modelspace())
    want = EXPECTED_TEXTS.get(path.name)
    if want is not None and want not in [e.dxf.text for e in entities if e.dxftype() == "TEXT"]:
        problems.append("text %r not found" % want)
    return problems, len(entities)


def main():
    folder = pathlib.Path(sys.argv[1])
    paths = sorted(folder.glob("*.dxf"))
    if not paths:
        print("no drawings in", folder)
        return 1
    failed = 0
    for path in paths:
        try:
            problems, count = check(path)
        except Exception as error:  # a drawing that does not load at all
            problems, count = ["cannot read: %s" % error], 0
        if problems:
            failed += 1
            print("FAIL %s" % path.name)
            for p in problems:
                print("    " + p)
    print("%d drawings read back, %d failed" % (len(paths), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
