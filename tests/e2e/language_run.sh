#!/usr/bin/env bash
# End to end: the real program chooses its edition by GNU's variables, with
# --language over them. Under LANG=es_ES.UTF-8, with LC_ALL unset (this
# machine has no such locale: the variables decide, not setlocale), the
# greeting is Spanish and the closing notice in the terminal too; with
# --language=en under the same LANG both are English.
#
#   tests/e2e/language_run.sh build/test/pastorion
#
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -euo pipefail
source "$(dirname "$0")/end_to_end_setup.sh" "$1"

# Row 5's greeting lights a pixel where the other edition's leaves the panel
# face, as the golden pictures of the greeting have them: (87, 129) in
# "¡Buenos días!", (105, 129) in "Good morning!".
greeting_lit() {  # greeting_lit SPANISH_PIXEL ENGLISH_PIXEL: "R G B R G B"
  echo "$(pixel $((x0 + 87)) $((y0 + 129))) $(pixel $((x0 + 105)) $((y0 + 129)))"
}
spanish_lit="255 255 255 150 117 117"
english_lit="150 117 117 255 255 255"

for case in "spanish||$spanish_lit|¡Que Dios bendiga su vida y su ministerio!" \
            "english|--language=en|$english_lit|God bless you and your ministry!"; do
  IFS='|' read -r name option lit blessing <<<"$case"
  until_true 10 no_program_window || true
  start_run "$name" "$display" "unset LC_ALL LANGUAGE LC_MESSAGES; export LANG=es_ES.UTF-8" \
    "$option"
  export DISPLAY="$display"
  read -r x0 y0 width height < <(window_geometry) || true
  check "the window is the page at a whole scale ($name)" "640 480" "${width:-} ${height:-}"
  # The greeting is all drawn once it shows its arrow where it placed it.
  until_true 10 arrow_at $((x0 + 310)) $((y0 + 275)) || true
  check "the greeting's edition ($name)" "$lit" "$(greeting_lit)"
  click_at $((x0 + 540)) $((y0 + 405))
  check "the run ends with 0 ($name)" "0" "$(exit_code "$name")"
  notice=$(terminal_row "$name" 25)
  check "the closing notice from column 13 ($name)" "            Pastorion (c) " "${notice:0:26}"
  check "the closing notice's blessing ($name)" "$blessing" \
    "$(grep -o -- "$blessing" <<<"$notice" || true)"
done

end_checks "language"
