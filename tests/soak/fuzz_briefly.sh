#!/usr/bin/env bash
# A short fuzz of whole runs for the test command: the fuzz target for the
# given seconds over a scratch copy of the corpus, which is taken down after.
#
#   tests/soak/fuzz_briefly.sh build/fuzz/soak_fuzz SECONDS
#
# Fails when the fuzz target has not been built: a test run that did not fuzz
# is not a whole pass. The quick loop leaves this test out by its label.
set -euo pipefail
fuzzer=$1
seconds=$2
[ -x "$fuzzer" ] || {
  echo "FAIL: no fuzz target at $fuzzer: build it with 'cmake --preset fuzz &&" \
    "cmake --build --preset fuzz --target soak_fuzz' (scripts/test does; it needs clang 16)," \
    "or leave this test out with 'ctest -LE fuzz'"
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$(dirname "$0")/corpus" 2>"$work/log" || {
  cat "$work/log"
  for crash in "$work"/crash-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] && echo "input that failed, in hex: $(od -An -tx1 -v "$crash" | tr -d ' \n')"
  done
  exit 1
}
grep -E "^(#[0-9]+.*DONE|stat::)" "$work/log"
