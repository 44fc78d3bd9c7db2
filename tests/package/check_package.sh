#!/usr/bin/env bash
# Checks the package a user installs as Debian's tools check it: lintian at
# its strictest, the AppStream metainfo, the desktop entry, and that nothing
# of a test build (the sanitizer runtimes) got in. A tool that is not
# installed is skipped; any complaint of one that is fails the check.
#
#   tests/package/check_package.sh build/release/pastorion_1.0.0_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dpkg-deb -x "$deb" "$work/root"

if command -v lintian >/dev/null; then
  echo "== lintian -EvIL +pedantic $(basename "$deb")"
  lintian -EvIL +pedantic --fail-on error,warning,info,pedantic "$deb" || fail "lintian"
else
  echo "SKIP: lintian is not installed"
fi

if command -v appstreamcli >/dev/null; then
  for metainfo in "$work"/root/usr/share/metainfo/*.metainfo.xml; do
    echo "== appstreamcli validate $(basename "$metainfo")"
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
  done
else
  echo "SKIP: appstreamcli is not installed"
fi

if command -v desktop-file-validate >/dev/null; then
  for entry in "$work"/root/usr/share/applications/*.desktop; do
    echo "== desktop-file-validate $(basename "$entry")"
    out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate"
    # It exits 0 on hints and warnings as well; the entry must raise none.
    [ -z "$out" ] || { echo "$out"; fail "desktop-file-validate: $out"; }
  done
else
  echo "SKIP: desktop-file-validate is not installed"
fi

echo "== the binary's libraries"
needed=$(readelf -d "$work/root/usr/bin/pastorion" | grep NEEDED || true)
echo "$needed"
if grep -E 'lib(a|ub|t|l)san' <<<"$needed"; then fail "a sanitizer runtime is linked in"; fi

if [ "$failures" -ne 0 ]; then
  echo "$failures package checks failed"
  exit 1
fi
echo "package checks passed"
