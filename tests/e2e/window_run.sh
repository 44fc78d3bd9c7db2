#!/usr/bin/env bash
# End to end: the window as the desktop sees it, and runs started without a
# terminal (as from the desktop's menu), on a virtual X display. Runs: "Quit"
# with standard output in a file (the window goes at once); standard output
# full, so that the first text the program writes (the mouse check's line)
# fails and the run ends on a run-time error report, which the window shows
# until a key or a click.
#
#   tests/e2e/window_run.sh build/test/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"
command -v xprop >/dev/null || { echo "FAIL: xprop is not installed"; exit 1; }
export DISPLAY="$display"

# start_plain NAME OUTPUT: the program with standard output to OUTPUT and no
# terminal; its exit code lands in a file.
start_plain() {
  (
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$1.raw" ASAN_OPTIONS=detect_leaks=0
    code=0
    "$program" >"$2" 2>"$work/$1.err" </dev/null || code=$?
    echo "$code" >"$work/$1.exit"
  ) &
  pids+=($!)
}

# --- The window's icon and size hints; "Quit" closes it at once.
start_plain quit "$work/quit.out"
read -r x0 y0 width height < <(window_geometry) || true
until_true 10 panel_shown || true
# The window now drawn in is the one made for good.
window=$(xdotool search --name '^Pastorion$' | head -1)
check "the window carries the 64 x 64 icon" "Icon (64 x 64):" \
  "$(xprop -id "$window" _NET_WM_ICON | sed -n '1s/.*= *//p' | tr -d '\t')"
check "the window has a minimum size" "program specified minimum size: 320 by 240" \
  "$(xprop -id "$window" WM_NORMAL_HINTS | grep -o 'program specified minimum size.*')"
click_at $((x0 + 540)) $((y0 + 405))
check "the run ends with 0" "0" "$(until_true 20 test -s "$work/quit.exit" && cat "$work/quit.exit")"
check "the window is gone" "gone" "$(no_program_window && echo gone || echo there)"
check "standard output has the closing notice" "Pastorion (c)" \
  "$(grep -o 'Pastorion (c)' "$work/quit.out")"

# --- A run-time error report with no terminal to see it: in the window.
until_true 10 no_program_window || true
start_plain full /dev/full
read -r x0 y0 width height < <(window_geometry) || true
until_true 10 report_shown && shown=shown || shown="not shown"
check "the report is shown in the window" "shown" "$shown"
sleep 0.5
check "the window waits for the user" "waiting" "$([ -s "$work/full.exit" ] && echo ended || echo waiting)"
# Keys go to the window under the pointer: there is no window manager.
xdotool mousemove $((x0 + 320)) $((y0 + 240))
xdotool key shift F11
sleep 0.3
check "a modifier alone or F11 does not dismiss it" "waiting" \
  "$([ -s "$work/full.exit" ] && echo ended || echo waiting)"
xdotool key space
check "a key ends the run with the write fault's number" "160" \
  "$(until_true 20 test -s "$work/full.exit" && cat "$work/full.exit")"
check "the window is gone after the key" "gone" \
  "$(until_true 5 no_program_window && echo gone || echo there)"

end_checks "window"
