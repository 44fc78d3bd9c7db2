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

start_run interview "$display"
export DISPLAY="$display"
read -r x0 y0 width height < <(window_geometry) || true
check "the window is the page at a whole scale" "640 480" "$width $height"
[ "$width $height" == "640 480" ] || exit 1

# The program's own arrow at a window position: a black tip over a white body.
arrow_at() { [ "$(pixel "$1" "$2") $(pixel $(($1 + 1)) $(($2 + 3)))" == "0 0 0 255 255 255" ]; }
arrow_gone() { ! arrow_at "$@"; }

# point_at X Y: the pointer there with the program's arrow drawn on it. A
# screen may place the pointer itself before it shows the arrow, so the move
# is made again until the arrow is where it was sent.
point_at() {
  local attempt
  for attempt in $(seq 20); do
    xdotool mousemove "$1" "$2"
    until_true 1 arrow_at "$1" "$2" && return 0
  done
  return 1
}

# click CAPTION X Y: the centre of the button with that caption at that
# reference position, held for 50 ms. The program shows its arrow once it
# waits for a click and hides it as it takes one, so the press waits for the
# one and is held until the other; every click thus lands on the screen meant.
click() {
  local x8=$(($2 - $2 % 8))
  local x=$((x0 + x8 + 4 * ${#1})) y=$((y0 + $3 + 3))
  point_at "$x" "$y" || true
  xdotool mousedown 1
  until_true 10 arrow_gone "$x" "$y" || true
  sleep 0.05
  xdotool mouseup 1
}

click "Fine!" 170 245
click "Brother" 224 323
click "Continue" 360 382
click "Continue" 288 345

# The statements' polarities, statement 1 first. "Very true" gives a '-'
# statement 3 points and a '+' one none; "Not true at all" the reverse. Only
# Leadership control (statements 1, 26, 51 and 76) gets points: 12 of them.
polarities='-+---++-++--+++-+-+-+++---+-+-+-+++--+-+-+---+++--+--+--+-+++-+++-+++-+++--+++++---+----+++-++-+----'
for n in $(seq 1 100); do
  polarity=${polarities:$((n - 1)):1}
  in_area_1=$([ $(((n - 1) % 25)) -eq 0 ] && echo yes || echo no)
  if [ "$in_area_1 $polarity" == "yes -" ] || [ "$in_area_1 $polarity" == "no +" ]; then
    click "Very true" 294 177
  else
    click "Not true at all" 270 297
  fi
done

click "Leadership control" 95 157
click "Print" 244 397
click "Print" 260 178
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

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed; what the run wrote on standard error:"
  cat "$work/interview.err"
  echo "what the printer's server logged:"
  cat "$work/cups/log/error_log" "$work/cups/log/access_log" 2>/dev/null || true
  exit 1
fi
echo "all interview checks passed"
