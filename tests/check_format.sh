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
unformatted=()
while IFS= read -r file; do
  "$format" --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "not formatted as .clang-format asks (clang-format -i mends them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "every C++ file is formatted"
