# Shell helpers for driving the real program on a virtual X display: sourced
# by the end-to-end test and the desktop benchmark.

until_true() {  # until_true SECONDS COMMAND...: retries the command until it succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# The server has said it is ready, or it has given up (its number was taken).
display_settled() {  # display_settled FOLDER PID
  [ -s "$1/display" ] || ! kill -0 "$2" 2>/dev/null
}

# start_display FOLDER: Xvfb on a free display number, keeping its screen as an
# XWD file in FOLDER, which pixel reads. Sets display, display_pid and screen,
# and adds the server to pids. The screen is 1024x768 unless display_size says otherwise.
start_display() {
  mkdir -p "$1/fb"
  local attempt number pid
  # A number of our own choosing: servers that start together and search
  # from 0 can take the same one.
  # -noreset: by default the server resets itself whenever its last client
  # goes (each xdotool call is one), and drops a connection that arrives
  # meanwhile; the program then finds no display and ends on its
  # monitor-error screen.
  for attempt in 1 2 3 4 5 6 7 8; do
    number=$((100 + RANDOM % 900))
    rm -f "$1/display"
    Xvfb ":$number" -displayfd 3 -noreset -screen 0 "${display_size:-1024x768}x24" -fbdir "$1/fb" -nolisten tcp \
      3>"$1/display" 2>"$1/xvfb.log" &
    pid=$!
    until_true 10 display_settled "$1" "$pid" || true
    if [ -s "$1/display" ] && kill -0 "$pid" 2>/dev/null; then
      pids+=("$pid")
      display=":$number"
      display_pid=$pid
      screen="$1/fb/Xvfb_screen0"
      return 0
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  echo "FAIL: no virtual display could be started"
  return 1
}

# hand COMMAND...: an xdotool command, given to one xdotool that reads them
# as they come (started at the first). The mouse goes by it, so that a
# release follows the press at once: a new xdotool may start late on a busy
# machine, and a press still held when the next screen waits is its click.
hand() {
  if [ -z "${hand_in:-}" ]; then
    exec {hand_in}> >(exec xdotool -)
    pids+=($!)
  fi
  echo "$*" >&"$hand_in"
}

# The program's own arrow at a screen position: a black tip over a white body.
arrow_at() { [ "$(pixel "$1" "$2") $(pixel $(($1 + 1)) $(($2 + 3)))" == "0 0 0 255 255 255" ]; }
arrow_gone() { ! arrow_at "$@"; }

# A click where the program waits for one, as a hand makes it: pressed once
# the program's arrow has come to the place, and held until the program has
# taken the press (it hides its arrow then). A press that comes and goes
# while the program is still busy is no click.
click_at() {  # click_at X Y
  hand mousemove "$1" "$2"
  until_true 10 arrow_at "$1" "$2" || true
  hand mousedown 1
  until_true 10 arrow_gone "$1" "$2" || true
  hand mouseup 1
}

pixel() {  # pixel X Y: "R G B" of the screen
  if [ -z "${screen_line_bytes:-}" ]; then
    local header colours
    read -r header < <(od -An -tu4 --endian=big -j0 -N4 "$screen")
    read -r screen_line_bytes < <(od -An -tu4 --endian=big -j48 -N4 "$screen")
    read -r colours < <(od -An -tu4 --endian=big -j76 -N4 "$screen")
    screen_pixels_at=$((header + colours * 12))
  fi
  local b g r
  read -r b g r < <(od -An -tu1 -j $((screen_pixels_at + $2 * screen_line_bytes + $1 * 4)) -N3 "$screen")
  echo "$r $g $b"
}

# no_program_window: the program's window is not (or no longer) on the screen.
no_program_window() { ! xdotool search --name '^Pastorion$' >/dev/null 2>&1; }

# window_geometry: "X Y WIDTH HEIGHT" of the program's window on the screen,
# once it is there.
window_geometry() {
  local window info deadline=$((SECONDS + 60))
  # xdotool's own --sync looks only twice a second. Every look is a new
  # client of the server, which can take only so many at once: not faster.
  # A window found may be the last run's, going away: then look again.
  while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(xdotool search --name '^Pastorion$' 2>/dev/null | head -1) || true
    if [ -n "$window" ] && info=$(xwininfo -id "$window" 2>/dev/null); then
      awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
           /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}' <<<"$info"
      return 0
    fi
    sleep 0.05
  done
}
