# The clicks of a whole interview with the real program, for the end-to-end
# scripts: sourced after window_geometry has set x0 and y0, with DISPLAY
# exported.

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

# answer_to_the_diagnosis: from the greeting through the hundred statements,
# answered so that only Leadership control (statements 1, 26, 51 and 76)
# gets points: the diagnosis screen with it as the first entry.
answer_to_the_diagnosis() {
  local polarities n polarity in_area_1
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
}
