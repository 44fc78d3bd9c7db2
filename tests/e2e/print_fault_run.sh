#!/usr/bin/env bash
# End to end: a whole interview with the real program, then "Leadership
# control" printed on a private cupsd that fails it, one way per run. The
# failure is shown on the confirmation, and the run goes on:
#
#   refused       the server takes no request as large as one page, and so
#                 refuses the job when it is finished: a general failure;
#                 "Print" tries again and is refused again, "Cancel" goes
#                 back to the diagnosis, "Quit" ends the run with 0
#   no_server     the server has been stopped for good: not ready; "Quit"
#   hung_closed   the server is stopped (SIGSTOP) before the print: the
#                 window is closed while the first line waits, and goes at
#                 once; the run ends as "Quit" ends it, with 0
#   hung_waiting  the same, but the window is resized while the line waits
#                 and shows the page at the new scale; the write gives up by
#                 itself: not ready; "Quit"
#
#   tests/e2e/print_fault_run.sh build/test/pastorion CASE build/test/tests/close_window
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

# failure_shown KIND: row 5 of the confirmation says that failure. Each
# position is a pixel of lettering in that message alone, as the golden
# pictures have it.
failure_shown() {
  local at
  case "$1" in
    not_ready) at="184 126" ;;
    general_failure) at="128 126" ;;
  esac
  read -r x y <<<"$at"
  [ "$(pixel $((x0 + x)) $((y0 + y)))" == "255 255 255" ]
}
# The diagnosis screen's panel face where the confirmation has its "Print".
diagnosis_shown() { [ "$(pixel $((x0 + 262)) $((y0 + 169)))" == "150 117 117" ]; }
closing_notice() {
  tmux -S "$work/tmux.sock" capture-pane -p -t "$case" | grep -c 'Pastorion (c)' || true
}

source "$(dirname "$0")/interview_steps.sh"
answer_to_the_diagnosis
click "Leadership control" 95 157
click "Print" 244 397
case "$case" in
  no_server)
    kill "$cupsd_pid"
    until_true 10 test ! -e "$CUPS_SERVER" || true
    ;;
  hung_*) kill -STOP "$cupsd_pid" ;;
esac
click "Print" 260 178
printed_at=$SECONDS

case "$case" in
  refused)
    until_true 15 failure_shown general_failure && shown="shown" || shown="not shown"
    check "the refused job is shown as a general failure" "shown" "$shown"
    click "Print" 260 178
    # The confirmation drawn anew places the pointer below its buttons.
    shown_again() { arrow_at $((x0 + 321)) $((y0 + 202)) && failure_shown general_failure; }
    until_true 15 shown_again && shown="shown" || shown="not shown"
    check "printing again is refused again, and shown so" "shown" "$shown"
    click "Cancel" 356 178
    until_true 10 diagnosis_shown && back="back" || back="not back"
    check "Cancel goes back to the diagnosis" "back" "$back"
    click "Quit" 530 397
    check "Quit ends the run with 0" "0" "$(exit_code "$case")"
    ;;
  no_server)
    until_true 15 failure_shown not_ready && shown="shown" || shown="not shown"
    check "no print server is shown as not ready" "shown" "$shown"
    click "Quit" 530 397
    check "Quit ends the run with 0" "0" "$(exit_code "$case")"
    ;;
  hung_closed)
    "$close_window" "$window"
    until_true 5 no_program_window && gone="gone" || gone="still there"
    check "the window closes while the print waits" "gone" "$gone"
    check "the run ends with 0, as Quit ends it" "0" "$(exit_code "$case")"
    ;;
  hung_waiting)
    xdotool windowsize "$window" 1280 960
    # The panel's face at page (100, 300), at twice the scale.
    scaled_panel() { [ "$(pixel $((x0 + 200)) $((y0 + 600)))" == "150 117 117" ]; }
    until_true 5 scaled_panel && redrawn="redrawn" || redrawn="not redrawn"
    check "the window is redrawn at the new scale while the print waits" "redrawn" "$redrawn"
    xdotool windowsize "$window" 640 480
    # The write gives up after 10 s without an answer; a slow machine and
    # libcups's own short waits get a margin.
    until_true $((printed_at + 25 - SECONDS)) failure_shown not_ready && shown="shown" ||
      shown="not shown"
    check "the write gives up within 25 s, shown as not ready" "shown" "$shown"
    echo "the failure was shown $((SECONDS - printed_at)) s after the confirming click"
    click "Quit" 530 397
    check "Quit ends the run with 0" "0" "$(exit_code "$case")"
    ;;
esac
check "the closing notice is shown" "1" "$(closing_notice)"
check "no run-time error report" "0" \
  "$(tmux -S "$work/tmux.sock" capture-pane -p -t "$case" | grep -c 'Runtime error' || true)"
[ "$case" == no_server ] || kill -CONT "$cupsd_pid"
check "nothing was printed" "" "$(cat "$printout" 2>/dev/null)"

end_checks "$case"
