"""The shared driver of the drawing checkers: every ".dxf" in a folder is
checked, with the expectations a test left beside it in a ".json" file of
the same name (none: only the reading and the audit)."""
import json
import pathlib
import sys


def run(check):
    """check(path, expected) returns a list of problems. Exit status 1 when a
    drawing fails or the folder holds none."""
    folder = pathlib.Path(sys.argv[1])
    paths = sorted(folder.glob("*.dxf"))
    if not paths:
        print("no drawings in", folder)
        return 1
    failed = 0
    for path in paths:
        sidecar = path.with_suffix(".json")
        expected = json.loads(sidecar.read_text(encoding="utf-8")) if sidecar.exists() else {}
        try:
            problems = check(path, expected)
        except Exception as error:  # a drawing that does not load at all
            problems = ["cannot read: %s" % error]
        if problems:
            failed += 1
            print("FAIL %s" % path.name)
            for p in problems:
                print("    " + p)
    print("%d drawings checked, %d failed" % (len(paths), failed))
    return 1 if failed else 0
