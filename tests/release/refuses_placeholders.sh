#!/usr/bin/env bash
# scripts/release refuses to make an official release while
# packaging/publisher.cmake holds any of the three placeholders, names each
# one it found, and makes no folder. Runs it in a scratch repository whose
# only commit holds the script and a publisher file.
#   tests/release/refuses_placeholders.sh
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# case name | maintainer | home page | id | placeholders it must name
cases=(
  "all three|The Pastorion developers <pastorion@example.org>|https://pastorion.example.org|org.example.pastorion|pastorion@example.org https://pastorion.example.org org.example.pastorion"
  "id left|A. Publisher <a@publisher.test>|https://publisher.test/pastorion|org.example.pastorion|org.example.pastorion"
  "address left|A. Publisher <pastorion@example.org>|https://publisher.test/pastorion|test.publisher.pastorion|pastorion@example.org"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name maintainer homepage app_id expected <<<"$entry"
  repo=$work/${name// /_}
  mkdir -p "$repo/scripts" "$repo/packaging"
  cp "$source_dir/scripts/release" "$source_dir/scripts/git_checkout.sh" "$repo/scripts/"
  printf 'set(PASTORION_MAINTAINER "%s")\nset(PASTORION_HOMEPAGE_URL "%s")\nset(PASTORION_APP_ID "%s")\n' \
    "$maintainer" "$homepage" "$app_id" >"$repo/packaging/publisher.cmake"
  git -C "$repo" init -q
  git -C "$repo" add -A
  git -C "$repo" -c user.name=test -c user.email=test@publisher.test commit -qm publisher
  if out=$("$repo/scripts/release" --out "$repo/dist" 2>&1); then
    fail "$name: the release was not refused"
    continue
  fi
  found=$(sed -n 's/^  //p' <<<"$out" | tr '\n' ' ' | sed 's/ $//')
  [ "$found" == "$expected" ] || fail "$name: named '$found', expected '$expected'"
  grep -q -- "--unofficial" <<<"$out" || fail "$name: the refusal does not mention --unofficial"
  [ ! -e "$repo/dist" ] || fail "$name: a release folder was made"
done

[ "$failures" -eq 0 ] || exit 1
echo "every placeholder refused"
