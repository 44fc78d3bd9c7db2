#!/usr/bin/env bash
# The desktop program as a user meets it, measured on a virtual display:
# start-up to the first frame, a click to its pressed button on the screen,
# the CPU a screen uses while it waits for a click, and the peak memory.
# Measure a release build:
#
#   cmake --preset release && cmake --build --preset release
#   bench/desktop_run.sh build/release/pastorion [RUNS]
set -euo pipefail

program=$(realpath "$1")
runs=${2:-5}
work=$(mktemp -d)
pids=()
cleanup() {
  # Subshells (process substitutions) run the EXIT trap too; only the script
  # itself takes things down.
  [ "$BASHPID" == "$$" ] || return 0
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../tests/e2e/virtual_display.sh"
start_display "$work"
export DISPLAY="$display" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

now_us() { echo $(($(date +%s%N) / 1000)); }
# Nanoseconds on a CPU so far, over all the process's threads: the clock
# ticks of /proc/PID/stat are 10 ms each, too coarse for a tenth of a per cent.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {print sum}'; }

# CPU of one core used over SECONDS, in per cent.
cpu_share() {  # cpu_share PID SECONDS
  local before after
  before=$(cpu_ns "$1")
  sleep "$2"
  after=$(cpu_ns "$1")
  awk -v t=$((after - before)) -v s="$2" 'BEGIN {printf "%.2f", 100 * t / (s * 1e9)}'
}

# What xdotool itself takes to start and send, so that it can be told apart
# from the program's answer.
xdotool_us=()
startup_us=()
click_us=()
for run in $(seq "$runs"); do
  started=$(now_us)
  "$program" >/dev/null 2>"$work/run.err" &
  pid=$!
  # With no window manager the window opens in the middle of the screen:
  # watching its pixels asks the server nothing. The panel's face, as the
  # greeting's golden picture has it.
  x0=$(((1024 - 640) / 2))
  y0=$(((768 - 480) / 2))
  while [ "$(pixel $((x0 + 100)) $((y0 + 300)))" != "150 117 117" ]; do :; done
  startup_us+=($(($(now_us) - started)))
  read -r window_x window_y _ _ < <(window_geometry)
  [ "$window_x $window_y" == "$x0 $y0" ] || { echo "the window is not where expected"; exit 1; }

  if [ "$run" -eq 1 ]; then
    # The audio device stays open 2 s after the last sound or touch of the
    # controls: the first 1.5 s of those, then 10 s once it has closed.
    idle_open=$(cpu_share "$pid" 1.5)
    sleep 1
    idle_closed=$(cpu_share "$pid" 10)
    peak_kib=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  fi

  xdotool mousemove $((x0 + 540)) $((y0 + 405))
  sleep 0.2
  sent=$(now_us)
  xdotool getmouselocation >/dev/null
  xdotool_us+=($(($(now_us) - sent)))
  pressed=$(now_us)
  xdotool mousedown 1
  while [ "$(pixel $((x0 + 520)) $((y0 + 385)))" != "85 85 85" ]; do :; done
  click_us+=($(($(now_us) - pressed)))
  sleep 0.05
  xdotool mouseup 1
  wait "$pid"
done

summary() {  # summary VALUES...: median, least and most, in ms
  printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {
    printf "median %.1f ms (%.1f to %.1f ms)", v[int((NR + 1) / 2)] / 1000, v[1] / 1000, v[NR] / 1000}'
}

echo "runs: $runs"
echo "start-up to the first frame: $(summary "${startup_us[@]}")"
echo "press to the pressed button on the screen: $(summary "${click_us[@]}")"
echo "  of which xdotool starting and sending: $(summary "${xdotool_us[@]}")"
echo "waiting for a click, audio device open (its first 1.5 s): ${idle_open}% of one core"
echo "waiting for a click, after 2 s of silence: ${idle_closed}% of one core"
echo "peak memory (VmHWM): $((peak_kib / 1024)) MiB"
