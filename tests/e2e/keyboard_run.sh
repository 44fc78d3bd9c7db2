#!/usr/bin/env bash
# End to end: the opening dialogue and ten statements (one of them backed up
# from and answered again) taken by keyboard alone, with xdotool key, and the
# same choices taken by mouse in a second run. Every screen the keyboard
# reaches must be the mouse run's screen pixel for pixel, the program's arrow
# included: the keys move the pointer onto a button's centre, so the mouse is
# sent to the same centre.
#
#   tests/e2e/keyboard_run.sh build/test/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"
export DISPLAY="$display"

# One step a screen: where the pointer stands as the screen waits ("-": where
# the last step left it), the button to take (caption and the reference point
# it is drawn at), and the keys that take it from there; "at once:" keys go in
# one burst, all of them waiting together for the program to take them.
steps=(
  "310 275|Middling|275 245|at once: Tab Tab Return"
  "313 338|Sister|360 323|Left Left space"
  "327 402|Information|216 382|Home KP_Enter"
  "299 399|Continue|340 389|Tab Return"
  "320 375|Continue|288 345|Down Return"
  "410 240|Very true|294 177|Tab Return"
  "-|Fairly true|286 217|Down space"
  "-|Not true at all|270 297|Right Right Return"
  "-|Not so true|286 257|Up Return"
  "-|Very true|294 177|Home Return"
  "-|Back up|296 382|End Left Return"
  "-|Not true at all|270 297|shift+Tab Return"
  "-|Not so true|286 257|Left Return"
  "-|Not true at all|270 297|Tab space"
  "-|Fairly true|286 217|shift+Tab shift+Tab Return"
  "-|Not true at all|270 297|Home Down Down Down Return"
  "-|Fairly true|286 217|Up Up Return"
  "-|Quit|530 397|End Return"
)

# The program's own arrow at a page position: a black tip over a white body.
arrow_at() {
  [ "$(pixel $((x0 + $1)) $((y0 + $2))) $(pixel $((x0 + $1 + 1)) $((y0 + $2 + 3)))" == \
    "0 0 0 255 255 255" ]
}
arrow_gone() { ! arrow_at "$@"; }

# The middle of a button's outer rectangle: where the keys put the pointer.
centre() {  # centre CAPTION X Y
  local x8=$(($2 - $2 % 8))
  echo "$((x8 + 4 * ${#1} - 1)) $(($3 + 3))"
}

# A checksum of the window's 640 x 480 pixels as the screen shows them.
window_picture() {
  pixel 0 0 >/dev/null  # reads the screen file's layout
  perl -e '
    my ($file, $at, $line, $x, $y) = @ARGV;
    open(my $fb, "<:raw", $file) or die;
    for my $row (0 .. 479) {
      seek($fb, $at + ($y + $row) * $line + $x * 4, 0);
      read($fb, my $bytes, 640 * 4) == 640 * 4 or die;
      print $bytes;
    }' "$screen" "$screen_pixels_at" "$screen_line_bytes" "$x0" "$y0" | md5sum | cut -c1-32
}

# The picture once the screen has stopped changing: a screen may show the
# arrow before it has drawn all it shows (the questionnaire writes the first
# statement after it has shown the pointer).
settled_picture() {
  local before now
  now=$(window_picture)
  until [ "${before:-}" == "$now" ]; do
    before=$now
    sleep 0.2
    now=$(window_picture)
  done
  echo "$now"
}

real_pointer() {
  xdotool getmouselocation | awk '{sub("x:", "", $1); sub("y:", "", $2); print $1, $2}'
}

# run_by HAND: one run through the steps, by "keys" or by "mouse"; writes the
# picture of every screen as it waits, one a line, into $work/HAND.pictures.
run_by() {
  local hand=$1 step waits caption reference keys key x y cx cy
  until_true 10 no_program_window || true
  start_run "$hand" "$display"
  read -r x0 y0 width height < <(window_geometry) || true
  check "the window is the page at a whole scale ($hand)" "640 480" "${width:-} ${height:-}"
  : >"$work/$hand.pictures"
  for step in "${steps[@]}"; do
    IFS='|' read -r waits caption reference keys <<<"$step"
    read -r cx cy < <(centre "$caption" $reference)
    [ "$waits" == "-" ] || read -r x y <<<"$waits"
    if ! until_true 10 arrow_at "$x" "$y"; then
      check "the arrow where the screen of \"$caption\" waits ($hand)" "$x $y" "no arrow there"
      return
    fi
    settled_picture >>"$work/$hand.pictures"
    if [ "$hand" == keys ] && [[ $keys == "at once: "* ]]; then
      xdotool key --delay 0 ${keys#at once: }
    elif [ "$hand" == keys ]; then
      for key in $keys; do
        [ "$key" == Return ] || [ "$key" == space ] || [ "$key" == KP_Enter ] && break
        xdotool key "$key"
      done
      until_true 5 arrow_at "$cx" "$cy" || true
      check "$keys: the arrow on \"$caption\"" "0 0 0 255 255 255" \
        "$(pixel $((x0 + cx)) $((y0 + cy))) $(pixel $((x0 + cx + 1)) $((y0 + cy + 3)))"
      check "$keys: the real pointer on \"$caption\"" "$((x0 + cx)) $((y0 + cy))" "$(real_pointer)"
      xdotool key "$key"
    else
      xdotool mousemove $((x0 + cx)) $((y0 + cy))
      until_true 5 arrow_at "$cx" "$cy" || true
      xdotool mousedown 1
    fi
    until_true 10 arrow_gone "$cx" "$cy" || true
    if [ "$hand" == mouse ]; then
      sleep 0.05
      xdotool mouseup 1
    fi
    x=$cx y=$cy
  done
  check "the run by $hand ends with 0" "0" "$(exit_code "$hand")"
  check "the closing notice after the run by $hand" "            Pastorion" \
    "$(terminal_row "$hand" 25 21)"
}

# The greeting names the time of day: both runs must see the same one.
for attempt in 1 2; do
  hour=$(date +%H)
  run_by keys
  run_by mouse
  [ "$hour" != "$(date +%H)" ] || break
done

check "the keyboard reached as many screens as there are steps" "${#steps[@]}" \
  "$(wc -l <"$work/keys.pictures")"
check "every screen the keyboard reached is the mouse run's, pixel for pixel" "" \
  "$(diff "$work/keys.pictures" "$work/mouse.pictures" | head -5)"
check "each step led to a new picture" "" "$(uniq -d "$work/keys.pictures")"

end_checks "keyboard"
