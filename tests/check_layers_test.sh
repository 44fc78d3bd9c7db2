#!/usr/bin/env bash
# The layer check itself: each include below is planted in a copy of src/, one
# at a time, and the check must refuse it, naming the file, or let it through.
#
#   tests/check_layers_test.sh [SOURCE_DIR]
set -uo pipefail
source_dir=$(realpath "${1:-$(dirname "$0")/..}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree"
cp -r "$source_dir/src" "$work/tree/src"
failures=0

# The file it is planted in | the line planted | refused or allowed
cases=(
  "pc/machine.cpp|#include <linux/fb.h>|refused"
  "host/common/cp437.cpp|#include <linux/fb.h>|refused"
  "pc/machine.cpp|#include <unistd.h>|refused"
  "interview/start_up.cpp|#include <fcntl.h>|refused"
  "host/script/script_host.cpp|#include <unistd.h>|allowed"
  "host/common/cp437.cpp|#include <SDL.h>|refused"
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
for c in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$c"
  planted="$work/tree/src/$file"
  cp "$planted" "$work/kept"
  printf '%s\n' "$line" >>"$planted"
  if "$source_dir/tests/check_layers.sh" "$work/tree" >"$work/out"; then
    got=allowed
  else
    got=refused
  fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $line in src/$file: expected $expected, got $got"
    sed 's/^/  /' "$work/out"
    failures=$((failures + 1))
  elif [ "$got" == refused ] && ! grep -qF "layer broken: ./$file: " "$work/out"; then
    echo "FAIL: $line in src/$file: refused without naming the file"
    sed 's/^/  /' "$work/out"
    failures=$((failures + 1))
  fi
  cp "$work/kept" "$planted"
done
[ "$failures" -eq 0 ] && echo "the layer check refuses and allows as its table says"
[ "$failures" -eq 0 ]
