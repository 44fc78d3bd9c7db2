#!/usr/bin/env bash
# End to end: a double click on an answer of the first statement, made with
# xdotool's own quick clicks, 150 ms and 300 ms apart, one run each. The
# second click comes while the program still answers the first (its chirp
# and pause): it is not an answer, so statement 2 is shown and waits.
#
#   tests/e2e/double_click_run.sh build/test/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"

# The statement's number: the first character cell of panel row 5 (page x
# 77 to 84, y 129 to 135) row by row, 1 for a lit pixel, as the golden
# picture of statement 2 has it.
kStatementTwo="01111100 11000110 00000110 00011100 00110000 01100110 11111110"
statement_digit() {
  local y bits=()
  pixel 0 0 >/dev/null
  for y in $(seq 129 135); do
    bits+=("$(od -An -v -tu1 -w4 -j $((screen_pixels_at + (y0 + y) * screen_line_bytes + (x0 + 77) * 4)) \
      -N 32 "$screen" | awk '{printf "%d", ($1 == 255 && $2 == 255 && $3 == 255)}')")
  done
  echo "${bits[*]}"
}
statement_two_shown() { [ "$(statement_digit)" == "$kStatementTwo" ]; }

for delay_ms in 150 300; do
  name="delay_$delay_ms"
  until_true 10 no_program_window || true
  start_window_run "$name"
  [ "$width $height" == "640 480" ] || exit 1
  source "$(dirname "$0")/interview_steps.sh"
  click "Fine!" 170 245
  click "Brother" 224 323
  click "Continue" 360 382
  click "Continue" 288 345
  # "Very true" on statement 1, once the screen waits for it.
  read -r x y < <(button_centre "Very true" 294 177)
  x=$((x0 + x)) y=$((y0 + y))
  point_at "$x" "$y" || true
  xdotool click --repeat 2 --delay "$delay_ms" 1
  until_true 5 statement_two_shown || true
  # Time for a second answer to come, had it been taken.
  sleep 1.5
  check "$delay_ms ms apart: one answer, statement 2 shown" "$kStatementTwo" "$(statement_digit)"
  check "$delay_ms ms apart: statement 2 waits, the arrow shown" "waiting" \
    "$(until_true 5 arrow_at "$x" "$y" && echo waiting || echo "not waiting")"
  click "Quit" 530 397
  check "$delay_ms ms apart: Quit ends the run with 0" "0" "$(exit_code "$name")"
done

end_checks "double click"
