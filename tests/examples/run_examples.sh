#!/usr/bin/env bash
# Runs every bundled example script through the headless host, as the demo
# does, then audits every drawing the examples wrote.
set -euo pipefail
zum="$1"
source_dir="$2"
work="$3"
rm -rf "$work" "$work.librecad"
mkdir -p "$work"
cd "$work"
export ZUM_CONFIG_DIR="$work/.config"
for script in "$source_dir"/examples/*/*.zs; do
  echo "== $script"
  "$zum" --script "$script" > "$work/$(basename "$script").log"
done
/usr/bin/python3 "$source_dir/tests/common/audit_drawings.py" "$work"
# Every label of the examples' sheets can be read.
/usr/bin/python3 "$source_dir/tests/examples/check_example_sheets.py" "$work"
# Readers that are not told the encoding find the Chinese texts through the
# code page each drawing declares.
/usr/bin/python3 "$source_dir/tests/common/check_declared_encoding.py" "$work"
# LibreCAD decodes the GBK texts of the sheet with the most Chinese texts
# to the right characters (it shows them as marks, having no Chinese font
# for the text styles; the check skips, exit 77, without LibreCAD).
/usr/bin/python3 "$source_dir/tests/common/librecad_readback.py" "$work" "$work.librecad"
