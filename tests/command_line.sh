#!/usr/bin/env bash
# The program's command line, run for real: what each command line gives as
# exit code, on standard output and on standard error. None of them may start
# the program; without a display it would show its monitor-error screen and
# end with 0, which every refused line below tells apart.
#
#   tests/command_line.sh build/test/pastorion 1.0.0
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
failures=0

# Arguments (one string, split on spaces) | exit code | the first line of
# standard output | the first line of standard error. An empty stream is "".
cases=(
  "--help|0|Usage: $program [OPTION]...|"
  "--version|0|pastorion $version|"
  "--he|0|Usage: $program [OPTION]...|"
  "--help --bogus|0|Usage: $program [OPTION]...|"
  "--version extra|0|pastorion $version|"
  "--bogus|2||$program: unrecognized option '--bogus'"
  "--help=yes|2||$program: option '--help' doesn't allow an argument"
  "-h|2||$program: invalid option -- 'h'"
  "extra|2||$program: unexpected argument 'extra'"
  "-|2||$program: unexpected argument '-'"
  "-- --help|2||$program: unexpected argument '--help'"
  "--language=es --version|0|pastorion $version|"
  "--language en --help|0|Usage: $program [OPTION]...|"
  "--lang=en --version|0|pastorion $version|"
  "--language=fr|2||$program: invalid argument 'fr' for '--language'"
  "--language=ES|2||$program: invalid argument 'ES' for '--language'"
  "--language=es_ES|2||$program: invalid argument 'es_ES' for '--language'"
  "--language=|2||$program: invalid argument '' for '--language'"
  "--language|2||$program: option '--language' requires an argument"
  "--language=fr --help|2||$program: invalid argument 'fr' for '--language'"
)
for c in "${cases[@]}"; do
  IFS='|' read -r args code out err <<<"$c"
  # shellcheck disable=SC2086  # the arguments are split on purpose
  "$program" $args >"$work/out" 2>"$work/err" </dev/null
  got_code=$?
  got_out=$(head -n 1 "$work/out")
  got_err=$(head -n 1 "$work/err")
  if [ "$got_code|$got_out|$got_err" != "$code|$out|$err" ]; then
    echo "FAIL: pastorion $args"
    echo "  expected: $code|$out|$err"
    echo "  got:      $got_code|$got_out|$got_err"
    failures=$((failures + 1))
  fi
  # A refusal shows the usage after its message, and how to get help.
  if [ "$code" == 2 ] && ! grep -qx "Usage: $program \[OPTION\]\.\.\." "$work/err"; then
    echo "FAIL: pastorion $args: no usage on standard error"
    failures=$((failures + 1))
  fi
done

# --help names the option and what it takes.
"$program" --help >"$work/out" 2>&1
if ! grep -q -- "--language=LANG  show the program in LANG: en (English) or es (Spanish)" "$work/out"; then
  echo "FAIL: pastorion --help does not offer --language"
  failures=$((failures + 1))
fi

# An answer that cannot be written is an error, said on standard error.
"$program" --version >/dev/full 2>"$work/err"
got_code=$?
if [ "$got_code" != 1 ] || ! grep -q "write error" "$work/err"; then
  echo "FAIL: pastorion --version >/dev/full: exit $got_code, $(cat "$work/err")"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "all command lines answered as expected"
