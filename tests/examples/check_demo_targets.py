#!/usr/bin/env python3
"""scripts/demo builds the target zum alone and then runs the examples with
it. This holds only while building zum brings everything the examples load
at run time: the three DXF writer libraries, the pit drawing library and the
manual beside the program; and the demo stays quick only while zum needs no
test or benchmark target. The check configures the source tree into WORK,
has CMake write its target graph, and reads what zum depends on.

Usage: python3 check_demo_targets.py SOURCE WORK CMAKE
"""
import pathlib
import re
import shutil
import subprocess
import sys

NEEDED = {"zumDwg", "zumwg", "pexdwg", "tovik", "zum_manual"}


def main():
    source, work, cmake = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    problems = []
    demo = (source / "scripts" / "demo").read_text(encoding="utf-8")
    if not re.search(r"scripts/build zum\b", demo):
        problems.append("scripts/demo does not build the target zum alone")

    shutil.rmtree(work, ignore_errors=True)
    build = work / "build"
    build.mkdir(parents=True)
    # Utility targets such as the manual's copy are left out of the graph
    # unless asked for.
    (build / "CMakeGraphVizOptions.cmake").write_text("set(GRAPHVIZ_CUSTOM_TARGETS TRUE)\n")
    graph = work / "targets.dot"
    subprocess.run([cmake, "-S", str(source), "-B", str(build), "--graphviz=" + str(graph)], check=True,
                   stdout=subprocess.DEVNULL)
    zum_graph = work / "targets.dot.zum"
    if not zum_graph.exists():
        print("FAIL CMake wrote no graph of the target zum")
        return 1
    needs = set(re.findall(r'label = "([^"]+)"', zum_graph.read_text(encoding="utf-8")))
    missing = NEEDED - needs
    if missing:
        problems.append("building zum does not build " + ", ".join(sorted(missing)))
    extra = sorted(t for t in needs if re.search(r"test|bench|screens|gtest", t, re.IGNORECASE))
    if extra:
        problems.append("building zum also builds " + ", ".join(extra))
    print("zum needs %d targets: %s" % (len(needs), " ".join(sorted(needs))))
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
