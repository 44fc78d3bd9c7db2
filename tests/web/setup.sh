#!/usr/bin/env bash
# Readies the browser tests: builds the page (the web preset, into build/web),
# installs what serving it to the network is checked with, and installs
# puppeteer-core from the lock file when it is missing or stale. Fails, with
# the reason, when the tool chain is not there.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/build_jobs.sh
scripts/deps.sh qrencode zbar-tools iproute2 curl
[ -f build/web/CMakeCache.txt ] || cmake --preset web >/dev/null
cmake --build --preset web -j"$build_jobs"
cd tests/web
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
