"""The shared driver of the drawing checkers: every ".dxf" in a folder is
checked, with the expectations a test left beside it in a ".json" file of
the same name (none: only the reading and the audit)."""
import json
import multiprocessing
import os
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
    # The drawings are read side by side, a process per processor: a folder
    # of a few hundred sheets is read in the time of a few dozen.
    global _check
    _check = check
    jobs = min(len(paths), os.cpu_count() or 1)
    if jobs > 1:
        with multiprocessing.get_context("fork").Pool(jobs) as pool:
            results = pool.map(_problems_of, paths, chunksize=1)
    else:
        results = [_problems_of(path) for path in paths]
    failed = 0
    for path, problems in zip(paths, results):
        if problems:
            failed += 1
            print("FAIL %s" % path.name)
            for p in problems:
                print("    " + p)
    print("%d drawings checked, %d failed" % (len(paths), failed))
    return 1 if failed else 0


_check = None


def _problems_of(path):
    sidecar = path.with_suffix(".json")
    expected = json.loads(sidecar.read_text(encoding="utf-8")) if sidecar.exists() else {}
    try:
        return _check(path, expected)
    except Exception as error:  # a drawing that does not load at all
        return ["cannot read: %s" % error]
