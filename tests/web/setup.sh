#!/usr/bin/env bash
# Readies the browser tests: builds the page into build/site (scripts/web)
# and installs puppeteer-core from the lock file when it is missing or stale.
# Fails, with the reason, when the tool chain is not there.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web
cd tests/web
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
