#!/usr/bin/env bash
# zum_screens draws every dialog once, except the sheet pages whose picture
# depends on the span count: those only once for every span count, each
# with its picture, never without one.
set -euo pipefail
screens="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
ZUM_CONFIG_DIR="$work/config" QT_QPA_PLATFORM=offscreen "$screens" "$work/out" > "$work/list.txt" 2> "$work/errors.txt"
failed=0
for page in 103 132 133 200 201 202 121 122; do
  if [ -e "$work/out/dialog_$page.png" ]; then
    echo "FAIL dialog_$page.png: the page drawn without its picture"
    failed=1
  fi
  for spans in 1 2 3 4; do
    if [ ! -s "$work/out/dialog_${page}_span$spans.png" ]; then
      echo "FAIL dialog_${page}_span$spans.png is missing"
      failed=1
    fi
  done
done
for other in main_window dialog_131 bitmap_153; do
  [ -s "$work/out/$other.png" ] || { echo "FAIL $other.png is missing"; failed=1; }
done
exit "$failed"
