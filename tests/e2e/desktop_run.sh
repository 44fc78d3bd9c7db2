#!/usr/bin/env bash
# End to end: the real program on a virtual X display, clicked by xdotool,
# its sound going to SDL's disk driver, its printer a private cupsd, and its
# text screens in a terminal of its own (tmux). Runs: from the first screen to
# "Quit"; without a display; ended by signals and a crash. Everything lives in
# one temporary folder and is taken down on the way out.
#
#   tests/e2e/desktop_run.sh build/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
# The terminal shows code page 437 as UTF-8; the checks count characters.
export LC_ALL=C.UTF-8

program=$(realpath "$1")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
for tool in xwininfo tmux /usr/sbin/cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  # Subshells (process substitutions) run the EXIT trap too; only the script
  # itself takes things down.
  [ "$BASHPID" == "$$" ] || return 0
  tmux -S "$work/tmux.sock" kill-server 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/virtual_display.sh"
start_display "$work"

failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}

# --- The printer: a cupsd of our own on a socket in the folder; its one
# queue writes what it gets into a file, through a filter that passes the
# bytes on unchanged.
cups="$work/cups"
mkdir -p "$cups"/{spool,tmp,cache,state,log}
cat >"$cups/cupsd.conf" <<CONF
Listen $cups/cups.sock
LogLevel warn
WebInterface No
Browsing Off
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$cups/cups-files.conf" <<CONF
ServerRoot $cups
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
FileDevice Yes
CONF
cat >"$cups/pass.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASS.PPD"
*Manufacturer: "Test"
*Product: "(Pass)"
*ModelName: "Pass"
*ShortNickName: "Pass"
*NickName: "Pass"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*cupsFilter: "text/plain 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
PPD
export CUPS_SERVER="$cups/cups.sock" CUPS_SERVERROOT="$cups" HOME="$work"
unset PRINTER LPDEST
/usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" 2>"$work/cupsd.log" &
pids+=($!)
until_true 10 test -S "$cups/cups.sock"
lpadmin -p desk -E -v "file://$work/printed" -P "$cups/pass.ppd" 2>/dev/null
lpadmin -d desk

# --- A run: the program in an 80 x 25 terminal; its exit code lands in a file.
# SDL and the GL drivers keep some allocations until the process ends, which
# the leak checker of a sanitized build would count as the program's own.
start_run() {  # start_run NAME [DISPLAY]
  cat >"$work/$1.sh" <<RUN
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='$work/$1.raw' ASAN_OPTIONS=detect_leaks=0
export CUPS_SERVER='$CUPS_SERVER' CUPS_SERVERROOT='$CUPS_SERVERROOT' HOME='$HOME'
unset SDL_VIDEODRIVER WAYLAND_DISPLAY DISPLAY
${2:+export DISPLAY=$2}
# In the foreground, as from a shell: Ctrl+C reaches it. This script outlives
# a Ctrl+C to tell what became of it.
trap : INT
bash -c 'echo \$\$ >"$work/$1.pid"; exec "$program" 2>"$work/$1.err"'
code=\$?
stty -a | tr ' ;' '\n\n' | grep -x -e echo -e -echo >'$work/$1.echo'
echo \$code >'$work/$1.exit'
sleep 600
RUN
  tmux -S "$work/tmux.sock" new-session -d -s "$1" -x 80 -y 25 "bash '$work/$1.sh'"
}
terminal_row() {  # terminal_row NAME ROW [LENGTH]: the row's first LENGTH characters
  local row
  row=$(tmux -S "$work/tmux.sock" capture-pane -p -t "$1" | sed -n "$2p")
  echo "${row:0:${3:-80}}"
}
exit_code() {  # exit_code NAME: waits for the run to end
  until_true 60 test -s "$work/$1.exit" && cat "$work/$1.exit"
}

# --- From the first screen to "Quit".
start_run quit "$display"
export DISPLAY="$display"
read -r x0 y0 width height < <(window_geometry) || true
check "the window is the page at a whole scale" "640 480" "$width $height"
# Page positions as the golden picture of the greeting has them.
panel_shown() { [ "$(pixel $((x0 + 100)) $((y0 + 300)))" == "150 117 117" ]; }
until_true 10 panel_shown || true
check "the panel's face" "150 117 117" "$(pixel $((x0 + 100)) $((y0 + 300)))"
check "the page around the panel" "0 0 0" "$(pixel $((x0 + 10)) $((y0 + 10)))"
check "the raised top edge of Quit" "255 255 255" "$(pixel $((x0 + 520)) $((y0 + 385)))"
# The greeting places the pointer at (310, 275): the real one goes there too.
check "the real pointer where the program placed it" "$((x0 + 310)) $((y0 + 275))" \
  "$(xdotool getmouselocation | awk '{sub("x:", "", $1); sub("y:", "", $2); print $1, $2}')"
check "the program's own arrow drawn there" "0 0 0 255 255 255" \
  "$(pixel $((x0 + 310)) $((y0 + 275))) $(pixel $((x0 + 311)) $((y0 + 278)))"

# A press held for 50 ms, as a hand would.
xdotool mousemove $((x0 + 540)) $((y0 + 405))
sleep 0.1
xdotool mousedown 1
quit_pressed() { [ "$(pixel $((x0 + 520)) $((y0 + 385)))" == "85 85 85" ]; }
until_true 2 quit_pressed && pressed="pressed" || pressed="not pressed"
sleep 0.05
xdotool mouseup 1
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

# --- A signal or a crash ends the run in the middle of a screen: the terminal
# gets its settings, its attributes and its cursor back all the same.
tmux_format() {  # tmux_format NAME FORMAT
  tmux -S "$work/tmux.sock" display-message -p -t "$1" "$2"
}
for signal in TERM INT SEGV; do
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

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed; what the runs wrote on standard error:"
  for err in "$work"/*.err; do echo "== $err"; cat "$err"; done
  exit 1
fi
echo "all end-to-end checks passed"
