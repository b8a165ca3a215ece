#!/usr/bin/env python3
"""The block libraries built into the program are written by the scripts beside them:
run every make_*.py of rebar_drawing/*/blocks in a temporary folder and compare each file it
writes, byte for byte, with the library of that name beside the script. Every library in those
folders must come from a script. Usage: check_block_libraries.py REBAR_DRAWING_DIR"""
import glob
import os
import subprocess
import sys
import tempfile


def main():
    root = sys.argv[1]
    root = os.path.abspath(root)
    scripts = sorted(glob.glob(os.path.join(root, "*", "blocks", "make_*.py")))
    libraries = {os.path.realpath(p) for p in glob.glob(os.path.join(root, "*", "blocks", "*.dxf"))}
    if not scripts or not libraries:
        print("no block-library scripts or libraries under %s" % root)
        return 1
    written = set()
    failures = []
    for script in scripts:
        folder = os.path.dirname(script)
        with tempfile.TemporaryDirectory() as work:
            # No byte code beside the scripts in the source tree.
            env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
            run = subprocess.run([sys.executable, script], cwd=work, env=env, capture_output=True, text=True)
            if run.returncode != 0:
                failures.append("%s failed: %s" % (script, run.stderr.strip()))
                continue
            for name in sorted(os.listdir(work)):
                committed = os.path.realpath(os.path.join(folder, name))
                written.add(committed)
                with open(os.path.join(work, name), "rb") as f:
                    fresh = f.read()
                if not os.path.exists(committed):
                    failures.append("%s writes %s, which is not beside it" % (script, name))
                    continue
                with open(committed, "rb") as f:
                    if f.read() != fresh:
                        failures.append("%s differs from what %s writes" % (committed, os.path.basename(script)))
    for library in sorted(libraries - written):
        failures.append("%s is written by no script" % library)
    for failure in failures:
        print(failure)
    print("%d libraries from %d scripts" % (len(written), len(scripts)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
