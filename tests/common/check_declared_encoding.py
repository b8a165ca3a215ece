#!/usr/bin/env python3
"""Reads every drawing below a folder with ezdxf WITHOUT naming the encoding,
as LibreCAD or a reader on a non-Chinese system would: the header's
$DWGCODEPAGE must lead the reader to GBK. A drawing fails when its header does
not declare the version AC1009 ($ACADVER) before the code page (LibreCAD
applies the code page only then), when ezdxf does not take cp936 from it, or
when its texts differ from the texts read as GBK; the run fails when no
Chinese text was found at all.

Usage: /usr/bin/python3 check_declared_encoding.py FOLDER
Exits 77 (skipped) when this Python has no ezdxf.
"""
import pathlib
import re
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(77)

CJK = re.compile("[\u4e00-\u9fff]")


def texts(doc):
    return [e.dxf.text for e in doc.modelspace().query("TEXT")]


def header_variables(path):
    """The header's variables in file order, each with its first value."""
    lines = [line.strip() for line in path.read_bytes().split(b"\n")]
    found = []
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        if code == b"0" and value == b"ENDSEC":
            break
        if code == b"9":
            found.append((value.decode("ascii", "replace"), lines[i + 3].decode("ascii", "replace")))
    return found


def version_problems(path):
    names = [name for name, _ in header_variables(path)]
    values = dict(header_variables(path))
    if values.get("$ACADVER") != "AC1009":
        return ["$ACADVER is %r, not AC1009" % values.get("$ACADVER")]
    if "$DWGCODEPAGE" not in names or names.index("$ACADVER") > names.index("$DWGCODEPAGE"):
        return ["$ACADVER does not come before $DWGCODEPAGE"]
    return []


def main():
    paths = sorted(pathlib.Path(sys.argv[1]).rglob("*.dxf"))
    failed = 0
    chinese = 0
    for path in paths:
        problems = version_problems(path)
        try:
            declared = ezdxf.readfile(str(path))
            if declared.encoding.lower() not in ("cp936", "gbk"):
                problems.append("encoding taken as %s" % declared.encoding)
            if texts(declared) != texts(ezdxf.readfile(str(path), encoding="gbk")):
                problems.append("texts differ from the GBK reading")
            chinese += sum(1 for t in texts(declared) if CJK.search(t))
        except Exception as error:
            problems.append("cannot read: %s" % error)
        print("%s %s%s" % ("FAIL" if problems else "ok  ", path, "".join("\n    " + p for p in problems)))
        failed += bool(problems)
    print("%d drawings, %d Chinese texts, %d failed" % (len(paths), chinese, failed))
    if not paths or chinese == 0:
        print("no drawing with Chinese texts was found")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
