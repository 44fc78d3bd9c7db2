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
# and with the print slowed to 0.3 s a line (a preloaded stand-in for
# libcups's write), in the middle of the job:
#
#   stopped_mid_job       the server is stopped (SIGSTOP) at line 8: not
#                         ready once it has not answered for 10 s; it goes on
#                         (SIGCONT) and "Print" prints the page: one job
#                         printed in all, the job that failed cancelled
#   restarted_then_print  the server is ended cleanly (SIGTERM) at line 8, as
#                         a restart or an upgrade ends it, and started again;
#                         "Print" prints the page, and no job is left pending
#   restarted_then_quit   the same, then "Quit": no job is left pending
#   stopped_at_the_end    the server is stopped just as the end of the job
#                         goes to it, after it answered for the last time:
#                         not ready, and the page may still come out, which
#                         the confirmation says below its buttons
#
#   tests/e2e/print_fault_run.sh build/test/pastorion CASE build/test/tests/close_window \
#     build/test/tests/job_states build/test/tests/libslow_print_write.so
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
case="$2"
close_window=$(realpath "$3")
job_states=$(realpath "$4")
slow_write=$(realpath "$5")
# Room for the requests that open a job, not for the page's 1014 bytes.
[ "$case" != refused ] || cupsd_settings="MaxRequestSize 1000"
source "$(dirname "$0")/end_to_end_setup.sh" "$1"

count_file="$work/$case.count"
setup=""
case "$case" in
  stopped_mid_job | restarted_* | stopped_at_the_end)
    # The stand-in comes before the sanitizer's runtime in the list of libraries.
    setup="export LD_PRELOAD='$slow_write' SLOW_PRINT_DELAY_MS=300 SLOW_PRINT_COUNT='$count_file' \
ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"
    ;;
esac
[ "$case" != stopped_at_the_end ] || setup="$setup SLOW_PRINT_STOP_BEFORE_END=$cupsd_pid"
start_window_run "$case" "$setup"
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
# Row 10 of the confirmation says that the page may still come out: a pixel
# of its first letter.
may_still_print_shown() { [ "$(pixel $((x0 + 79)) $((y0 + 201)))" == "255 255 255" ]; }
# The diagnosis screen's panel face where the confirmation has its "Print".
diagnosis_shown() { [ "$(pixel $((x0 + 262)) $((y0 + 169)))" == "150 117 117" ]; }
closing_notice() {
  tmux -S "$work/tmux.sock" capture-pane -p -t "$case" | grep -c 'Pastorion (c)' || true
}
lines_written() { [ "$(cat "$count_file" 2>/dev/null)" == "$1" ]; }
# How many jobs of the server are in a state, once none waits for its turn or
# is being printed any more.
jobs_in() {
  local deadline=$((SECONDS + 30))
  while "$job_states" | grep -q -E ' (pending|processing)$' && [ $SECONDS -lt $deadline ]; do
    sleep 0.1
  done
  "$job_states" | grep -c -E " ($1)$" || true
}
ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
# The page as it is printed: 19 lines of plain text.
page_printed() { [ "$(wc -l <"$printout" 2>/dev/null)" == 19 ]; }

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
printed_at_ms=$(ms)

case "$case" in
  stopped_mid_job | restarted_*)
    until_true 30 lines_written 8 && written="8 lines" ||
      written="$(cat "$count_file" 2>/dev/null) lines"
    check "eight lines written" "8 lines" "$written"
    fault_at_ms=$(ms)
    if [ "$case" == stopped_mid_job ]; then kill -STOP "$cupsd_pid"; else end_cupsd "$work"; fi
    ;;
esac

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
  stopped_mid_job)
    # The rest of the page takes 3.3 s, then the program waits 10 s for the
    # server; a slow machine gets a margin.
    until_true 40 failure_shown not_ready && shown="shown" || shown="not shown"
    shown_at_ms=$(ms)
    check "the hung server is shown as not ready" "shown" "$shown"
    echo "the failure was shown $((shown_at_ms - fault_at_ms)) ms after the server stopped," \
      "$((shown_at_ms - printed_at_ms)) ms after the confirming click"
    may_still_print_shown && said="said" || said="not said"
    check "the confirmation does not say that the page may still come out" "not said" "$said"
    kill -CONT "$cupsd_pid"
    click "Print" 260 178
    until_true 30 diagnosis_shown && back="back" || back="not back"
    check "Print prints the page and goes back to the diagnosis" "back" "$back"
    check "one job was printed" "1" "$(jobs_in completed)"
    check "the job that failed was cancelled" "1" "$(jobs_in canceled)"
    check "no other job" "2" "$("$job_states" | wc -l)"
    until_true 10 page_printed && printed="the page" || printed="$(wc -l <"$printout") lines"
    check "the page came out whole" "the page" "$printed"
    click "Quit" 530 397
    check "Quit ends the run with 0" "0" "$(exit_code "$case")"
    ;;
  restarted_*)
    until_true 30 failure_shown not_ready && shown="shown" || shown="not shown"
    shown_at_ms=$(ms)
    check "the server gone is shown as not ready" "shown" "$shown"
    echo "the failure was shown $((shown_at_ms - fault_at_ms)) ms after the server was ended"
    may_still_print_shown && said="said" || said="not said"
    check "the confirmation does not say that the page may still come out" "not said" "$said"
    run_cupsd "$work"
    check "the job that failed is on the restarted server" "1" "$(jobs_in pending-held)"
    if [ "$case" == restarted_then_print ]; then
      click "Print" 260 178
      until_true 30 diagnosis_shown && back="back" || back="not back"
      check "Print prints the page and goes back to the diagnosis" "back" "$back"
      check "one job was printed" "1" "$(jobs_in completed)"
      until_true 10 page_printed && printed="the page" || printed="$(wc -l <"$printout") lines"
      check "the page came out whole" "the page" "$printed"
      click "Quit" 530 397
    else
      quit_at_ms=$(ms)
      click "Quit" 530 397
    fi
    check "Quit ends the run with 0" "0" "$(exit_code "$case")"
    [ -z "${quit_at_ms:-}" ] || echo "the run ended $(($(ms) - quit_at_ms)) ms after Quit"
    check "the job that failed was cancelled" "1" "$(jobs_in canceled)"
    check "no job was left pending" "0" "$(jobs_in 'pending|pending-held|processing-stopped')"
    ;;
  stopped_at_the_end)
    until_true 40 failure_shown not_ready && shown="shown" || shown="not shown"
    shown_at_ms=$(ms)
    check "the server that did not answer for the page is shown as not ready" "shown" "$shown"
    echo "the failure was shown $((shown_at_ms - printed_at_ms)) ms after the confirming click"
    may_still_print_shown && said="said" || said="not said"
    check "the confirmation says that the page may still come out" "said" "$said"
    kill -CONT "$cupsd_pid"
    click "Quit" 530 397
    check "Quit ends the run with 0" "0" "$(exit_code "$case")"
    # The server prints the page it had, or the program cancels it first.
    check "no job was left pending" "0" "$(jobs_in 'pending|pending-held|processing-stopped')"
    ;;
esac
check "the closing notice is shown" "1" "$(closing_notice)"
check "no run-time error report" "0" \
  "$(tmux -S "$work/tmux.sock" capture-pane -p -t "$case" | grep -c 'Runtime error' || true)"
case "$case" in
  refused | no_server | hung_*)
    [ "$case" == no_server ] || kill -CONT "$cupsd_pid"
    check "nothing was printed" "" "$(cat "$printout" 2>/dev/null)"
    ;;
esac

end_checks "$case"
