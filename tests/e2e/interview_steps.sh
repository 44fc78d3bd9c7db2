# The clicks of a whole interview with the real program, for the end-to-end
# scripts: sourced after window_geometry has set x0 and y0, with DISPLAY
# exported.

# point_at X Y: the pointer there with the program's arrow drawn on it. A
# screen may place the pointer itself before it shows the arrow, so the move
# is made again until the arrow is where it was sent.
point_at() {
  local attempt
  for attempt in $(seq 20); do
    hand mousemove "$1" "$2"
    until_true 1 arrow_at "$1" "$2" && return 0
  done
  return 1
}

# The whole display's picture, as a digest.
screen_digest() { md5sum <"$screen"; }

# A flow that cannot go on: says which screen never came, and ends the run.
flow_broken() {
  echo "FAIL: $1"
  failures=$((failures + 1))
  end_checks "the flow"
}

# click CAPTION X Y [NEXT]: the centre (button_centre) of the button with that caption at that
# reference position, pressed and released by the hand. The program shows its
# arrow once it waits for a click and hides it as it takes one, so the press
# waits for the one and is held until the other; every click thus lands on
# the screen meant.
# With NEXT, the screen that click brings: when the arrow comes back on a
# picture that has not changed, the click missed, and NEXT never came. Each
# step that never comes ends the run at once, saying so.
click() {
  local x y before
  read -r x y < <(button_centre "$1" "$2" "$3")
  x=$((x0 + x)) y=$((y0 + y))
  point_at "$x" "$y" || flow_broken "no arrow came to \"$1\" at ($x, $y) within 20 s"
  [ -z "${4:-}" ] || before=$(screen_digest)
  hand mousedown 1
  until_true 10 arrow_gone "$x" "$y" || flow_broken "the press on \"$1\" was not taken within 10 s"
  hand mouseup 1
  [ -n "${4:-}" ] || return 0
  if until_true 3 arrow_at "$x" "$y" && [ "$(screen_digest)" == "$before" ]; then
    flow_broken "$4 never came: the click on \"$1\" changed nothing"
  fi
}

# answer_to_the_diagnosis: from the greeting through the hundred statements,
# answered so that only Leadership control (statements 1, 26, 51 and 76)
# gets points: the diagnosis screen with it as the first entry.
answer_to_the_diagnosis() {
  local polarities n polarity in_area_1 next
  click "Fine!" 170 245 "the question of Brother or Sister"
  click "Brother" 224 323 "the introduction"
  click "Continue" 360 382 "the information"
  click "Continue" 288 345 "statement 1"

  # The statements' polarities, statement 1 first. "Very true" gives a '-'
  # statement 3 points and a '+' one none; "Not true at all" the reverse. Only
  # Leadership control (statements 1, 26, 51 and 76) gets points: 12 of them.
  polarities='-+---++-++--+++-+-+-+++---+-+-+-+++--+-+-+---+++--+--+--+-+++-+++-+++-+++--+++++---+----+++-++-+----'
  for n in $(seq 1 100); do
    polarity=${polarities:$((n - 1)):1}
    in_area_1=$([ $(((n - 1) % 25)) -eq 0 ] && echo yes || echo no)
    next=$([ "$n" -lt 100 ] && echo "statement $((n + 1))" || echo "the diagnosis")
    if [ "$in_area_1 $polarity" == "yes -" ] || [ "$in_area_1 $polarity" == "no +" ]; then
      click "Very true" 294 177 "$next"
    else
      click "Not true at all" 270 297 "$next"
    fi
  done
}
