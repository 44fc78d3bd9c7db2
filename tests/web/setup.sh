#!/usr/bin/env bash
# Readies the browser tests: builds the page into build/site (scripts/web),
# installs the other engines the tests drive (Firefox ESR; WebKit's driver
# and its MiniBrowser, under a virtual display), and installs puppeteer-core
# and selenium-webdriver from the lock file when they are missing or stale,
# and what serving the page to the network is checked with.
# Fails, with the reason, when the tool chain is not there.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web
scripts/deps.sh browsers lan
cd tests/web
if [ ! -d node_modules/puppeteer-core ] || [ ! -d node_modules/selenium-webdriver ] ||
   [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
