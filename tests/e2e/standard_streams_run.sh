#!/usr/bin/env bash
# End to end: the real program started with its standard streams closed or
# broken, without a display, and on terminals that cannot place the cursor.
# Runs with a descriptor closed end by "Quit"; a broken standard output or a
# missing display is told in one line on standard error; a dumb terminal gets
# the plain text a pipe gets.
#
#   tests/e2e/standard_streams_run.sh build/test/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"

# Lines of the program's own on standard error.
own_lines() { grep -c '^pastorion: ' "$work/$1.err" || true; }

# --- A standard stream closed: the run goes on to the window and ends by Quit.
for fd in 0 1 2; do
  until_true 10 no_program_window || true
  start_run "closed_$fd" "$display" "" "$fd>&-"
  read -r x0 y0 _ _ < <(DISPLAY=$display window_geometry) || true
  if [ -z "${x0:-}" ]; then
    check "a window with descriptor $fd closed" "a window" \
      "none; the run ended with $(cat "$work/closed_$fd.exit" 2>/dev/null)"
    continue
  fi
  quit_drawn() { [ "$(DISPLAY=$display pixel $((x0 + 520)) $((y0 + 385)))" == "255 255 255" ]; }
  until_true 10 quit_drawn || true
  DISPLAY=$display click_at $((x0 + 540)) $((y0 + 405))
  check "with descriptor $fd closed the run ends by Quit with 0" "0" "$(exit_code "closed_$fd")"
done

# --- Standard output that takes nothing: the run ends with 160, and the
# report of it goes to standard error. A pipe without a reader is what
# "| head -c 20" becomes once head has its bytes.
mkfifo "$work/no_reader"
without_reader="exec 3<>'$work/no_reader' 4>'$work/no_reader' 3<&-"
for case in "full|>/dev/full|No space left on device" "pipe|>&4|Broken pipe"; do
  IFS='|' read -r name redirection reason <<<"$case"
  until_true 10 no_program_window || true
  start_run "broken_$name" "$display" "$([ "$name" == pipe ] && echo "$without_reader")" \
    "$redirection"
  # Without a terminal to show it, the report waits in the window for a key;
  # keys that come before it is shown are not for it.
  if read -r x0 y0 _ _ < <(DISPLAY=$display window_geometry); then
    until_true 10 report_shown ||
      check "the report is shown in the window ($name)" "shown" "not shown"
    DISPLAY=$display xdotool mousemove $((x0 + 320)) $((y0 + 240)) key space
  fi
  check "a broken standard output ($name) ends the run with 160" "160" \
    "$(exit_code "broken_$name")"
  check "one line of the program's own on standard error ($name)" "1" "$(own_lines "broken_$name")"
  check "it gives the reason and the report ($name)" \
    "pastorion: standard output failed ($reason): Runtime error 160 at" \
    "$(grep '^pastorion: ' "$work/broken_$name.err" | cut -c1-$((58 + ${#reason})))"
done

# --- No display to open: the monitor-error screen and exit code 0, as ever,
# and one line on standard error naming the display and SDL's verdict.
for case in "driver|export SDL_VIDEODRIVER=bogus|SDL_VIDEODRIVER=\"bogus\"): bogus not available" \
            "server|export DISPLAY=:5999|DISPLAY=\":5999\"" \
            "unset||DISPLAY unset"; do
  IFS='|' read -r name setup expected <<<"$case"
  start_run "nodisplay_$name" "" "$setup"
  check "without a display ($name) the run ends with 0" "0" "$(exit_code "nodisplay_$name")"
  check "the monitor-error heading ($name)" \
    "     ║                           PASTORION : MONITOR ERROR!" \
    "$(terminal_row "nodisplay_$name" 3 59)"
  check "one line of the program's own on standard error ($name)" "1" \
    "$(own_lines "nodisplay_$name")"
  line=$(grep '^pastorion: ' "$work/nodisplay_$name.err" || true)
  check "it names the display ($name)" "yes" "$([[ $line == *"$expected"* ]] && echo yes || echo "no: $line")"
done

# --- A terminal that cannot place its cursor gets the text as a pipe does:
# the frame's top edge is the first thing on the terminal (its history, as
# the text runs on past one screen), not on row 2.
mkdir -p "$work/terminfo"
printf 'glass|a terminal that cannot place its cursor,\n\tam, cols#80, lines#25, bel=^G, cr=\\r, cud1=\\n, ind=\\n,\n' \
  >"$work/glass.src"
tic -o "$work/terminfo" "$work/glass.src"
for case in "dumb|export TERM=dumb" "unset|unset TERM" "empty|export TERM=" \
            "glass|export TERM=glass TERMINFO='$work/terminfo'"; do
  IFS='|' read -r name setup <<<"$case"
  start_run "plain_$name" "" "$setup"
  check "TERM $name: the run ends with 0" "0" "$(exit_code "plain_$name")"
  first_row=$(tmux -S "$work/tmux.sock" capture-pane -p -S - -t "plain_$name" | head -1)
  check "TERM $name: the text as written, from the first row" "╔══" "${first_row:0:3}"
  check "TERM $name: no escape sequence reaches the terminal" "0" \
    "$(tmux -S "$work/tmux.sock" capture-pane -p -e -t "plain_$name" | grep -c $'\x1b' || true)"
done

end_checks "standard stream"
