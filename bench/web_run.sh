#!/usr/bin/env bash
# The browser build measured: the planned interview on the script host as
# WebAssembly under node against the same program built for this machine, in
# one run; then the page in headless chromium (first frame, gzip bytes,
# renderer CPU while a screen waits). Builds what it measures:
#
#   bench/web_run.sh [RUNS]
#
# A run takes about a millisecond natively: 200 of them make a round long
# enough that the WebAssembly is timed once compiled for speed, not while
# the browser engine is still warming to it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_jobs.sh
runs=${1:-200}
export NODE_PATH=/usr/share/nodejs
scripts/web >/dev/null
tests/web/setup.sh
[ -f build/web-bench/CMakeCache.txt ] || cmake --preset web -B build/web-bench -DPASTORION_WEB_BENCH=ON >/dev/null
cmake --build build/web-bench -j"$build_jobs" --target interview_run >/dev/null
[ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
cmake --build --preset bench -j"$build_jobs" --target interview_run >/dev/null

# Node 20 takes the generated loader's fetch for a browser's without this.
node_flags=()
node --no-experimental-fetch -e '' 2>/dev/null && node_flags=(--no-experimental-fetch)
ms_per_run() { sed -n 's/.*, \([0-9.]*\) ms per run/\1/p'; }
native=() wasm=()
for round in 1 2 3 4 5; do
  native+=("$(build/bench/interview_run "$runs" | ms_per_run)")
  wasm+=("$(node "${node_flags[@]}" build/web-bench/src/host/web/interview_run.js "$runs" | ms_per_run)")
done
best() { printf '%s\n' "$@" | sort -g | head -1; }
n=$(best "${native[@]}") w=$(best "${wasm[@]}")
echo "scripted whole interview, best of 5 x $runs runs: native ${n} ms, WebAssembly under node ${w} ms," \
  "$(awk -v n="$n" -v w="$w" 'BEGIN { r = w / n; printf "%.2fx (limit 2x, %s)", r, r <= 2 ? "within" : "OVER" }')"
node bench/web/page_bench.js build/site
