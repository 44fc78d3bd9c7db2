#!/usr/bin/env bash
# What a present costs at each whole scale of the window (1 to 4: a 4K
# desktop opens it at 4x), with SDL's software renderer and with OpenGL
# (Mesa's llvmpipe where there is no GPU). Each scale gets a virtual display
# just large enough for it. Measure an optimised build:
#
#   cmake --preset bench && cmake --build --preset bench
#   bench/present_by_scale.sh build/bench/pastorion_bench [REPETITIONS]
set -euo pipefail

bench=$(realpath "$1")
repetitions=${2:-5}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../tests/e2e/virtual_display.sh"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# Software: SDL's own renderer drawing into the window's plain framebuffer;
# OpenGL: the framebuffer setting does not matter.
renderers=("software SDL_FRAMEBUFFER_ACCELERATION=0" "opengl SDL_FRAMEBUFFER_ACCELERATION=1")
changes=("the pointer moved" "a button redrawn" "the whole page")
for scale in 1 2 3 4; do
  display_size="$((640 * scale))x$((480 * scale))" start_display "$work/$scale"
  for renderer in "${renderers[@]}"; do
    read -r name framebuffer <<<"$renderer"
    echo "scale ${scale}x, $name:"
    for change in 0 1 2; do
      # One process a round: each one opens and closes SDL's video anew.
      times=()
      for _ in $(seq "$repetitions"); do
        line=$(env DISPLAY="$display" SDL_RENDER_DRIVER="$name" "$framebuffer" "$bench" \
          --benchmark_filter="BM_PresentAChangedPage/change:$change/" 2>&1 | grep '^BM_')
        if [[ "$line" == *ERROR* ]]; then
          echo "  ${changes[$change]}: $line"
        else
          times+=("$(awk '{print $2}' <<<"$line")")
        fi
      done
      echo "  ${changes[$change]}: $(printf '%s\n' "${times[@]}" | sort -g | awk '{v[NR] = $1}
        END {printf "median %.3f ms (%.3f to %.3f ms)", v[int((NR + 1) / 2)], v[1], v[NR]}')"
    done
  done
done
