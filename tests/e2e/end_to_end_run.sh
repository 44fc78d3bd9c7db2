#!/usr/bin/env bash
# End to end: the real program on a virtual X display, clicked by xdotool,
# its sound going to SDL's disk driver, its printer a private cupsd, and its
# text screens in a terminal of its own (tmux). Runs: from the first screen to
# "Quit"; without a display; ended by signals and a crash. Everything lives in
# one temporary folder and is taken down on the way out.
#
#   tests/e2e/end_to_end_run.sh build/test/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"

# --- From the first screen to "Quit".
start_window_run quit
# The greeting is all drawn once it shows its arrow, at (310, 275) where it
# placed the pointer: the real one goes there too. Page positions as the
# golden picture of the greeting has them.
until_true 10 arrow_at $((x0 + 310)) $((y0 + 275)) || true
check "the panel's face" "150 117 117" "$(pixel $((x0 + 100)) $((y0 + 300)))"
check "the page around the panel" "0 0 0" "$(pixel $((x0 + 10)) $((y0 + 10)))"
check "the raised top edge of Quit" "255 255 255" "$(pixel $((x0 + 520)) $((y0 + 385)))"
check "the real pointer where the program placed it" "$((x0 + 310)) $((y0 + 275))" \
  "$(xdotool getmouselocation | awk '{sub("x:", "", $1); sub("y:", "", $2); print $1, $2}')"
check "the program's own arrow drawn there" "0 0 0 255 255 255" \
  "$(pixel $((x0 + 310)) $((y0 + 275))) $(pixel $((x0 + 311)) $((y0 + 278)))"

# Pressed once the arrow is there, and held until Quit is drawn pressed.
hand mousemove $((x0 + 540)) $((y0 + 405))
until_true 10 arrow_at $((x0 + 540)) $((y0 + 405)) || true
hand mousedown 1
quit_pressed() { [ "$(pixel $((x0 + 520)) $((y0 + 385)))" == "85 85 85" ]; }
until_true 10 quit_pressed && pressed="pressed" || pressed="not pressed"
hand mouseup 1
check "Quit is drawn pressed while the button is down" "pressed" "$pressed"
check "the run ends with 0" "0" "$(exit_code quit)"
check "the closing notice on row 25 from column 13" "            Pastorion" \
  "$(terminal_row quit 25 21)"
check "nothing was printed" "" "$(lpstat -W all -o)"

# --- No display: the monitor-error screen in the terminal.
start_run nodisplay
check "the run without a display ends with 0" "0" "$(exit_code nodisplay)"
check "the monitor-error heading" "     ║                           PASTORION : MONITOR ERROR!" \
  "$(terminal_row nodisplay 3 59)"
check "the frame's lower edge" "     ╚═" "$(terminal_row nodisplay 23 7)"

tmux_format() {  # tmux_format NAME FORMAT
  tmux -S "$work/tmux.sock" display-message -p -t "$1" "$2"
}

# --- A signal or a crash ends the run in the middle of a screen: the terminal
# gets its settings, its attributes and its cursor back all the same.
for signal in TERM INT HUP SEGV; do
  # The window of the run before must be gone, or it would be taken for this one's.
  until_true 10 no_program_window || true
  start_run "signal_$signal" "$display"
  read -r window_x _ _ _ < <(window_geometry) || true
  if [ -z "${window_x:-}" ]; then
    check "a window for the SIG$signal run" "a window" "none; the run ended with $(cat "$work/signal_$signal.exit" 2>/dev/null)"
    continue
  fi
  check "typed keys are not echoed during the run ($signal)" "-echo" \
    "$(stty -F "$(tmux_format "signal_$signal" '#{pane_tty}')" -a | tr ' ;' '\n\n' |
       grep -x -e echo -e -echo)"
  cursor_hidden() { [ "$(tmux_format "signal_$signal" '#{cursor_flag}')" == 0 ]; }
  until_true 5 cursor_hidden || true
  check "the terminal shows no cursor while the window is up ($signal)" "0" \
    "$(tmux_format "signal_$signal" '#{cursor_flag}')"
  if [ "$signal" == INT ]; then
    tmux -S "$work/tmux.sock" send-keys -t "signal_$signal" C-c
  else
    kill "-$signal" "$(cat "$work/signal_$signal.pid")"
  fi
  code=$(exit_code "signal_$signal")
  [ "$signal" == SEGV ] || check "the run ends by SIG$signal" "$((128 + $(kill -l "$signal")))" "$code"
  check "echo is back after SIG$signal" "echo" "$(cat "$work/signal_$signal.echo")"
  check "the cursor is shown after SIG$signal" "1" "$(tmux_format "signal_$signal" '#{cursor_flag}')"
done

# --- Ctrl+Z from dash, which leaves the terminal's settings to the program:
# echo is back at the prompt while the program is stopped, and off again once
# fg has taken it on.
until_true 10 no_program_window || true
cat >"$work/stopped.sh" <<RUN
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='$work/stopped.raw' ASAN_OPTIONS=detect_leaks=0
export CUPS_SERVER='$CUPS_SERVER' CUPS_SERVERROOT='$CUPS_SERVERROOT' HOME='$HOME'
export DISPLAY='$display' ENV= PS1='$ '
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
exec dash -i
RUN
tmux -S "$work/tmux.sock" new-session -d -s stopped -x 80 -y 25 "bash '$work/stopped.sh'"
tmux -S "$work/tmux.sock" send-keys -t stopped "'$program' 2>'$work/stopped.err'" Enter
stopped_tty=$(tmux_format stopped '#{pane_tty}')
echo_setting() { stty -F "$stopped_tty" -a | tr ' ;' '\n\n' | grep -x -e echo -e -echo; }
echo_is() { [ "$(echo_setting)" == "$1" ]; }
read -r window_x _ _ _ < <(window_geometry) || true
check "a window for the run started from dash" "a window" "${window_x:+a window}"
until_true 5 echo_is -echo || true
check "typed keys are not echoed during the run from dash" "-echo" "$(echo_setting)"
tmux -S "$work/tmux.sock" send-keys -t stopped C-z
until_true 5 echo_is echo || true
check "echo is back at dash's prompt after Ctrl+Z" "echo" "$(echo_setting)"
check "the cursor is shown at dash's prompt" "1" "$(tmux_format stopped '#{cursor_flag}')"
tmux -S "$work/tmux.sock" send-keys -t stopped "fg" Enter
until_true 5 echo_is -echo || true
check "echo is off again after fg" "-echo" "$(echo_setting)"
stopped_cursor_hidden() { [ "$(tmux_format stopped '#{cursor_flag}')" == 0 ]; }
until_true 5 stopped_cursor_hidden || true
check "the cursor is hidden again after fg while the window is up" "0" \
  "$(tmux_format stopped '#{cursor_flag}')"
tmux -S "$work/tmux.sock" send-keys -t stopped C-c
until_true 10 no_program_window && gone="gone" || gone="still there"
check "the run goes on after fg and ends on Ctrl+C" "gone" "$gone"
check "echo is back after the run from dash" "echo" "$(echo_setting)"

# --- The display goes away under the run: one line of the program's own, the
# exit code for it, and the terminal as it was.
until_true 10 no_program_window || true
start_run display_lost "$display"
read -r window_x _ _ _ < <(window_geometry) || true
check "a window for the run whose display goes away" "a window" "${window_x:+a window}"
kill "$display_pid"
check "the run ends with 3 when the display goes away" "3" "$(exit_code display_lost)"
check "the run says why in one line" "pastorion: the display went away ($display)" \
  "$(cat "$work/display_lost.err")"
check "echo is back after the display went away" "echo" "$(cat "$work/display_lost.echo")"

end_checks "end-to-end"
