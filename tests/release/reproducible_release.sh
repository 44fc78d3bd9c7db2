#!/usr/bin/env bash
# Two builds of one commit, in different folders and at different times, give
# the same bytes. The first is what this checkout built (build/release,
# packaged, and the page in PASTORION_WEB_DIR, else build/site), which the
# test run has just made; the second is a release made by scripts/release,
# in a folder of its own from git archive, by a publisher whose own git
# settings and GZIP would change an archive's bytes, from another folder
# than the checkout's top, into a folder named from there. Its source
# tarball must be git archive's with git's own settings. Names every file
# that differs, and checks the release folder's contents and its SHA256SUMS.
#   tests/release/reproducible_release.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
site_dir=${PASTORION_WEB_DIR:-build/site}
source scripts/git_checkout.sh
if ! is_git_checkout; then
  echo "SKIP: a release is made from a git checkout, and this tree is none"
  exit 77
fi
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

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)

# The publisher's settings: tar entries by their own umask, text made CRLF
# (a shebang read as "bash\r"), attributes of their own, gzip --rsyncable.
printf '* text eol=crlf\n' >"$work/attributes"
printf '[tar]\n\tumask = user\n[core]\n\tautocrlf = true\n\tattributesFile = %s\n' \
  "$work/attributes" >"$work/publisher.gitconfig"
publisher=(env GIT_CONFIG_GLOBAL="$work/publisher.gitconfig" GZIP=--rsyncable)
# The source tarball of a release made with git's own settings and no GZIP.
plain_archive() {
  GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 git archive --format=tar \
    --prefix="pastorion-$version/" HEAD
}
plain_archive | env -u GZIP gzip -9n >"$work/plain.tar.gz"
# The publisher's git settings and their GZIP each change that tarball, or
# this test would show nothing.
"${publisher[@]}" git archive --format=tar --prefix="pastorion-$version/" HEAD | gzip -9n |
  cmp -s - "$work/plain.tar.gz" && fail "the publisher's git settings change no git archive here"
plain_archive | "${publisher[@]}" gzip -9n 2>/dev/null | cmp -s - "$work/plain.tar.gz" &&
  fail "GZIP=--rsyncable changes no gzip output here"

if ! (cd "$work" && "${publisher[@]}" "$top/scripts/release" --unofficial --out release \
  >/dev/null 2>"$work/err"); then
  cat "$work/err"
  echo "FAIL: scripts/release failed"
  exit 1
fi
made=$work/release/pastorion-$version-unofficial
[ -d "$made" ] || { echo "FAIL: no folder $made"; exit 1; }
# gzip warns whenever GZIP is set, even where its bytes come out the same.
if grep "GZIP environment variable" "$work/err"; then fail "gzip took the publisher's GZIP"; fi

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
  "pastorion-$version.tar.gz|$work/plain.tar.gz"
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
