#!/usr/bin/env bash
# End to end: a whole interview with the real program, then "Leadership
# control" printed on a private cupsd that fails it, one way per run:
#
#   refused       the server takes no request as large as one page, and so
#                 refuses the job when it is finished: run-time error 162
#   hung_closed   the server is stopped (SIGSTOP) before the print: the
#                 window is closed while the first line waits, and goes at
#                 once; the run ends with run-time error 152 (not ready)
#   hung_waiting  the same, but the window is resized while the line waits
#                 and shows the page at the new scale; the write gives up by
#                 itself: run-time error 152
#
#   tests/e2e/print_fault_run.sh build/test/pastorion CASE build/test/close_window
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
case="$2"
close_window=$(realpath "$3")
# Room for the requests that open a job, not for the page's 1014 bytes.
[ "$case" != refused ] || cupsd_settings="MaxRequestSize 1000"
source "$(dirname "$0")/end_to_end_setup.sh" "$1"

start_window_run "$case"
[ "$width $height" == "640 480" ] || exit 1
window=$(xdotool search --name '^Pastorion$' | head -1)

source "$(dirname "$0")/interview_steps.sh"
answer_to_the_diagnosis
click "Leadership control" 95 157
click "Print" 244 397
[ "$case" == refused ] || kill -STOP "$cupsd_pid"
click "Print" 260 178
printed_at=$SECONDS

case "$case" in
  refused)
    check "the refused job ends the run with 162" "162" "$(exit_code "$case")"
    ;;
  hung_closed)
    "$close_window" "$window"
    until_true 5 no_program_window && gone="gone" || gone="still there"
    check "the window closes while the print waits" "gone" "$gone"
    check "the run ends with 152 (not ready)" "152" "$(exit_code "$case")"
    ;;
  hung_waiting)
    xdotool windowsize "$window" 1280 960
    # The panel's face at page (100, 300), at twice the scale.
    scaled_panel() { [ "$(pixel $((x0 + 200)) $((y0 + 600)))" == "150 117 117" ]; }
    until_true 5 scaled_panel && redrawn="redrawn" || redrawn="not redrawn"
    check "the window is redrawn at the new scale while the print waits" "redrawn" "$redrawn"
    # The write gives up after 10 s without an answer; a slow machine and
    # libcups's own short waits get a margin.
    until_true $((printed_at + 25 - SECONDS)) test -s "$work/$case.exit" || true
    check "the write gives up, and the run ends with 152 (not ready) within 25 s" "152" \
      "$(cat "$work/$case.exit" 2>/dev/null)"
    echo "the run ended $((SECONDS - printed_at)) s after the confirming click"
    ;;
esac
check "the report names the error" "Runtime error $(cat "$work/$case.exit" 2>/dev/null) at" \
  "$(tmux -S "$work/tmux.sock" capture-pane -p -t "$case" | grep -o 'Runtime error [0-9]* at' | head -1)"
kill -CONT "$cupsd_pid"
check "nothing was printed" "" "$(cat "$printout" 2>/dev/null)"

end_checks "$case"
