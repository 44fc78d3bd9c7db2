#!/usr/bin/env bash
# End to end: the opening dialogue and ten statements (one of them backed up
# from and answered again) taken by keyboard alone, with xdotool key, and the
# same choices taken by mouse in a second run. Every screen the keyboard
# reaches must be the mouse run's screen pixel for pixel, the program's arrow
# included: the keys move the pointer onto a button's centre, so the mouse is
# sent to the same centre. When they differ, the pictures of both runs are
# kept, and the script says where.
#
#   tests/e2e/keyboard_run.sh build/test/pastorion [build/test/tests/grabbing_keyboard]
#
# The tool that types keys with the display server held comes as the second
# argument, or in GRABBING_KEYBOARD (as ctest gives it).
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
grabbing_keyboard=$(realpath "${2:-${GRABBING_KEYBOARD:?the grabbing_keyboard tool is needed}}")
source "$(dirname "$0")/end_to_end_setup.sh" "$1"
command -v ss >/dev/null || { echo "FAIL: ss is not installed"; exit 1; }
export DISPLAY="$display"

# One step a screen: where the pointer stands as the screen waits ("-": where
# the last step left it), the button to take (caption and the reference point
# it is drawn at), the keys that take it from there, and, for a screen that
# writes after it has shown its arrow, a page position that is white once
# all is written. "at once:" keys go in one burst, all of them waiting
# together for the program to take them; "held:" keys are typed with the
# display server held (held_moves).
steps=(
  "310 275|Middling|275 245|at once: Tab Tab Return"
  "313 338|Sister|360 323|Left Left space"
  "327 402|Information|216 382|Home KP_Enter"
  "299 399|Continue|340 389|Tab Return"
  "320 375|Continue|288 345|Down Return"
  # The answers' screen shows its arrow before it writes the first statement,
  # whose second row ends with a full stop there (as the golden picture of
  # statement 1 has it).
  "410 240|Very true|294 177|Tab Return|136 150"
  "-|Fairly true|286 217|Down space"
  "-|Not true at all|270 297|Right Right Return"
  "-|Not so true|286 257|Up Return"
  "-|Very true|294 177|Home Return"
  "-|Back up|296 382|End Left Return"
  "-|Not true at all|270 297|shift+Tab Return"
  "-|Not so true|286 257|Left Return"
  "-|Not true at all|270 297|Tab space"
  "-|Fairly true|286 217|shift+Tab shift+Tab Return"
  "-|Not true at all|270 297|held: Home Down Down Down Return"
  "-|Fairly true|286 217|Up Up Return"
  "-|Quit|530 397|End Return"
)

# The program's own arrow at a page position.
arrow_on_page() { arrow_at $((x0 + $1)) $((y0 + $2)); }

# The window's 640 x 480 pixels as the screen shows them, as a PPM picture.
window_pixels() {
  pixel 0 0 >/dev/null  # reads the screen file's layout
  perl -e '
    my ($file, $at, $line, $x, $y) = @ARGV;
    open(my $fb, "<:raw", $file) or die;
    binmode STDOUT;
    print "P6\n640 480\n255\n";
    for my $row (0 .. 479) {
      seek($fb, $at + ($y + $row) * $line + $x * 4, 0);
      read($fb, my $bytes, 640 * 4) == 640 * 4 or die;
      print join("", map { scalar reverse } unpack("(a3x)640", $bytes));
    }' "$screen" "$screen_pixels_at" "$screen_line_bytes" "$x0" "$y0"
}
window_picture() { window_pixels | md5sum | cut -c1-32; }

# screen_waits X Y LAST CLICKED: the screen waits for its answer: its arrow
# at (X, Y), the page position LAST (if any) white, and the picture not
# CLICKED, the last screen's as it was clicked, whose arrow stood there too.
screen_waits() {
  arrow_on_page "$1" "$2" || return 1
  if [ -n "$3" ]; then
    local lx ly
    read -r lx ly <<<"$3"
    [ "$(pixel $((x0 + lx)) $((y0 + ly)))" == "255 255 255" ] || return 1
  fi
  [ "$(window_picture)" != "$4" ]
}

real_pointer() {
  xdotool getmouselocation | awk '{sub("x:", "", $1); sub("y:", "", $2); print $1, $2}'
}

# Keys typed by one client that can hold the display server for itself.
coproc grabbing { exec "$grabbing_keyboard"; }
pids+=("$grabbing_PID")
grabbing() {  # grabbing COMMAND: once the server has taken it
  local answer
  echo "$1" >&"${grabbing[1]}"
  read -r answer <&"${grabbing[0]}" && [ "$answer" == done ]
}

# The server holds back a request of the program's: it serves the grabbing
# client alone, and the program has sent one since.
request_held_back() {
  ss -xpH | awk -v program="pid=$(cat "$work/$run.pid")," '
    { unread[$8] = $3 }  # what an end has not read, by the end it is connected to
    index($0, program) { ends[$6] = 1 }
    END { for (end in ends) if (unread[end] > 0) exit 0; exit 1 }'
}

# held_moves KEY...: the first key typed with the display server held; once
# the program has taken it (and so asked the server to move the system
# pointer, which waits), the others, and then the server let go. The report
# of the first key's move comes after all the keys, as from a busy server.
held_moves() {
  grabbing grab
  grabbing "key $1"
  until_true 10 request_held_back ||
    check "the program takes the first key typed with the server held" "taken" "not taken"
  local key
  for key in "${@:2}"; do grabbing "key $key"; done
  grabbing ungrab
}

# The program has taken the press on the button at (cx, cy): its arrow is
# hidden, or a new screen shows, which may have its arrow in the same place.
press_taken() { ! arrow_on_page "$cx" "$cy" || [ "$(window_picture)" != "$clicked" ]; }

# run_by HAND NAME: one run through the steps, by "keys" or by "mouse",
# started under NAME; keeps the picture of every screen as it waits in
# $work/HAND, and their digests, one a line, in $work/HAND.pictures.
run_by() {
  local hand=$1 step waits caption reference keys last key move moves x y cx cy n=0 picture
  local clicked=""
  run=$2
  until_true 10 no_program_window || true
  start_run "$run" "$display"
  read -r x0 y0 width height < <(window_geometry) || true
  check "the window is the page at a whole scale ($hand)" "640 480" "${width:-} ${height:-}"
  rm -rf "${work:?}/$hand"
  mkdir "$work/$hand"
  : >"$work/$hand.pictures"
  for step in "${steps[@]}"; do
    IFS='|' read -r waits caption reference keys last <<<"$step"
    read -r cx cy < <(button_centre "$caption" $reference)
    [ "$waits" == "-" ] || read -r x y <<<"$waits"
    if ! until_true 10 screen_waits "$x" "$y" "${last:-}" "$clicked"; then
      check "the screen of \"$caption\" waits with the arrow at ($x, $y) ($hand)" "waiting" \
        "not waiting"
      return
    fi
    n=$((n + 1))
    window_pixels >"$work/$hand/$(printf %02d "$n").ppm"
    picture=$(md5sum <"$work/$hand/$(printf %02d "$n").ppm" | cut -c1-32)
    echo "screen $n ($caption): $picture" >>"$work/$hand.pictures"
    if [ "$hand" == keys ] && [[ $keys == "at once: "* ]]; then
      clicked=$picture
      xdotool key --delay 0 ${keys#at once: }
    elif [ "$hand" == keys ]; then
      moves=()
      for key in ${keys#held: }; do
        [ "$key" == Return ] || [ "$key" == space ] || [ "$key" == KP_Enter ] && break
        moves+=("$key")
      done
      if [[ $keys == "held: "* ]]; then
        held_moves "${moves[@]}"
      else
        for move in "${moves[@]}"; do xdotool key "$move"; done
      fi
      until_true 5 arrow_on_page "$cx" "$cy" || true
      check "$keys: the arrow on \"$caption\"" "0 0 0 255 255 255" \
        "$(pixel $((x0 + cx)) $((y0 + cy))) $(pixel $((x0 + cx + 1)) $((y0 + cy + 3)))"
      check "$keys: the real pointer on \"$caption\"" "$((x0 + cx)) $((y0 + cy))" "$(real_pointer)"
      clicked=$(window_picture)
      xdotool key "$key"
    else
      hand mousemove $((x0 + cx)) $((y0 + cy))
      until_true 5 arrow_on_page "$cx" "$cy" || true
      clicked=$(window_picture)
      hand mousedown 1
      until_true 10 press_taken || true
      hand mouseup 1
    fi
    x=$cx y=$cy
  done
  check "the run by $hand ends with 0" "0" "$(exit_code "$run")"
  check "the closing notice after the run by $hand" "            Pastorion" \
    "$(terminal_row "$run" 25 21)"
}

# The greeting names the time of day: both runs must see the same one.
for attempt in 1 2; do
  hour=$(date +%H)
  run_by keys "keys_$attempt"
  run_by mouse "mouse_$attempt"
  [ "$hour" != "$(date +%H)" ] || break
done

check "the keyboard reached as many screens as there are steps" "${#steps[@]}" \
  "$(wc -l <"$work/keys.pictures")"
check "every screen the keyboard reached is the mouse run's, pixel for pixel" "" \
  "$(diff "$work/keys.pictures" "$work/mouse.pictures")"
check "each step led to a new picture" "" "$(cut -d: -f2 "$work/keys.pictures" | uniq -d)"

if [ "$failures" -ne 0 ]; then
  kept=$(mktemp -d -t desktop_keyboard.XXXXXX)
  cp -r "$work/keys" "$work/mouse" "$work/keys.pictures" "$work/mouse.pictures" "$kept/"
  echo "the pictures of both runs' screens (PPM) are kept in $kept"
fi
end_checks "keyboard"
