#!/usr/bin/env bash
# The layer check itself: each include below is planted in a copy of src/ of
# its own, and the check must refuse it, naming the file, or let it through.
#
#   tests/check_layers_test.sh [SOURCE_DIR]
set -uo pipefail
source_dir=$(realpath "${1:-$(dirname "$0")/..}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The file it is planted in | the line planted | refused or allowed
cases=(
  "pc/machine.cpp|#include <linux/fb.h>|refused"
  "host/common/code_page_text.cpp|#include <linux/fb.h>|refused"
  "pc/machine.cpp|#include <unistd.h>|refused"
  "interview/start_up.cpp|#include <fcntl.h>|refused"
  "host/script/script_host.cpp|#include <unistd.h>|allowed"
  "host/common/code_page_text.cpp|#include <SDL.h>|refused"
  "host/web/web_host.cpp|#include <cups/cups.h>|refused"
  "host/sdl/sdl_host.cpp|#include <X11/Xutil.h>|allowed"
  "host/sdl/sdl_host.cpp|#include <png.h>|refused"
  "host/web/web_host.cpp|#include <emscripten/html5.h>|allowed"
  "ui/panel.cpp|#include <unordered_map>|allowed"
  "pc/machine.cpp|#include <stdio.h>|refused"
  "pc/machine.cpp|#include \"interview/start_up.h\"|refused"
  "host/sdl/sdl_host.cpp|#include \"host/script/script_host.h\"|refused"
  "pc/machine.cpp|#include \"machine.h\"|refused"
  "pc/machine.cpp|  #include <linux/fb.h>|refused"
  "pc/machine.cpp|#include <vector>  // a note|allowed"
)
# Each case in a copy of its own, four at a time.
for i in "${!cases[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
  IFS='|' read -r file line _ <<<"${cases[$i]}"
  mkdir "$work/$i"
  cp -r "$source_dir/src" "$work/$i/src"
  printf '%s\n' "$line" >>"$work/$i/src/$file"
  ("$source_dir/tests/check_layers.sh" "$work/$i" >"$work/$i/out" && echo allowed >"$work/$i/got" ||
    echo refused >"$work/$i/got") &
done
wait
for i in "${!cases[@]}"; do
  IFS='|' read -r file line expected <<<"${cases[$i]}"
  got=$(cat "$work/$i/got")
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $line in src/$file: expected $expected, got $got"
    sed 's/^/  /' "$work/$i/out"
    failures=$((failures + 1))
  elif [ "$got" == refused ] && ! grep -qF "layer broken: ./$file: " "$work/$i/out"; then
    echo "FAIL: $line in src/$file: refused without naming the file"
    sed 's/^/  /' "$work/$i/out"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "the layer check refuses and allows as its table says"
[ "$failures" -eq 0 ]
