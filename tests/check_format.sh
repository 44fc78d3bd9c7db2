#!/usr/bin/env bash
# The C++ sources as .clang-format lays them out, with the clang-format of
# Debian 12 (version 14): another version lays some lines out differently, so
# it is refused rather than trusted. Fails naming every file that differs;
# `clang-format -i FILE` mends one.
#
#   tests/check_format.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
format=${CLANG_FORMAT:-clang-format}
version=$("$format" --version | sed -n 's/.*version \([0-9][0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "clang-format 14 is needed (Debian 12's clang-format package); $format is version ${version:-unknown}" >&2
  exit 1
fi
# One run over every file; each line it would change is a warning naming
# its file.
unformatted=$(git ls-files -z '*.cpp' '*.h' | xargs -0 "$format" --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
  echo "not formatted as .clang-format asks (clang-format -i mends them):"
  sed 's/^/  /' <<<"$unformatted"
  exit 1
fi
echo "every C++ file is formatted"
