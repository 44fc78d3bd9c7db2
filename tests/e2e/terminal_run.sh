# Shell helpers for the end-to-end runs: checks that are counted, and runs of
# the real program in a terminal of their own (tmux). They use the variables
# work (the run's temporary folder) and program (the program to run), and the
# CUPS variables that private_cupsd.sh exports.

failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}

# end_checks WHAT: after the last check. When any failed, what the runs wrote
# on standard error and what the print server logged, and exit 1.
end_checks() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed; what the runs wrote on standard error:"
    for err in "$work"/*.err; do echo "== $err"; cat "$err"; done
    for log in "$work/cups/log/error_log" "$work/cups/log/access_log"; do
      if [ -s "$log" ]; then echo "== $log"; cat "$log"; fi
    done
    exit 1
  fi
  echo "all $1 checks passed"
}

# start_run: the program in an 80 x 25 terminal; its exit code lands in a file.
# SETUP is shell run just before the program (an export, say), REDIRECTIONS
# go on the program's own command line ("1>&-" closes its standard output).
# SDL and the GL drivers keep some allocations until the process ends, which
# the leak checker of a sanitized build would count as the program's own.
start_run() {  # start_run NAME [DISPLAY] [SETUP] [REDIRECTIONS]
  cat >"$work/$1.sh" <<RUN
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='$work/$1.raw' ASAN_OPTIONS=detect_leaks=0
export CUPS_SERVER='$CUPS_SERVER' CUPS_SERVERROOT='$CUPS_SERVERROOT' HOME='$HOME'
unset SDL_VIDEODRIVER WAYLAND_DISPLAY DISPLAY
${2:+export DISPLAY=$2}
${3:-}
# In the foreground, as from a shell: Ctrl+C reaches it. This script outlives
# a Ctrl+C to tell what became of it.
trap : INT
bash -c 'echo \$\$ >"$work/$1.pid"; exec "$program" 2>"$work/$1.err" ${4:-}'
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
