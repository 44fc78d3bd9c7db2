#!/usr/bin/env bash
# The C++ sources as .clang-format lays them out, with the clang-format of
# Debian 12 (version 14): another version lays some lines out differently, so
# it is refused rather than trusted. Fails naming every file that differs;
# `clang-format -i FILE` mends one.
#
#   tests/check_format.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
source scripts/git_checkout.sh
format=${CLANG_FORMAT:-clang-format}
version=$("$format" --version | sed -n 's/.*version \([0-9][0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "clang-format 14 is needed (Debian 12's clang-format package); $format is version ${version:-unknown}" >&2
  exit 1
fi
# The files git keeps; in a tree without git (an unpacked source tarball),
# every one but the build trees and the browser drivers npm installed.
sources() {
  if is_git_checkout; then
    git ls-files -z '*.cpp' '*.h'
  else
    find . \( -path './build*' -o -path ./dist -o -name node_modules \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'
  fi
}
# One run over every file; each line it would change is a warning naming
# its file.
unformatted=$(sources | xargs -0 "$format" --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
  echo "not formatted as .clang-format asks (clang-format -i mends them):"
  sed 's/^/  /' <<<"$unformatted"
  exit 1
fi
echo "every C++ file is formatted"
