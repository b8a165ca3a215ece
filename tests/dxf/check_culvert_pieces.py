#!/usr/bin/env python3
"""Runs make_culvert_pieces.py and compares what it writes with culvert_pieces.cpp.

The culvert template pieces are generated source: the script is where they are
changed, the .cpp is what the build compiles. This check keeps the two from
drifting apart. Usage: check_culvert_pieces.py FOLDER (the folder of both files).
"""
import subprocess
import sys
from pathlib import Path

folder = Path(sys.argv[1])
generated = subprocess.run([sys.executable, str(folder / "make_culvert_pieces.py")],
                           check=True, capture_output=True).stdout
stored = (folder / "culvert_pieces.cpp").read_bytes()
if generated == stored:
    print("culvert_pieces.cpp matches make_culvert_pieces.py")
    sys.exit(0)
gen_lines = generated.splitlines()
stored_lines = stored.splitlines()
for number, (g, s) in enumerate(zip(gen_lines, stored_lines), start=1):
    if g != s:
        print(f"culvert_pieces.cpp line {number} differs from the generator's output:")
        print(f"  stored:    {s[:120]!r}")
        print(f"  generated: {g[:120]!r}")
        break
else:
    print(f"culvert_pieces.cpp has {len(stored_lines)} lines, the generator writes {len(gen_lines)}")
print("run: /usr/bin/python3 make_culvert_pieces.py > culvert_pieces.cpp (in dxf/c_api)")
sys.exit(1)
