#!/usr/bin/env python3
"""Every command at paths the Windows program never took.

The bundled examples run in a project folder whose path is longer than the
260 bytes of Windows and made mostly of Chinese characters, each project
under a Chinese name. Every file they write (project files, work files,
reports, ".NST" files and drawings) is read back and must hold, byte for
byte, what the same example writes at a short path (the output fixture,
tests/examples/outputs.sha256); every drawing is also read back by ezdxf
when this Python has it. The commands the examples do not run (the
steel-area sheets, the span set-up, the path settings and the AutoCAD
command, the mesh division and the control sections, save) then run on the
one-span project there, each file they write read back.

At the file system's bounds: a project named as long as a file name may be
once the program's longest name is added, in a folder whose path leaves the
longest file path exactly the longest the system opens, runs the one-span
example through every command just as well. One byte more in the name, or
in the path, and the new project is refused with the bound and what to do,
and nothing is made, and a project so named is not opened; so is a folder
whose name holds a '\\', which the program reads as a separator.

Usage: long_paths_test.py ZUM SOURCE_DIR WORK_DIR
"""
import hashlib
import os
import pathlib
import shutil
import subprocess
import sys

# What the program adds after a project's base path at most: beside the
# folder "mjbl_S.dxf", inside it "/1short.txt", each with ".zumkeep" while a
# run keeps it (core/project_paths.cpp).
ADDED_BESIDE = len("mjbl_S.dxf.zumkeep")
ADDED_INSIDE = len("/1short.txt.zumkeep")
# The longest path Linux opens, without its closing zero.
LONGEST_PATH = os.pathconf("/", "PC_PATH_MAX") - 1

# The examples' projects and the Chinese names they take here.
NAMES = {"bridge": "单跨框架地道桥", "skew2": "斜交双跨地道桥", "four": "四跨框架地道桥",
         "three": "三跨框架地道桥", "unequal": "双跨不等跨地道桥"}

FAILURES = []


def fail(what):
    FAILURES.append(what)
    print("FAIL", what)


def run(zum, script_text, folder, config, name):
    """Runs a script in folder; the transcript and the exit status."""
    script = pathlib.Path(config).parent / (name + ".zs")
    script.write_text(script_text, encoding="utf-8")
    env = dict(os.environ, ZUM_CONFIG_DIR=str(config), SOURCE_DATE_EPOCH="1797249600")
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    proc = subprocess.run([zum, "--script", str(script)], cwd=folder, env=env, capture_output=True, timeout=600)
    return proc.stdout.decode("utf-8", "replace") + proc.stderr.decode("utf-8", "replace"), proc.returncode


def renamed(text, names):
    for old, new in names.items():
        text = text.replace(old, new)
    return text


def fixture(source):
    """The output fixture: file path -> SHA-256, by project name."""
    lines = (source / "tests/examples/outputs.sha256").read_text().splitlines()
    return {line.split("  ", 1)[1]: line.split("  ", 1)[0] for line in lines}


def written(folder, names):
    """Every file below folder but the settings, its name as the examples give it."""
    back = {new: old for old, new in names.items()}
    files = {}
    for path in sorted(folder.rglob("*")):
        rel = path.relative_to(folder).as_posix()
        if path.is_file() and not rel.startswith(".config"):
            files[renamed(rel, back)] = hashlib.sha256(path.read_bytes()).hexdigest()
    return files


def compare(expected, got, where):
    for rel in sorted(set(expected) | set(got)):
        if rel not in got:
            fail("%s: %s was not written" % (where, rel))
        elif rel not in expected:
            fail("%s: %s was written, the short path writes no such file" % (where, rel))
        elif expected[rel] != got[rel]:
            fail("%s: %s differs from what the short path writes" % (where, rel))


def audit(source, folder):
    """Every drawing below folder read back by ezdxf (skipped without it)."""
    proc = subprocess.run(["/usr/bin/python3", str(source / "tests/common/audit_drawings.py"), str(folder)],
                          capture_output=True, text=True)
    if proc.returncode not in (0, 77):
        fail("drawings below %s do not read back:\n%s" % (folder, proc.stdout[-3000:]))


def nested(base, total, piece):
    """Folders of piece names below base, then one short name, so that the
    path has total bytes."""
    path = str(base)
    while len(path.encode()) + len(piece.encode()) + 3 <= total:
        path += "/" + piece
    return path + "/" + "a" * (total - len(path.encode()) - 1)


def quoted(text):
    """text as a script's quoted word."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def examples_at_a_long_path(zum, source, work):
    """Every example, then the commands they leave out, in a long Chinese folder."""
    folder = pathlib.Path(str(work / "长路径") + "/" + "/".join(["地道桥工程设计项目资料文件夹第%d层" % i for i in range(1, 6)]))
    assert len(str(folder).encode()) > 260
    folder.mkdir(parents=True)
    config = work / "long.config"
    config.mkdir()
    for script in sorted((source / "examples").glob("*/*.zs")):
        transcript, status = run(zum, renamed(script.read_text(encoding="utf-8"), NAMES), folder, config,
                                 "long-" + script.stem)
        if status != 0:
            fail("%s at a long path:\n%s" % (script.name, transcript[-3000:]))
    compare(fixture(source), written(folder, NAMES), "examples at a long path")
    audit(source, folder)

    # The commands the examples leave out, on the one-span project. The
    # sheets and dialogs confirm what they show: the areas, the type and the
    # divisions stay what they were, the AutoCAD command names the drawing
    # at its full path, and the control sections and the settings are
    # written where they belong.
    name = NAMES["bridge"]
    before = written(folder, NAMES)
    steps = """open %(name)s.zum
command ID_FEM_RUN
message "截面面积计算已经完成!\\n\\n以下控制截面的主拉应力超过容许应力*"
command ID_MAIN_BAR_AREAS
sheet
ok
command ID_DISTRIBUTION_BAR_AREAS
sheet
ok
command ID_SPAN_SETUP
dialog 142
expect-check 1068 1
ok
command ID_PATH_SETTINGS
dialog 192
set 1148 /bin/true
ok
command ID_AUTOCAD
expect-log "run: /bin/true %(folder)s/%(name)s/1pjt.dxf"
command ID_MESH_DIVISION
dialog 194
ok
command ID_CONTROL_SECTIONS
sheet
ok
command ID_FEM_RUN
message "截面面积计算已经完成!\\n\\n以下控制截面的主拉应力超过容许应力*"
command ID_FILE_SAVE
exit
""" % {"name": name, "folder": folder}
    transcript, status = run(zum, steps, folder, config, "long-commands")
    if status != 0:
        fail("the other commands at a long path:\n%s" % transcript[-3000:])
    after = written(folder, NAMES)
    # The same data give the same results and the same document; the files
    # the commands add hold what the dialogs showed.
    for rel in ("bridge.zum", "bridge.pjs", "bridge.abs", "bridge.bbs", "bridge.cbs", "bridge/wdg10",
                "bridge/dgaga.abs", "bridge/dgctrl"):
        if after.get(rel) != before.get(rel):
            fail("%s changed when the commands confirmed what they showed at a long path" % rel)
    # The divisions the dialog showed for one span, in the file's one line.
    dfs = pathlib.Path(str(folder / name) + ".dfs")
    if not dfs.is_file() or dfs.read_bytes().strip() != b"4,5,9,0":
        fail("the mesh divisions were not written at a long path: %s" % dfs)
    ini = config / "cad.ini"
    if "/bin/true" not in (ini.read_text(encoding="utf-8", errors="replace") if ini.is_file() else ""):
        fail("the AutoCAD path was not stored in %s" % ini)


def examples_at_the_bounds(zum, source, work):
    """The one-span example at the longest name and path, then one byte more."""
    top = work / "bounds"
    top.mkdir()
    config = work / "bounds.config"
    config.mkdir()
    longest_name = os.pathconf(str(top), "PC_NAME_MAX")
    name_bytes = longest_name - ADDED_BESIDE
    name = "桥" * ((name_bytes - 2) // 3) + "a" * ((name_bytes - 2) % 3 + 2)
    assert len(name.encode()) == name_bytes
    base = nested(top, LONGEST_PATH - ADDED_INSIDE - len(name.encode()) - 1, "地道桥设计资料" * 11)
    pathlib.Path(base).mkdir(parents=True)
    assert len((base + "/" + name).encode()) + ADDED_INSIDE == LONGEST_PATH
    script = source / "examples/one_span/new_project.zs"
    transcript, status = run(zum, renamed(script.read_text(encoding="utf-8"), {"bridge": name}), base, config,
                             "bounds-one-span")
    if status != 0:
        fail("the one-span example at the bounds:\n%s" % transcript[-3000:])
    expected = {rel: sha for rel, sha in fixture(source).items() if rel.split("/")[0].startswith("bridge")}
    compare(expected, written(pathlib.Path(base), {"bridge": name}), "the one-span example at the bounds")
    audit(source, pathlib.Path(base))

    # One byte more: in the name, then in the path (a folder of the same
    # depth whose name is a byte longer). Nothing is made.
    longer_folder = base[: base.rfind("/")] + "/" + base[base.rfind("/") + 1:] + "b"
    pathlib.Path(longer_folder).mkdir()
    cases = [(base, name + "b", "项目名称太长，无法使用：*请使用不超过 %d 字节的项目名称*" % name_bytes),
             (longer_folder, name, "项目路径太长，无法使用：*请把项目放在路径不超过 %d 字节的文件夹中*"
              % (LONGEST_PATH - ADDED_INSIDE))]
    # A '\\' in a folder's name, for a new project and for opening one.
    slashed = top / "左\\右"
    slashed.mkdir()
    (slashed / "bridge.zum").write_bytes(b"\x01\x00\x00\x00")
    cases.append((str(slashed), "new", "无法使用这个路径：*本系统把“\\\\”当作文件夹之间的分隔符*"))
    for folder, project, message in cases:
        listed = sorted(os.listdir(folder))
        steps = "command ID_NEW_PROJECT\nfile %s.zum\nmessage \"%s\"\nexpect-no-file %s.zum\nexit\n" % (
            project, message, project)
        transcript, status = run(zum, steps, folder, config, "bounds-refused")
        if status != 0 or sorted(os.listdir(folder)) != listed:
            fail("a new project past the bounds in %s was not refused cleanly:\n%s" % (folder, transcript[-3000:]))
    # Opening: a project whose name is a byte too long (its document file
    # fits, its drawings would not), and one in the folder named with '\\'.
    too_long = top / (name + "b.zum")
    too_long.write_bytes(b"\x01\x00\x00\x00")
    for project, message in ((too_long, "项目名称太长，无法使用：*"), (slashed / "bridge.zum", "无法使用这个路径：*")):
        listed = sorted(os.listdir(project.parent))
        steps = "open %s\nmessage \"%s\"\nexit\n" % (quoted(str(project)), message)
        transcript, status = run(zum, steps, str(top), config, "bounds-open")
        if status != 0 or sorted(os.listdir(project.parent)) != listed:
            fail("opening %s was not refused cleanly:\n%s" % (project, transcript[-3000:]))


def main():
    zum = os.path.abspath(sys.argv[1])
    source, work = pathlib.Path(sys.argv[2]).resolve(), pathlib.Path(sys.argv[3]).resolve()
    if work.exists():
        shutil.rmtree(work)
    work.mkdir(parents=True)
    examples_at_a_long_path(zum, source, work)
    examples_at_the_bounds(zum, source, work)
    if FAILURES:
        print("%d failures" % len(FAILURES))
        return 1
    print("every command at long paths and at the bounds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
