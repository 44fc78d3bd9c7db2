#!/usr/bin/env bash
# The layers point one way: each folder of src/ may include only the folders
# listed for it (its own among them), and third-party headers only where its
# host lives. Fails with every include that breaks the rule.
#
#   tests/check_layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}/src"

# folder: the project folders it may include from
declare -A allowed=(
  [pc]="pc"
  [run_state]="run_state pc"
  [hw]="hw run_state pc"
  [ui]="ui hw run_state pc"
  [advice]="advice run_state ui hw pc"
  [questionnaire]="questionnaire run_state ui hw pc"
  [diagnosis]="diagnosis questionnaire advice run_state ui hw pc"
  [interview]="interview diagnosis questionnaire advice run_state ui hw pc"
  [host/common]="host/common pc"
  [host/sdl]="host/sdl host/common pc"
  [host/script]="host/script host/common pc"
  [host/web]="host/web host/common pc"
  [.]="interview host/sdl host/web host/common"
)
# third-party headers and the only folders that may include them
declare -A third_party=(
  [SDL]="host/sdl"
  [cups]="host/sdl"
  [X11]="host/sdl"
  [png]="host/script"
  [emscripten]="host/web"
)

failures=0
fail() { echo "layer broken: $1"; failures=$((failures + 1)); }

while IFS= read -r file; do
  folder=$(dirname "$file")
  folder=${folder#./}
  [ -n "${allowed[$folder]+set}" ] || { fail "$file: src/$folder has no place in the layers"; continue; }
  while IFS= read -r line; do
    if [[ $line =~ ^#include\ \"([a-z_]+(/[a-z_]+)?)/[^/\"]+\" ]]; then
      target=${BASH_REMATCH[1]}
      [[ $target == host/* || $target == host ]] || target=${target%%/*}
      [[ $target == fonts && $folder == pc ]] && continue  # the machine's own font data
      [[ $target == desktop && $folder == host/sdl ]] && continue  # the window's icon
      [[ " ${allowed[$folder]} " == *" $target "* ]] || fail "$file: $line"
    elif [[ $line =~ ^#include\ \<(SDL|cups|X11|png|emscripten)[./] ]]; then
      library=${BASH_REMATCH[1]}
      [[ " ${third_party[$library]} " == *" $folder "* ]] || fail "$file: $line"
    fi
  done < <(grep -E '^#include' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sort)

[ "$failures" -eq 0 ] && echo "every include points down its layers"
[ "$failures" -eq 0 ]
