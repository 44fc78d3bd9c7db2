#!/usr/bin/env bash
# End to end under strace: the real program on a virtual X display, through
# the greeting to "Quit", with every file and network call of every thread
# traced. The program itself opens no file for writing, and connects to
# nothing but the display server, the sound server and the print server.
#
#   tests/e2e/trace_run.sh build/test/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"
command -v strace >/dev/null || { echo "FAIL: strace is not installed"; exit 1; }

# The traced run: start_run runs $program in its terminal, so that is a
# wrapper around the real one. The sound goes where a user's goes (not to
# the disk driver the other runs use, which writes a file).
real_program=$program
program="$work/strace_wrapper.sh"
cat >"$program" <<WRAP
#!/usr/bin/env bash
unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE
export XDG_RUNTIME_DIR='$work/runtime'
exec strace -f -qq -s 256 -e trace=file,network -o '$work/trace' '$real_program'
WRAP
chmod +x "$program"
mkdir -m 0700 "$work/runtime"

start_window_run traced
until_true 20 panel_shown || true
click_at $((x0 + 540)) $((y0 + 405))
check "the run ends with 0" "0" "$(exit_code traced)"

# What a library of the desktop keeps for itself, by its own choice and in
# the user's folders (under $HOME or the home the user database gives): Mesa's
# GL shader cache and the sound server's runtime folder (PulseAudio's cookie
# and socket folder).
user_home=$(getent passwd "$(id -u)" | cut -d: -f6)
homes="($HOME|$user_home)"
third_party_writes="^($homes/\.cache/mesa_shader_cache(_db)?(/|$)|$homes/\.config/pulse(/|$)|$work/runtime/pulse(/|$))"

# File calls that can create or change a file: an open for writing, and the
# calls that make, rename, link or remove a name. Devices and the process's
# own /proc and /dev/shm entries are no files of the program's.
written=$(grep -E '(open|openat|openat2|creat)\(' "$work/trace" |
  grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|creat\(' |
  grep -vE ' = -1 ' | grep -oE '"[^"]*"' | head -c 100000 | tr -d '"' | sort -u |
  grep -vE '^/dev/|^/proc/' | grep -vE "$third_party_writes" || true)
changed=$(grep -E '^[0-9]+ +(mkdir|mkdirat|rename|renameat2?|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|truncate|chmod|fchmodat|chown|fchownat|utimensat)\(' "$work/trace" |
  grep -vE ' = -1 ' | grep -oE '"[^"]*"' | tr -d '"' | sort -u |
  grep -vE '^/dev/shm/' | grep -vE "$third_party_writes" || true)
check "no file opened for writing" "" "$written"
check "no file made, renamed or removed" "" "$changed"

# Every connect: a local socket by its path (an abstract one starts with @),
# or an address. Allowed: the X server, the sound server (PulseAudio or
# PipeWire; none runs here, so the attempt fails and the sound library falls
# back to ALSA, which has no card), the print server of the CUPS variables,
# and the C library's name-service cache daemon, which the libraries' look-up
# of the user's home (getpwuid) asks first when it runs.
x_number=${display#:}
allowed_peers="^(@?/tmp/\.X11-unix/X$x_number|$work/runtime/(pulse/native|pipewire-0)|/run/user/[0-9]+/(pulse/native|pipewire-0)|/var/run/pulse/native|$CUPS_SERVER|/var/run/nscd/socket)$"
peers=$(grep -E 'connect\(' "$work/trace" |
  sed -nE 's/.*sun_path=(@?)"([^"]*)".*/\1\2/p; s/.*inet_addr\("([^"]*)"\).*/\1/p; s/.*inet_pton\([^,]*, *"([^"]*)".*/\1/p' |
  sort -u)
check "the display server among the peers" "yes" \
  "$(grep -qE "^@?/tmp/\.X11-unix/X$x_number$" <<<"$peers" && echo yes || echo no)"
check "no peer but the display, sound and print servers" "" \
  "$(grep -vE "$allowed_peers" <<<"$peers" || true)"
check "no connection by address" "" \
  "$(grep -E 'connect\(.*sa_family=AF_INET' "$work/trace" || true)"

if [ "$failures" -ne 0 ]; then
  echo "the trace's file writes and connections:"
  grep -E 'O_WRONLY|O_RDWR|O_CREAT|connect\(|mkdir|rename|unlink' "$work/trace" | grep -v ' = -1 ' | head -100
fi
end_checks "trace"
