#!/usr/bin/env bash
# End to end: a whole interview with the real program on a virtual X display,
# clicked by xdotool, from the greeting through the hundred statements to the
# diagnosis, one advice page printed on a private cupsd, and "Quit".
#
#   tests/e2e/interview_run.sh build/test/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"

start_window_run interview
[ "$width $height" == "640 480" ] || exit 1

source "$(dirname "$0")/interview_steps.sh"
answer_to_the_diagnosis

click "Leadership control" 95 157 "the advice on Leadership control"
click "Print" 244 397 "the print confirmation"
click "Print" 260 178 "the advice page after printing"
click "Quit" 530 397

check "the run ends with 0" "0" "$(exit_code interview)"
check "the closing notice on row 25 from column 13" "            Pastorion" \
  "$(terminal_row interview 25 21)"

printed_job() { [ -s "$printout" ] && [ -z "$(lpstat -o)" ]; }
until_true 30 printed_job || true
check "one job reached the printer" "1" "$(lpstat -W completed -o | wc -l)"
check "the printout is the advice page's 19 lines" "19" "$(grep -c $'\r$' "$printout" 2>/dev/null || echo 0)"
check "every line ends with CR LF" "$(wc -l <"$printout" 2>/dev/null)" \
  "$(grep -c $'\r$' "$printout" 2>/dev/null || echo 0)"
check "the printout begins with the area's heading" "LEADERSHIP CONTROL." \
  "$(head -c 19 "$printout" 2>/dev/null)"

end_checks "interview"
