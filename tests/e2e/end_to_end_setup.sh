# The common start of an end-to-end script, sourced with the program to run:
#
#   source "$(dirname "$0")/end_to_end_setup.sh" build/test/pastorion
#
# Checks the tools (exits 77, skipped, without Xvfb or xdotool), makes the
# run's temporary folder (work) with a clean-up on the way out, and starts a
# virtual X display (display) and a private cupsd, with cupsd_settings in
# its configuration if the script set them. Sets program, work, pids.

# The terminal shows code page 437 as UTF-8; the checks count characters.
export LC_ALL=C.UTF-8

program=$(realpath "$1")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
for tool in xwininfo tmux /usr/sbin/cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  # Subshells (process substitutions) run the EXIT trap too; only the script
  # itself takes things down.
  [ "$BASHPID" == "$$" ] || return 0
  tmux -S "$work/tmux.sock" kill-server 2>/dev/null || true
  # A stopped server takes its TERM once it goes on.
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

end_to_end_dir=$(dirname "${BASH_SOURCE[0]}")
source "$end_to_end_dir/virtual_display.sh"
source "$end_to_end_dir/private_cupsd.sh"
source "$end_to_end_dir/terminal_run.sh"
source "$end_to_end_dir/button_centre.sh"
start_display "$work"
start_private_cupsd "$work" "${cupsd_settings:-}"

# start_window_run NAME [SETUP]: the program started under NAME on the
# virtual display (SETUP as for start_run) and its window found; sets x0, y0,
# width and height, and checks that the window is the page at a whole scale.
start_window_run() {
  start_run "$1" "$display" "${2:-}"
  export DISPLAY="$display"
  read -r x0 y0 width height < <(window_geometry) || true
  check "the window is the page at a whole scale" "640 480" "${width:-} ${height:-}"
}
# The greeting's panel face is on the screen, where its golden picture has it.
panel_shown() { [ "$(pixel $((x0 + 100)) $((y0 + 300)))" == "150 117 117" ]; }
pixel_row() {  # pixel_row X Y WIDTH: "R G B" of each screen pixel from (X, Y), one a line
  pixel 0 0 >/dev/null
  od -An -v -tu1 -w4 -j $((screen_pixels_at + $2 * screen_line_bytes + $1 * 4)) -N $(($3 * 4)) \
    "$screen" | awk '{print $3, $2, $1}'
}
# A run-time error report in the window, as a run without a terminal shows
# it: it follows the mouse check's line on row 1, light grey on black, in the
# text mode's 400 lines in the middle of the page's 480: the glyphs' second
# row lights pixels on line 42 and nowhere on line 38, above the text.
lit_on_line() {  # lit_on_line Y: how many light grey pixels the window's line Y has
  pixel_row $x0 $((y0 + $1)) 640 | grep -c '^170 170 170$' || true
}
report_shown() { [ "$(lit_on_line 42)" -gt 20 ] && [ "$(lit_on_line 38)" -eq 0 ]; }
