#!/usr/bin/env bash
# Two builds of one commit, in different folders and at different times, give
# the same bytes. The first is what this checkout built (build/release,
# packaged, and the page), which the test run has just made; the second is a
# release made by scripts/release, in a folder of its own from git archive.
# Names every file that differs, and checks the release folder's contents
# and its SHA256SUMS.
#   tests/release/reproducible_release.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
site_dir=build/site
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "SKIP: changes not committed here, and a release is made of HEAD alone"
  exit 77
fi
debs=(build/release/pastorion_*.deb)
if [ ! -f "${debs[0]}" ] || [ ! -f "$site_dir/pastorion.wasm" ]; then
  echo "SKIP: build and package build/release and build the page first (scripts/test does)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scripts/release --unofficial --out "$work" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)
made=$work/pastorion-$version-unofficial
[ -d "$made" ] || { echo "FAIL: no folder $made"; exit 1; }

deb=pastorion_${version}_amd64.deb
expected_files="SHA256SUMS $deb pastorion-$version.tar.gz pastorion.html site/index.html site/pastorion.html site/pastorion.js site/pastorion.wasm"
files=$(cd "$made" && find . -type f -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
[ "$files" == "$(tr ' ' '\n' <<<"$expected_files" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')" ] ||
  fail "the release holds '$files', expected '$expected_files'"
(cd "$made" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the files"

# release file | the same file as this checkout built it
pairs=(
  "$deb|build/release/$deb"
  "site/pastorion.wasm|$site_dir/pastorion.wasm"
  "site/pastorion.js|$site_dir/pastorion.js"
  "site/index.html|$site_dir/index.html"
  "site/pastorion.html|$site_dir/pastorion.html"
  "pastorion.html|$site_dir/pastorion.html"
)
for pair in "${pairs[@]}"; do
  released=${pair%%|*}
  built=${pair#*|}
  if ! cmp -s "$made/$released" "$built"; then
    fail "$released differs from $built: $(sha256sum <"$made/$released" | cut -c1-16)... against $(sha256sum <"$built" | cut -c1-16)..."
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "(diffoscope shows where two files differ; both builds must be of HEAD)"
  exit 1
fi
echo "the release made again from HEAD is the same, file for file"
