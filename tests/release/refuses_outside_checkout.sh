#!/usr/bin/env bash
# scripts/release run in a tree that is no git checkout (an unpacked source
# tarball), also one lying inside another checkout, says that a release is
# made from a git checkout, without git's own complaints, ends with 1 and
# makes no folder.
#   tests/release/refuses_outside_checkout.sh
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# case name | the tree, under the scratch folder | the git checkout around it
cases=(
  "no checkout|tree|"
  "inside another checkout|outer/tree|outer"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name tree outer <<<"$entry"
  base=$work/${name// /_}
  mkdir -p "$base/$tree/scripts" "$base/$tree/packaging"
  cp "$source_dir/scripts/release" "$source_dir/scripts/git_checkout.sh" "$base/$tree/scripts/"
  cp "$source_dir/packaging/publisher.cmake" "$base/$tree/packaging/"
  if [ -n "$outer" ]; then
    git -C "$base/$outer" init -q
    git -C "$base/$outer" add -A
    git -C "$base/$outer" -c user.name=test -c user.email=test@publisher.test commit -qm outer
  fi
  status=0
  out=$("$base/$tree/scripts/release" --unofficial --out "$base/dist" 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "$name: ended with $status, expected 1"
  grep -q "a release is made from a git checkout" <<<"$out" || fail "$name: no word of a git checkout"
  if grep "fatal:" <<<"$out"; then fail "$name: git complained"; fi
  [ ! -e "$base/dist" ] || fail "$name: a release folder was made"
done

[ "$failures" -eq 0 ] || { echo "(what it said: $out)"; exit 1; }
echo "no release outside a git checkout"
