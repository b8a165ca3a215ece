#!/usr/bin/env python3
"""Damaged project files against every command that reads them.

The bundled examples are run first; each project they leave is the base of
the cases. A case copies one project, damages one of its data files in one
way (empty, truncated, a line removed or doubled, one number replaced by 0,
-1, 1e308, nan, -inf or a 400-digit token, a directory in its place), opens
the project and runs one command that reads the file: bare, or a dialog
confirmed with OK or left with Cancel. The script is lenient, so the
command runs whatever it reports. A case fails on

  - a signal, or a report of AddressSanitizer or UndefinedBehaviorSanitizer;
  - a run over 60 s, or a drawing (or its temporary file) over 50 MB;
  - a temporary drawing file (".part") left behind;
  - a data file that changed although no dialog was confirmed with OK;
  - a success message ("截面面积计算已经完成!", "图形已生成...") after the
    program refused a file.

The named cases come first: each is a damage that once crashed, hung or
lost data. The kept tier follows: a refusal keeps what was there. The
obtuse-corner sheet and the reinforcement sheets stay byte for byte when a
file of the design or its areas is refused (empty, cut, a word, a folder)
and when the record of kept shortfalls was cut at a line end; the
site-works dialogs confirmed with OK after a line of their file was refused
write back every value of the lines before it. The dialog tier follows:
every data dialog confirmed with OK after each damage of its file, line by
line (a line too many after the line, a word in place of its first value,
the file cut in the middle of the line): OK writes back every value the
damage left whole (and the rebar design dialog the auxiliary bars of a
sound bar file as they were), or, where a value it could not read keeps a
default its OK refuses, the dialog stays open and the file as it was. The absurd tier follows: values that pass the old magnitude
bound of the readers (a million, a billion) but lie outside what their
field can hold (a skew of a millionth of a degree, 999999 spans, a spacing
of 0.01 mm, a negative steel stress). Each must be refused with the file
and line named, and no success message may follow at all; no drawing may
pass the writer's size bound of 32 MB. The range tier follows: every field
of the range table (printed by the program RANGES, field_range_table) is
set just below its lower bound, just above its upper bound, to 0 where 0 is
no value of it, and a listed diameter to a size the list lacks; each must be
refused in the same way. Then positions are sampled with a fixed seed, so that every run
checks the same cases and the sweep stays within a few minutes.

Usage: damage_sweep.py ZUM SOURCE_DIR WORK_DIR [--ranges RANGES] [--sample N] [--seed S] [--jobs J]
The environment may set ZUM_DAMAGE_SAMPLE to change the sample size.
"""
import argparse
import concurrent.futures
import math
import os
import pathlib
import random
import re
import shutil
import signal
import subprocess
import sys
import time

TIME_LIMIT_S = 60
KEEP = False  # --keep: leave every case folder for a look
DRAWING_LIMIT_BYTES = 50 * 1024 * 1024
# The writer drops a drawing that passes this size (dxf/c_api/output_stream.h).
SIZE_GUARD_BYTES = 32 * 1024 * 1024

# The data files of a project, by key: where they lie relative to the base
# path ("P" stands for the base path, "P/" for the project folder).
DATA_FILES = {
    "pjs": "P.pjs", "cl": "P.cl", "hz": "P.hz", "dhz": "P.dhz", "dfs": "P.dfs", "dq": "P_dq.des",
    "dgctrl": "P/dgctrl", "dgdft": "P/dgdft", "GT": "P/zum.GT", "RJ": "P/zum.RJ", "KJ": "P/zum.KJ",
    "ddd": "P/Nddd.txt", "dss": "P/Ndss.txt", "fgs": "P/Nfgs.txt",
    "abs": "P.abs", "bbs": "P.bbs", "cbs": "P.cbs", "dgaga": "P/dgaga.abs",
    "fjs": "P/Nfjs.txt", "fjg": "P.fjg",
}
# Files only the kept tier damages: the sampled cases keep the pool they had.
KEPT_ONLY = {"fjs", "fjg"}
# The rebar design lists, named by the span count.
DESIGN_LISTS = ("ddd", "dss", "fgs", "fjs")
# Files the commands write as their results (the analysis rewrites the areas
# and stresses): they are damaged and read, but may change without OK.
RESULT_FILES = {"abs", "bbs", "cbs", "dgaga", "fgs"}
# Projects that got their mesh division file from the sweep (base paths
# relative to their example folder).
ADDED_DFS = set()
FEM_FILES = {"pjs", "cl", "hz", "dhz", "dfs", "dgctrl", "dgdft"}

# Commands and the files they read; "*" is any dialog.
COMMANDS = [
    ("open", [], FEM_FILES),
    ("analysis", ["command ID_FEM_RUN"], FEM_FILES),
    ("mesh drawing", ["command ID_MESH_DRAWING"], FEM_FILES),
    ("mesh dialog", ["command ID_MESH_DIVISION", "dialog 194", "BUTTON"], {"dfs"}),
    ("control sections", ["command ID_CONTROL_SECTIONS", "sheet", "BUTTON"], {"dgctrl", "dgdft"}),
    ("structure dialog", ["command ID_STRUCTURE_DATA", "dialog *", "BUTTON"], {"pjs"}),
    ("materials dialog", ["command ID_MATERIAL_DATA", "dialog 195", "BUTTON"], {"cl"}),
    ("top load dialog", ["command ID_TOP_LOAD_DATA", "dialog 197", "BUTTON"], {"hz", "pjs", "cl"}),
    ("bottom load dialog", ["command ID_BOTTOM_LOAD_DATA", "dialog 162", "BUTTON"], {"dhz", "pjs"}),
    ("rebar drawing", ["command ID_REBAR_DRAWINGS", "dialog 161", "ok"], {"pjs", "ddd", "dss", "fgs"}),
    ("rebar design", ["command ID_REBAR_DESIGN", "dialog 136", "BUTTON"], {"abs", "bbs", "ddd"}),
    ("moment envelope", ["command ID_MOMENT_ENVELOPE"], {"dgaga"}),
    ("main area envelope", ["command ID_MAIN_AREA_ENVELOPE"], {"dgaga"}),
    ("input report", ["command ID_INPUT_REPORT"], {"pjs", "cl", "hz", "dhz"}),
    ("deflection check", ["command ID_DEFLECTION_REPORT"], {"pjs", "cl", "hz", "dhz", "cbs", "ddd"}),
    ("retaining wall", ["command ID_RETAINING_WALL", "dialog 209", "BUTTON"], {"dq"}),
    ("general drawing data", ["command ID_EDIT_GENERAL_DRAWING", "dialog 205", "BUTTON"], {"GT"}),
    ("general drawing", ["command ID_GENERAL_DRAWING"], {"GT", "pjs"}),
    ("cutting edge data", ["command ID_EDIT_CUTTING_EDGE", "dialog 207", "BUTTON"], {"RJ", "GT"}),
    ("cutting edge drawing", ["command ID_CUTTING_EDGE_DRAWING"], {"RJ", "GT"}),
    ("pit data", ["command ID_EDIT_PIT", "dialog 138", "BUTTON"], {"KJ", "GT"}),
    ("pit drawing", ["command ID_PIT_DRAWING"], {"GT", "KJ"}),
    ("obtuse corner bars", ["command ID_OBTUSE_BARS"], {"GT", "pjs"}),
]

NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
REPLACEMENTS = ["0", "-1", "1e308", "nan", "-inf", "9" * 400]
KINDS = ["empty", "truncated", "line removed", "line doubled", "directory"] + ["number " + r[:8] for r in REPLACEMENTS]

SUCCESS = re.compile(r"^message: (截面面积计算已经完成|图形已生成|网格图形文件已经生成|弯距包络图文件已经生成)")
REFUSAL = re.compile(r"^message: .*(无法识别|数据有误|数据错误|有误|无效|不存在|无法读|不能读)")
SANITIZER = re.compile(r"ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|UndefinedBehaviorSanitizer")

# Damages that once crashed, hung or lost data, each with the command that
# showed it: (name, project stem, file key, how, command, button).
NAMED_CASES = [
    ("negative count in the mesh division file", None, "dfs", ("text", "-1,5,10,0"), "open", None),
    ("overflowing count in the mesh division file", None, "dfs", ("text", "4,99999999999,10,0"), "open", None),
    ("nan fill height in the material file", None, "cl", ("field", 0, 3, "nan"), "analysis", None),
    ("nan cover in the structure file", None, "pjs", ("field", -1, 2, "nan"), "analysis", None),
    ("huge control section position", None, "dgctrl", ("field", 0, 0, "2147483647"), "analysis", None),
    ("out-of-range control section 999", None, "dgctrl", ("field", 0, 1, "999"), "analysis", None),
    ("control section position 0", None, "dgctrl", ("field", 1, 0, "0"), "analysis", None),
    ("damaged default control sections", None, "dgdft", ("text", "x\n"), "open", None),
    ("unreadable structure file for the rebar drawing", None, "pjs", ("text", "garbage\n"), "rebar drawing", None),
    ("negative bar count in the diameter list", None, "dss", ("text", "-1\n"), "rebar drawing", None),
    ("huge length in the general drawing data", "GT", "GT", ("field", 1, 1, "1e308"), "general drawing", None),
    ("infinite length in the general drawing data", "GT", "GT", ("field", 4, 0, "inf"), "general drawing", None),
    ("huge width in the general drawing data for the pit", "GT", "GT", ("field", 0, 7, "1e308"), "pit drawing", None),
    ("huge spacing in the cutting edge data", "RJ", "RJ", ("field", 0, 1, "1e308"), "cutting edge drawing", None),
    ("damaged retaining wall data left with Cancel", "dq", "dq", ("text", "3,1.2,x\n"), "retaining wall", "cancel"),
    ("damaged mesh division file left with Cancel", None, "dfs", ("text", "4,5\n"), "mesh dialog", "cancel"),
]

# The absurd tier: (name, file key, how, command, button). Every case must
# be refused with its line named and show no success message at all.
ABSURD_CASES = [
    ("skew of a millionth of a degree, general drawing", "GT", ("field", 0, 2, "0.000001"), "general drawing", None),
    ("skew of a millionth of a degree, pit drawing", "GT", ("field", 0, 2, "0.000001"), "pit drawing", None),
    ("999999 spans, pit drawing", "GT", ("field", 1, 0, "999999"), "pit drawing", None),
    ("999999 spans, cutting edge drawing", "GT", ("field", 1, 0, "999999"), "cutting edge drawing", None),
    ("cutting-edge side 7", "GT", ("field", 6, 2, "7"), "general drawing", None),
    ("spacing of 0.01 mm", "RJ", ("field", 0, 1, "0.01"), "cutting edge drawing", None),
    ("bar diameter 99999", "RJ", ("field", 0, 0, "99999"), "cutting edge drawing", None),
    ("slope ratio -99999", "KJ", ("field", 0, 7, "-99999"), "pit drawing", None),
    ("stirrup diameter 0", "dhz", ("field", 0, 0, "0"), "analysis", None),
    ("design load 13", "dhz", ("field", 1, 1, "13"), "analysis", None),
    ("negative steel stress", "cbs", ("field", 0, 0, "-179.7"), "deflection check", None),
    ("empty steel stress file", "cbs", ("text", ""), "deflection check", None),
    ("negative required area", "abs", ("field", 0, 0, "-1357"), "rebar design", "ok"),
    ("negative envelope area", "dgaga", ("field", 1, 3, "-1357"), "moment envelope", None),
    ("negative envelope area, area drawing", "dgaga", ("field", 1, 3, "-1357"), "main area envelope", None),
    ("diameter 99999", "ddd", ("field", 1, 0, "99999"), "rebar drawing", None),
    ("diameter 99999, deflection check", "ddd", ("field", 1, 1, "99999"), "deflection check", None),
    ("diameter beyond int", "ddd", ("field", 1, 0, "99999999999"), "rebar drawing", None),
    ("16 distinct diameters", "dss", ("field", 0, 0, "16"), "rebar drawing", None),
    ("aux line count 99999", "fgs", ("field", 0, 0, "99999"), "rebar drawing", None),
    ("scale 1e300, input report", "pjs", ("field", 0, 0, "1e300"), "input report", None),
    ("scale -75, input report", "pjs", ("field", 0, 0, "-75"), "input report", None),
]
ABSURD_EXPECT = "无法识别"
TYPE_MISMATCH = "与项目的孔跨类型"

# The range tier: the command that reads each file of the range table.
RANGE_COMMANDS = {
    "pjs": "analysis", "cl": "analysis", "dhz": "analysis", "GT": "general drawing", "RJ": "cutting edge drawing",
    "KJ": "pit drawing", "cbs": "deflection check", "ddd": "rebar drawing",
}


# What the transcript of a named case must show besides: the mend itself.
NAMED_EXPECT = {
    "negative count in the mesh division file": "数据文件第1行无法识别",
    "nan fill height in the material file": "数据文件第1行无法识别",
    "nan cover in the structure file": "数据文件第4行无法识别",
    "out-of-range control section 999": "本次计算采用默认的控制截面位置",
    "unreadable structure file for the rebar drawing": "数据文件第1行无法识别",
    "huge length in the general drawing data": "数据文件第2行无法识别",
    "damaged mesh division file left with Cancel": "dialog 194 closed with 2",
    "damaged retaining wall data left with Cancel": "dialog 209 closed with 2",
}


# The kept tier: (name, project stem, file key, how, command, button, what
# must stay or be written back). "files": these files beside the project
# or in its folder ("N" the span count) stay byte for byte; "lines": the
# values of these lines of the file (numbered from 1) are written back.
SKEW_SHEETS = ["P_jqj.dxf", "P/Npjt.dxf", "P/Nzjt.dxf", "P/NZS.NST", "P/NHYB.NST"]
KEPT_CASES = [
    (f"{kind} {key} keeps the obtuse-corner sheet", "skew2", key, how, "obtuse corner bars", None,
     ("files", ["P_jqj.dxf"]))
    for key in ("fjg", "abs", "bbs", "fjs")
    for kind, how in (("empty", ("text", "")), ("a word in", ("text", "x\n")), ("a folder for", ("folder",)),
                      ("cut", ("cut",)))
] + [
    # Main bars of 8 mm leave the design short; the record of the shortfalls
    # kept lost its last line end and would read as a shorter record.
    ("record of kept shortfalls cut at a line end, rebar drawing", "skew2", "ddd", ("line", 1, "8, 8, 8"),
     "rebar drawing", None, ("files", SKEW_SHEETS), {"P/Nshort.txt": "A1-1 M 99999\nB1-1 M 5"}),
    ("record of kept shortfalls cut at a line end, obtuse corner bars", "skew2", "ddd", ("line", 1, "8, 8, 8"),
     "obtuse corner bars", None, ("files", ["P_jqj.dxf"]), {"P/Nshort.txt": "A1-1 M 99999\nB1-1 M 5"}),
    ("a word on line 6 of the general drawing data, OK", "bridge", "GT", ("field", 5, 0, "x"),
     "general drawing data", "ok", ("lines", [1, 2, 3, 4, 5])),
    ("a word on line 3 of the cutting edge data, OK", "bridge", "RJ", ("field", 2, 1, "x"),
     "cutting edge data", "ok", ("lines", [1, 2])),
]
KEPT_EXPECT = "无法识别|无法读取|不一致|找不到"

# The dialog tier: (file key, the command of its dialog, the example
# project, values OK derives afresh as (line, position) from 1). Each line
# of the file gets each damage of DIALOG_DAMAGES.
DIALOG_FILES = [
    ("pjs", "structure dialog", stem, set()) for stem in ("bridge", "skew2", "three", "four", "unequal")
] + [
    ("cl", "materials dialog", "bridge", set()),
    # The live-load factor follows the design load, the reinforcement mode
    # the structure data.
    ("hz", "top load dialog", "skew2", {(1, 6), (1, 7)}),
    # The intensities follow the loads.
    ("dhz", "bottom load dialog", "four", {(4, 1), (4, 2)}),
    ("GT", "general drawing data", "bridge", set()),
    ("RJ", "cutting edge data", "bridge", set()),
    ("KJ", "pit data", "bridge", set()),
    ("ddd", "rebar design", "bridge", set()),
    ("fjs", "rebar design", "bridge", set()),
    # Two unequal spans of a long frame: the bar file holds G31 besides the
    # long-frame bars G29 and G35.
    ("fjg", "rebar design", "unequal", set()),
]
# Damages after which OK must write: every value was read (a line too
# many), or the long-frame flag, which the frame length decides where it
# cannot be read (a design that lost its bars to it would report a
# shortfall the damage made).
def ok_expected(key, damage):
    return damage == "a line too many" or key == "fjg"
DIALOG_DAMAGES = ("a line too many", "a word", "cut")
# The dialogs of each command, as the transcript names them closing.
DIALOG_CLOSED_OK = re.compile(r"^dialog \d+ closed with 1$", re.M)


def data_path(base, key):
    """The path of a data file of the project at base (a path without .zum)."""
    rel = DATA_FILES[key]
    if key in DESIGN_LISTS:
        return None
    return pathlib.Path(str(base) + rel[1:]) if rel.startswith("P") else None


def find_data_file(base, key):
    """The data file's path, found without regard to letter case; None when missing."""
    if key in DESIGN_LISTS:
        folder = pathlib.Path(str(base))
        if not folder.is_dir():
            return None
        suffix = key + ".txt"
        for p in sorted(folder.iterdir()):
            if p.name.lower().endswith(suffix) and len(p.name) == len(suffix) + 1 and p.name[0].isdigit():
                return p
        return None
    p = data_path(base, key)
    if p.exists():
        return p
    if p.parent.is_dir():
        for q in p.parent.iterdir():
            if q.name.lower() == p.name.lower():
                return q
    return None


def snapshot(path):
    if path.is_dir():
        return ("dir",)
    if path.exists():
        return ("file", path.read_bytes())
    return ("missing",)


def damaged(text, kind, rng):
    """The damaged content, or None for a directory in the file's place."""
    lines = text.splitlines(keepends=True)
    if kind == "empty":
        return ""
    if kind == "truncated":
        return text[: len(text) // 2]
    if kind == "line removed" and lines:
        del lines[rng.randrange(len(lines))]
        return "".join(lines)
    if kind == "line doubled" and lines:
        i = rng.randrange(len(lines))
        lines.insert(i, lines[i])
        return "".join(lines)
    if kind == "directory":
        return None
    if kind.startswith("number "):
        value = next(r for r in REPLACEMENTS if r[:8] == kind[7:])
        spots = list(NUMBER.finditer(text))
        if not spots:
            return value
        m = spots[rng.randrange(len(spots))]
        return text[: m.start()] + value + text[m.end():]
    return text


def replace_field(text, line, field, value):
    lines = text.splitlines(keepends=True)
    index = line if line >= 0 else len(lines) + line
    body = lines[index].rstrip("\r\n")
    end = lines[index][len(body):]
    sep = "," if "," in body else " "
    parts = body.split(sep)
    # Control-section lines end in a blank: skip empty pieces.
    positions = [i for i, p in enumerate(parts) if p.strip()]
    parts[positions[field]] = value
    lines[index] = sep.join(parts) + end
    return "".join(lines)


class Case:
    def __init__(self, name, project, key, content, command, button, absurd=False, kept=None, extra=None,
                 dialog=None):
        self.absurd = absurd
        self.dialog = dialog    # the dialog tier: (damage, values whole, values derived)
        self.kept = kept        # the kept tier: what must stay or be written back
        self.extra = extra or {}  # files written besides the damaged one
        self.original = None    # the damaged file's content before the damage
        self.name = name
        self.project = project  # (example folder, base path relative to it)
        self.key = key
        self.content = content  # None: a directory in the file's place
        self.command = command
        self.button = button


def script_for(case):
    steps = ["lenient", "open %s.zum" % case.project[1].name]
    for step in dict((c[0], c[1]) for c in COMMANDS)[case.command]:
        steps.append(case.button if step == "BUTTON" else step)
    steps.append("exit")
    return "\n".join(steps) + "\n"


def left_parts(folder):
    """Temporary drawing files left in the case folder."""
    return [f for _, _, files in os.walk(folder) for f in files if f.lower().endswith(".part")]


def largest_drawing(folder):
    largest = 0
    for root, _, files in os.walk(folder):
        for f in files:
            if f.lower().endswith((".dxf", ".part")):
                try:
                    largest = max(largest, os.path.getsize(os.path.join(root, f)))
                except OSError:
                    pass
    return largest


def kept_path(base, rel):
    """A path of the kept tier: "P" the base path, "/N" the span count in its folder."""
    kind = bridge_type(base.parent, base.name)
    rest = rel[1:]
    if rest.startswith("/N"):
        rest = "/%d%s" % (2 if kind == 5 else kind, rest[2:])
    return pathlib.Path(str(base) + rest)


def line_values(text):
    return [[float(v) for v in re.split(r"[,\s]+", line.strip()) if v] for line in text.splitlines()]


def kept_problems(case, base, kept_before):
    """What the kept tier finds lost."""
    what, items = case.kept
    problems = []
    if what == "files":
        for rel, snap in kept_before.items():
            if snapshot(kept_path(base, rel)) != snap:
                problems.append("%s not kept" % rel)
        return problems
    target = find_data_file(base, case.key)
    try:
        after = line_values(target.read_bytes().decode("gbk"))
        before = line_values(case.original)
    except (OSError, ValueError) as e:
        return ["%s not read back: %s" % (DATA_FILES[case.key], e)]
    for line in items:
        if len(after) < line or len(after[line - 1]) != len(before[line - 1]) or any(
                abs(a - b) > 1e-6 * max(1.0, abs(b)) for a, b in zip(after[line - 1], before[line - 1])):
            problems.append("line %d of %s not written back as read" % (line, DATA_FILES[case.key]))
    return problems


def value_texts(line):
    """A line's value texts as the dialogs split them: at its commas (blanks
    around a value dropped, one comma may end it), at its blanks where it has
    none."""
    line = line.rstrip("\r\n")
    if "," not in line:
        return line.split()
    texts = [t.strip() for t in line.split(",")]
    if len(texts) > 1 and texts[-1] == "":
        texts.pop()
    return texts


def file_values(text):
    """The value texts of a file's lines that hold any, by (line, position) from 1."""
    values = {}
    number = 0
    for line in text.splitlines():
        if not line.strip():
            continue
        number += 1
        for k, t in enumerate(value_texts(line)):
            values[(number, k + 1)] = t
    return values


def dialog_damage(text, index, damage):
    """The content after damage of line index (from 0), and the values of the
    original it leaves whole, by (line, position) from 1; None when the file
    has no such line."""
    lines = text.splitlines(keepends=True)
    if index >= len(lines) or not lines[index].strip():
        return None
    original = file_values(text)
    whole = dict(original)
    line = index + 1
    if damage == "a line too many":
        body = lines[index].rstrip("\r\n")
        end = lines[index][len(body):]
        lines[index] = body + (end or "\r\n")
        lines.insert(index + 1, "1,2,3" + end)
        return "".join(lines), whole
    if damage == "a word":
        del whole[(line, 1)]
        return replace_field(text, index, 0, "x"), whole
    # Cut in the middle of the line: the values after the cut are gone, and
    # the one it falls in is not whole unless a comma ends it.
    start = sum(len(l) for l in lines[:index])
    cut = start + len(lines[index].rstrip("\r\n")) // 2
    partial = text[start:cut]
    pieces = partial.split(",") if "," in lines[index] else partial.split(" ")
    complete = len(pieces) - 1
    for (l, k) in original:
        if l > line or (l == line and k > complete):
            del whole[(l, k)]
    return text[:cut], whole


def dialog_problems(case, base, stdout):
    """What the dialog tier finds lost: a value the damage left whole that OK
    did not write back."""
    damage, whole, derived, others = case.dialog
    target = find_data_file(base, case.key)
    after = target.read_bytes().decode("gbk", errors="replace") if target and target.is_file() else None
    if not DIALOG_CLOSED_OK.search(stdout):
        # OK refused a default shown for a value it could not read: the
        # file stays as it was; a file with every value whole is never refused.
        if ok_expected(case.key, damage):
            return ["OK refused after the damage of %s, which costs no value it uses" % DATA_FILES[case.key]]
        return [] if after == case.content else ["%s changed although OK was refused" % DATA_FILES[case.key]]
    problems = []
    written = file_values(after or "")
    for place, text in sorted(whole.items()):
        if place in derived:
            continue
        got = written.get(place)
        try:
            same = got is not None and abs(float(got) - float(text)) <= 1e-6 * max(1.0, abs(float(text)))
        except ValueError:
            same = got == text
        if not same:
            problems.append("%s line %d value %d: %s written back as %s" % (DATA_FILES[case.key], place[0], place[1],
                                                                            text, got))
    # The rebar design writes its other files too: a sound bar file goes
    # back as it was.
    for rel, snap in others.items():
        if snapshot(kept_path(base, rel)) != snap:
            problems.append("%s not written back as it was" % rel)
    return problems[:5]


def dialog_cases(projects):
    """Every line of each dialog's file under each damage (see DIALOG_FILES)."""
    cases = []
    for key, command, stem, derived in DIALOG_FILES:
        project = next(((f, b) for f, b in projects if b.name == stem), None)
        target = project and find_data_file(project[0] / project[1], key)
        if target is None or target.is_dir():
            print("dialog case without a project that has the file:", key, stem)
            continue
        text = target.read_bytes().decode("gbk", errors="replace")
        others = {}
        if command == "rebar design" and key != "fjs":
            others = {"P/Nfjs.txt": snapshot(kept_path(project[0] / project[1], "P/Nfjs.txt"))}
        for index in range(len(text.splitlines())):
            for damage in DIALOG_DAMAGES:
                made = dialog_damage(text, index, damage)
                if made is None:
                    continue
                content, whole = made
                name = "%s %s line %d: %s, OK" % (stem, DATA_FILES[key], index + 1, damage)
                cases.append(Case(name, project, key, content, command, "ok", dialog=(damage, whole, derived, others)))
    return cases


def run_case(zum, work, number, case):
    folder = work / ("case%04d" % number)
    shutil.rmtree(folder, ignore_errors=True)
    example, base_rel = case.project
    shutil.copytree(example, folder, symlinks=True)
    base = folder / base_rel
    target = find_data_file(base, case.key)
    if target is None:
        return None
    # The results of the examples belong to their data; a mesh division file
    # added by the sweep would make them out of date, and the commands that
    # present results would refuse before they read the damaged value.
    if (case.absurd or case.kept or case.dialog) and str(base_rel) in ADDED_DFS:
        pathlib.Path(str(base) + ".dfs").unlink()
    kept_before = {}
    if case.kept and case.kept[0] == "files":
        kept_before = {rel: snapshot(kept_path(base, rel)) for rel in case.kept[1]}
        if any(snap[0] != "file" for snap in kept_before.values()):
            return None
    case.original = target.read_bytes().decode("gbk", errors="replace")
    for rel, text in case.extra.items():
        kept_path(base, rel).write_bytes(text.encode("gbk"))
    if case.content is None:
        target.unlink()
        target.mkdir()
    else:
        target.write_bytes(case.content.encode("gbk", errors="replace"))
    before = {k: snapshot(p) for k in DATA_FILES if k not in RESULT_FILES
              for p in [find_data_file(base, k)] if p is not None}
    script = folder / "case.zs"
    script.write_text(script_for(case), encoding="utf-8")

    env = dict(os.environ)
    env["ZUM_CONFIG_DIR"] = str(folder / ".config")
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    start = time.monotonic()
    with open(folder / "stdout.log", "wb") as out, open(folder / "stderr.log", "wb") as err:
        proc = subprocess.Popen([str(zum), "--script", str(script)], cwd=folder, stdout=out, stderr=err,
                                stdin=subprocess.DEVNULL, start_new_session=True)
        problems = []
        while proc.poll() is None:
            time.sleep(0.2)
            if time.monotonic() - start > TIME_LIMIT_S:
                problems.append("ran over %d s" % TIME_LIMIT_S)
            elif largest_drawing(folder) > DRAWING_LIMIT_BYTES:
                problems.append("a drawing grew over 50 MB")
            if problems:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
                break
    rc = proc.returncode
    stdout = (folder / "stdout.log").read_text(encoding="utf-8", errors="replace")
    stderr = (folder / "stderr.log").read_text(encoding="utf-8", errors="replace")
    if not problems:
        if rc < 0 or rc >= 128:
            problems.append("ended by signal (status %d)" % rc)
        if SANITIZER.search(stderr):
            problems.append("sanitizer report")
        if largest_drawing(folder) > DRAWING_LIMIT_BYTES:
            problems.append("a drawing over 50 MB")
        if left_parts(folder):
            problems.append("temporary drawing files left: " + ", ".join(left_parts(folder)))
        # The retaining-wall dialog keeps what it shows however it is closed;
        # only after it named a damaged file must Cancel leave it alone.
        saves_on_close = case.command == "retaining wall" and not any(REFUSAL.search(l) for l in stdout.splitlines())
        if case.button != "ok" and not saves_on_close:
            for k, snap in before.items():
                p = find_data_file(base, k)
                if p is None or snapshot(p) != snap:
                    problems.append("data file %s changed" % DATA_FILES[k])
        refused = False
        fallback = case.key in ("dgctrl", "dgdft")
        for line in stdout.splitlines():
            if REFUSAL.search(line) and not fallback:
                refused = True
            elif SUCCESS.search(line) and refused:
                problems.append("success after a refusal: " + line)
                break
    expected = NAMED_EXPECT.get(case.name)
    if case.kept and not problems:
        problems += kept_problems(case, base, kept_before)
        if not re.search(KEPT_EXPECT, stdout):
            problems.append("the transcript names no refused file")
    if case.dialog and not problems:
        problems += dialog_problems(case, base, stdout)
        if not re.search(KEPT_EXPECT, stdout):
            problems.append("the transcript names no damaged file")
    if case.absurd:
        expected = ABSURD_EXPECT
        if largest_drawing(folder) > SIZE_GUARD_BYTES:
            problems.append("a drawing over the size guard")
        for line in stdout.splitlines():
            if SUCCESS.search(line):
                problems.append("success after an absurd value: " + line)
                break
    # A 0 in a member that tells the span types apart (a two-span file
    # without its middle wall) makes the file one of another type: that is
    # refused when the project opens, naming the field, as a type mismatch.
    type_mismatch = case.absurd and case.key == "pjs" and TYPE_MISMATCH in stdout
    if expected and expected not in stdout and not type_mismatch:
        problems.append("the transcript lacks " + expected)
    if not problems:
        if not KEEP:
            shutil.rmtree(folder, ignore_errors=True)
        return []
    tail = "\n".join(stderr.splitlines()[-15:])
    return problems + ["  script: " + script_for(case).replace("\n", "; "), "  stderr: " + tail]


def make_projects(zum, source, work):
    """Runs every example in its own folder; returns (folder, base path) of each project."""
    projects = []
    for script in sorted((source / "examples").glob("*/*.zs")):
        folder = work / "base" / script.stem
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        env = dict(os.environ)
        env["ZUM_CONFIG_DIR"] = str(folder / ".config")
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        with open(work / ("%s.log" % script.stem), "wb") as log:
            subprocess.run([str(zum), "--script", str(script)], cwd=folder, stdout=log, stderr=subprocess.STDOUT,
                           stdin=subprocess.DEVNULL, timeout=600)
        shutil.rmtree(folder / ".config", ignore_errors=True)
        for zum_file in sorted(folder.glob("*.zum")):
            base = zum_file.with_suffix("")
            # Every project gets a mesh division file, so that its damage is
            # tried; it holds what the model takes without one.
            dfs = pathlib.Path(str(base) + ".dfs")
            if not dfs.exists():
                dfs.write_bytes(b"4,5,9,10")
                ADDED_DFS.add(str(base.relative_to(folder)))
            projects.append((folder, base.relative_to(folder)))
    return projects


NO_CASE = object()


def damage_of(text, how):
    """The content a case writes in place of text: ("text", t) t, ("field",
    line, field, value) one value replaced, ("line", line, t) one line
    replaced, ("cut",) its first half, ("folder",) None for a folder in its
    place; NO_CASE when the file has no such place."""
    try:
        if how[0] == "text":
            return how[1]
        if how[0] == "folder":
            return None
        if how[0] == "cut":
            return text[: len(text) // 2]
        if how[0] == "line":
            lines = text.splitlines(keepends=True)
            lines[how[1]] = how[2] + lines[how[1]][len(lines[how[1]].rstrip("\r\n")):]
            return "".join(lines)
        return replace_field(text, how[1], how[2], how[3])
    except (IndexError, ValueError):
        return NO_CASE


def first_case(kind, name, key, how, command, button, projects, absurd=False, stem=None, kept=None, extra=None):
    """The case damaging the file key of the first project (of the stem, when
    given) that has it, or None."""
    for folder, base_rel in projects:
        if stem and base_rel.name != stem:
            continue
        target = find_data_file(folder / base_rel, key)
        if target is None or target.is_dir():
            continue
        content = damage_of(target.read_bytes().decode("gbk", errors="replace"), how)
        if content is NO_CASE:
            continue
        return Case(name, (folder, base_rel), key, content, command, button, absurd=absurd, kept=kept, extra=extra)
    print(kind, "case without a project that has the file:", name)
    return None


def bridge_type(folder, base_rel):
    """The bridge type a project's document file holds (1 to 5), or 0."""
    try:
        data = (folder / (str(base_rel) + ".zum")).read_bytes()
        return int.from_bytes(data[:4], "little", signed=True)
    except OSError:
        return 0


def outside_values(token, lo, hi, zero, listed):
    """The values just outside a field's range, 0 where 0 is none of its
    values, and for a listed diameter two sizes the list lacks."""
    integer = not any(c in token for c in ".eE")
    if integer:
        below, above = math.ceil(lo) - 1, math.floor(hi) + 1
    else:
        step = max(abs(lo), abs(hi), 1.0) * 1e-3
        below, above = lo - step, hi + step
    values = [below, above]
    if not zero and not lo <= 0 <= hi:
        values.append(0)
    if listed:
        values += [7, 39]
    return ["%d" % v if integer else "%.10g" % v for v in values]


def range_cases(projects, ranges):
    """Every field of the range table just outside its bounds (see above)."""
    if not ranges:
        return []
    table = subprocess.run([str(ranges)], check=True, capture_output=True, text=True).stdout
    fresh_first = sorted(projects, key=lambda p: p[1].name != "bridge")
    cases = []
    for row in table.splitlines():
        key, line, position, lo, hi, zero, listed = row.split("\t")
        line, position, lo, hi = int(line), int(position), float(lo), float(hi)
        file_key = "pjs" if key.startswith("pjs") else key
        for folder, base_rel in fresh_first:
            if key.startswith("pjs") and bridge_type(folder, base_rel) != int(key[3:]):
                continue
            target = find_data_file(folder / base_rel, file_key)
            if target is None or target.is_dir():
                continue
            text = target.read_bytes().decode("gbk", errors="replace")
            try:
                token = text.splitlines()[line - 1].split("," if "," in text else " ")
                token = [t for t in token if t.strip()][position - 1].strip()
            except IndexError:
                continue
            for value in outside_values(token, lo, hi, zero == "1", listed == "1"):
                content = replace_field(text, line - 1, position - 1, value)
                name = "%s line %d value %d = %s" % (key, line, position, value)
                cases.append(Case(name, (folder, base_rel), file_key, content, RANGE_COMMANDS[file_key], None,
                                  absurd=True))
            break
        else:
            print("range case without a project that has the file:", key, line, position)
    return cases


def kept_cases(projects):
    cases = [first_case("kept", name, key, how, command, button, projects, stem=stem, kept=kept,
                        extra=extra[0] if extra else None)
             for name, stem, key, how, command, button, kept, *extra in KEPT_CASES]
    return [c for c in cases if c is not None]


def named_cases(projects):
    cases = [first_case("named", name, key, how, command, button, projects)
             for name, needs, key, how, command, button in NAMED_CASES]
    return [c for c in cases if c is not None]


def absurd_cases(projects):
    # The one-span example ends with results as fresh as its data, so that
    # the commands that refuse stale results reach the damaged value.
    fresh_first = sorted(projects, key=lambda p: p[1].name != "bridge")
    cases = [first_case("absurd", name, key, how, command, button, fresh_first, absurd=True)
             for name, key, how, command, button in ABSURD_CASES]
    return [c for c in cases if c is not None]


def sampled_cases(projects, count, seed, repeats):
    rng = random.Random(seed)
    pool = []
    for folder, base_rel in projects:
        for key in DATA_FILES:
            if key in KEPT_ONLY:
                continue
            target = find_data_file(folder / base_rel, key)
            if target is None or target.is_dir():
                continue
            readers = [c for c in COMMANDS if key in c[2]]
            for kind in KINDS:
                # Number damages at several positions of the file.
                for _ in range(repeats if kind.startswith("number") else 1):
                    pool.append(((folder, base_rel), key, target, kind, readers))
    rng.shuffle(pool)
    cases = []
    for project, key, target, kind, readers in pool[:count]:
        command = rng.choice(readers)
        button = rng.choice(["ok", "cancel"]) if "BUTTON" in command[1] else None
        text = target.read_bytes().decode("gbk", errors="replace")
        content = damaged(text, kind, rng)
        name = "%s %s: %s, %s%s" % (project[1].name, DATA_FILES[key], kind, command[0],
                                    " " + button if button else "")
        cases.append(Case(name, project, key, content, command[0], button))
    return cases


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zum")
    parser.add_argument("source")
    parser.add_argument("work")
    parser.add_argument("--ranges", help="the program that prints the range table")
    parser.add_argument("--sample", type=int, default=int(os.environ.get("ZUM_DAMAGE_SAMPLE", "160")))
    parser.add_argument("--seed", type=int, default=17)
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()
    global KEEP
    KEEP = args.keep
    zum, source, work = (pathlib.Path(p).resolve() for p in (args.zum, args.source, args.work))
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    projects = make_projects(zum, source, work)
    if not projects:
        print("no example left a project")
        return 1
    cases = (named_cases(projects) + kept_cases(projects) + dialog_cases(projects) + absurd_cases(projects) +
             range_cases(projects, args.ranges) +
             sampled_cases(projects, args.sample, args.seed, args.repeats))
    failures = ran = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = pool.map(lambda nc: run_case(zum, work / "cases", nc[0], nc[1]), enumerate(cases))
        for case, problems in zip(cases, results):
            if problems is None:
                continue
            ran += 1
            if problems:
                failures += 1
                print("FAIL", case.name)
                for p in problems:
                    print("   ", p)
    print("%d cases, %d run, %d failed" % (len(cases), ran, failures))
    if ran == 0:
        print("no case found the file it damages: the sweep checked nothing")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
