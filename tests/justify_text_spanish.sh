#!/usr/bin/env bash
# The writers' justifier lays Spanish out by Spanish syllables (python3-pyphen
# with hyphen-es): a paragraph of the Spanish Recruitment page comes out as
# the page stores it, "res-ponde" where English patterns would give
# "re-sponde".
#
#   tests/justify_text_spanish.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
laid_out=$(tools/justify_text.py --rows 6 --language es <tests/fixtures/justify_spanish.txt)
diff <(printf '%s\n' "$laid_out") tests/fixtures/justify_spanish_rows.txt
