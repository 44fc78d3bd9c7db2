#!/usr/bin/env bash
# A short fuzz of whole runs for the test command: the fuzz target for the
# given seconds over a scratch copy of the corpus, which is taken down after.
#
#   tests/soak/fuzz_briefly.sh build/fuzz/soak_fuzz SECONDS
#
# Exits 77 (skipped) when the fuzz target has not been built.
set -euo pipefail
fuzzer=$1
seconds=$2
[ -x "$fuzzer" ] || { echo "SKIP: no fuzz target at $fuzzer (scripts/test builds it with clang 16)"; exit 77; }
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
