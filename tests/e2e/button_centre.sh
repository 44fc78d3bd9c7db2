# button_centre CAPTION X Y: the page position, as "x y", that the program's
# button with that caption, drawn at reference point (X, Y), is pointed at:
# the middle of its outer rectangle (x8 - 14 to x8 + 8n + 13 across, with x8
# the reference x down to the 8-pixel grid and n the caption's length, and
# Y - 12 to Y + 18 down), rounded down. It mirrors pastorion::ButtonChoice
# and pc::ChoiceCentre, which the C++ hosts, tests and tools use; the test
# button_centre_test.cpp holds the two equal.
button_centre() {
  local x8=$(($2 - $2 % 8))
  echo "$(((x8 - 14 + x8 + 8 * ${#1} + 13) / 2)) $(((${3} - 12 + ${3} + 18) / 2))"
}
