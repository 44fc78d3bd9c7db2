#!/usr/bin/env bash
# End to end: a whole interview with the real program, then "Leadership
# control" printed with every write to the print server slowed to a second
# (a preloaded stand-in for libcups's write); after the fifth line the
# program gets SIGNAL. It ends by that signal, with its terminal given back,
# and leaves no job on the server waiting for the rest of its document.
#
#   tests/e2e/print_signal_run.sh build/test/pastorion SIGNAL build/test/tests/libslow_print_write.so
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
signal="$2"
slow_write=$(realpath "$3")
source "$(dirname "$0")/end_to_end_setup.sh" "$1"

name="print_$signal"
count_file="$work/$name.count"
# The stand-in comes before the sanitizer's runtime in the list of libraries.
start_window_run "$name" "export LD_PRELOAD='$slow_write' SLOW_PRINT_COUNT='$count_file' \
ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"
[ "$width $height" == "640 480" ] || exit 1

source "$(dirname "$0")/interview_steps.sh"
answer_to_the_diagnosis
click "Leadership control" 95 157
click "Print" 244 397
click "Print" 260 178
five_written() { [ "$(cat "$count_file" 2>/dev/null)" == 5 ]; }
until_true 30 five_written && written="5 lines" || written="$(cat "$count_file" 2>/dev/null) lines"
check "five lines written, a second each" "5 lines" "$written"
kill "-$signal" "$(cat "$work/$name.pid")"
signalled_at=$SECONDS

check "the run ends by SIG$signal" "$((128 + $(kill -l "$signal")))" "$(exit_code "$name")"
echo "the run ended $((SECONDS - signalled_at)) s after the signal"
check "the run ends within 3 s of the signal" "yes" "$([ $((SECONDS - signalled_at)) -le 3 ] && echo yes)"
check "echo is back after SIG$signal" "echo" "$(cat "$work/$name.echo")"
check "no job left waiting on the server" "" "$(lpstat -W not-completed -o)"
check "the job was cancelled" "1" "$(lpstat -W completed -o | wc -l)"
check "nothing was printed" "" "$(cat "$printout" 2>/dev/null)"

end_checks "$name"
