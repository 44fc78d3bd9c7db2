#!/usr/bin/env bash
# End to end: a second press after a click on an answer, at offsets the X
# server times itself, with the mouse's left button (no time held, and 10 ms)
# and with Return and space. Taken once when made after the program began
# waiting on the next statement, not taken when released before, as the
# screen tells that moment (press_after_answer.cpp says how).
#
#   tests/e2e/press_after_answer_run.sh build/test/pastorion build/test/press_after_answer
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"
driver=$(realpath "$2")

start_window_run presses
[ "$width $height" == "640 480" ] || end_checks "press after an answer"
source "$(dirname "$0")/interview_steps.sh"
click "Fine!" 170 245 "the question of Brother or Sister"
click "Brother" 224 323 "the introduction"
click "Continue" 360 382 "the information"
click "Continue" 288 345 "statement 1"
point_at $((x0 + 324)) $((y0 + 260)) || flow_broken "statement 1 never waited"
outcome=0
"$driver" "$screen" "$x0" "$y0" || outcome=$?
check "each second press taken as the moment it was made says" 0 "$outcome"
click "Quit" 530 397
check "Quit ends the run with 0" "0" "$(exit_code presses)"
end_checks "press after an answer"
