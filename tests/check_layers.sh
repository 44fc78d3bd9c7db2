#!/usr/bin/env bash
# The layers point one way, and the world outside comes in only where a host
# lives. Each folder of src/ may include only the project folders listed for
# it (its own among them); the C++ standard library anywhere; the system's own
# headers in the hosts only; and a library's headers in its own host alone. A
# header listed nowhere here may be included nowhere. Fails with every include
# that breaks the rule.
#
#   tests/check_layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}/src"

# folder: the project folders it may include from
declare -A allowed=(
  [pc]="pc"
  [hw]="hw pc"
  [ui]="ui hw pc"
  [run_state]="run_state hw pc"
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

# The C++ standard library's headers, which any folder may include.
standard_library=" algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat
  charconv chrono cinttypes climits clocale cmath codecvt compare complex concepts
  condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring
  ctime cuchar cwchar cwctype deque exception execution filesystem format forward_list fstream
  functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits
  list locale map memory memory_resource mutex new numbers numeric optional ostream queue random
  ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream
  stack stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
  version "
standard_library=${standard_library//$'\n'/ }

# Every other header from outside the project (a pattern), and the folders
# that may include it (patterns too). The system's own headers (POSIX and the
# C library's) are for every host: a host that needs another adds it here.
# A library's headers, or a system header only one host needs, are for that
# host alone.
declare -A outside=(
  [fcntl.h]="host/*"
  [getopt.h]="host/*"
  [signal.h]="host/*"
  [sys/ioctl.h]="host/*"
  [termios.h]="host/*"
  [unistd.h]="host/*"
  [SDL*.h]="host/sdl"
  [X11/*]="host/sdl"
  [cups/*]="host/sdl"
  [png.h]="host/script"
  [emscripten.h]="host/web"
  [emscripten/*]="host/web"
)

failures=0
fail() { echo "layer broken: $1"; failures=$((failures + 1)); }

# Whether `folder` may include the outside header `header`.
outside_allows() {
  local header=$1 folder=$2 pattern place
  # shellcheck disable=SC2053  # the table's keys and places are patterns
  for pattern in "${!outside[@]}"; do
    [[ $header == $pattern ]] || continue
    for place in ${outside[$pattern]}; do
      [[ $folder == $place ]] && return 0
    done
  done
  return 1
}

while IFS= read -r file; do
  folder=$(dirname "$file")
  folder=${folder#./}
  [ -n "${allowed[$folder]+set}" ] || { fail "$file: src/$folder has no place in the layers"; continue; }
  while IFS= read -r line; do
    if [[ $line =~ ^#include\ \"([a-z_]+(/[a-z_]+)?)/[^/\"]+\"$ ]]; then
      target=${BASH_REMATCH[1]}
      [[ $target == host/* || $target == host ]] || target=${target%%/*}
      [[ $target == fonts && $folder == pc ]] && continue  # the machine's own font data
      [[ $target == desktop && $folder == host/sdl ]] && continue  # the window's icon
      [[ " ${allowed[$folder]} " == *" $target "* ]] || fail "$file: $line"
    elif [[ $line =~ ^#include\ \<([^\>]+)\>$ ]]; then
      header=${BASH_REMATCH[1]}
      [[ $standard_library == *" $header "* ]] && continue
      outside_allows "$header" "$folder" || fail "$file: $line"
    else
      # A file of no folder, a macro, or a line not written as the others.
      fail "$file: $line"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" | sed -E 's/[[:space:]]*(\/\/.*)?$//')
done < <(find . -name '*.h' -o -name '*.cpp' | sort)

[ "$failures" -eq 0 ] && echo "every include points down its layers"
[ "$failures" -eq 0 ]
