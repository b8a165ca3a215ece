#!/usr/bin/env python3
"""How zum hands a run without a script over to the window program.

zum links no window library: a run that wants windows is handed to
"zum_window" beside it. Each case puts a copy of zum in a folder of its own
with what stands beside it, runs it and judges the status and what it says:

  - no "zum_window": the message names the missing program;
  - a folder in its place: the message names the folder;
  - "zum_window" a link to zum, or a copy of it: refused at once, not handed
    over to itself without end;
  - "--script" without its file or with an empty name, "/p" without a
    project: the missing argument is named, nothing is opened;
  - zum itself needs no library of the window host.

Usage: window_handover_test.py ZUM
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

failures = []


def check(name, ok, detail=""):
    if not ok:
        failures.append(f"{name}: {detail}")


def run(program, *args):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ZUM_HANDED_OVER")}
    try:
        done = subprocess.run([str(program), *args], capture_output=True, text=True, env=env, timeout=30)
    except subprocess.TimeoutExpired:
        return None, ""
    return done.returncode, done.stderr


def main():
    zum = pathlib.Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as tmp:
        def folder(name, beside):
            here = pathlib.Path(tmp) / name
            here.mkdir()
            copy = here / "zum"
            shutil.copy2(zum, copy)
            windows = here / "zum_window"
            if beside == "folder":
                windows.mkdir()
            elif beside == "link":
                windows.symlink_to(copy)
            elif beside == "copy":
                shutil.copy2(zum, windows)
            return copy, windows

        for beside, said in (("none", "is missing"), ("folder", "a folder stands where"),
                             ("link", "hand the run over to itself"), ("copy", "hand the run over to itself")):
            program, windows = folder(beside, beside)
            code, err = run(program)
            check(beside, code == 2, f"status {code}, said {err!r}")
            check(beside, str(windows) in err and said in err, f"said {err!r}")
            check(beside, err.count("zum: ") == 1, f"said more than once: {err!r}")

        program, _ = folder("args", "none")
        # Without its file, or with an empty name (once handed over to the
        # windows as a run without a script).
        for args in (["--script"], ["--script", ""], ["--script", "", "bridge.zum"]):
            code, err = run(program, *args)
            check(" ".join(args), code == 2 and "--script needs the script file" in err and "missing" not in err,
                  f"status {code}, said {err!r}")
        for switch in ("/p", "/pt", "-P"):
            code, err = run(program, switch)
            check(switch, code == 2 and f"{switch} needs the project to print" in err, f"status {code}, said {err!r}")
        # A project by its absolute path is a project, not a switch.
        code, err = run(program, "/p", str(pathlib.Path(tmp) / "bridge.zum"))
        check("/p project", "needs the project" not in err, f"said {err!r}")

    libraries = subprocess.run(["ldd", str(zum)], capture_output=True, text=True).stdout
    check("ldd", "libQt" not in libraries and "libX11" not in libraries, libraries)

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
