#!/usr/bin/env python3
"""Reads every drawing below a folder with ezdxf (encoding GBK) and audits it:
a drawing fails when its tag stream does not end with EOF, when it does not
load, or when the audit reports an error or had to fix anything.

Usage: /usr/bin/python3 audit_drawings.py FOLDER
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


def problems_of(path):
    with open(path, encoding="gbk") as stream:
        tags = list(ascii_tags_loader(stream))
    problems = [] if tags and (tags[-1].code, tags[-1].value) == (0, "EOF") else ["does not end with EOF"]
    doc = ezdxf.readfile(str(path), encoding="gbk")
    auditor = doc.audit()
    problems += ["%s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    if not list(doc.modelspace()):
        problems.append("no entities")
    return problems


def main():
    paths = sorted(pathlib.Path(sys.argv[1]).rglob("*.dxf"))
    failed = 0
    for path in paths:
        try:
            problems = problems_of(path)
        except Exception as error:  # a drawing that does not load at all
            problems = ["cannot read: %s" % error]
        print("%s %s" % ("FAIL" if problems else "ok  ", path))
        for p in problems:
            print("    " + p)
        failed += bool(problems)
    print("%d drawings audited, %d failed" % (len(paths), failed))
    return 1 if failed or not paths else 0


if __name__ == "__main__":
    sys.exit(main())
