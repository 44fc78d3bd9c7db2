// Where a button is pointed at: the centre of the place the screen
// description gives it, and the end-to-end scripts' shell helper, which has to
// say the same without the C++.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "case_names.h"
#include "pc/screen_description.h"
#include "ui/push_button.h"

namespace pastorion {
namespace {

struct CentreCase {
  const char* caption;
  std::int16_t x;
  std::int16_t y;
  pc::PagePoint centre;
};

void PrintTo(const CentreCase& c, std::ostream* out) { *out << c.caption; }
std::string CaseName(const CentreCase& c) { return case_names::FromWords(c.caption); }

// The rectangle runs from x8 - 14 to x8 + 8n + 13 across and y - 12 to
// y + 18 down; an even width has no middle pixel, and the one left of it is
// taken.
class ButtonCentre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(ButtonCentre, IsTheMiddleOfItsRectangleRoundedDown) {
  const CentreCase& c = GetParam();
  EXPECT_EQ(pc::ChoiceCentre(ButtonChoice({c.caption, c.x, c.y})), c.centre);
}

// The helper run by bash, as the end-to-end scripts source it.
std::string ShellCentre(const CentreCase& c) {
  const std::string command = "bash -c 'source \"$0\" && button_centre \"$1\" \"$2\" \"$3\"' '" +
                              std::string(PASTORION_SOURCE_DIR) + "/tests/e2e/button_centre.sh' '" +
                              c.caption + "' " + std::to_string(c.x) + " " + std::to_string(c.y);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot start bash";
  std::string written;
  char buffer[256];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    written.append(buffer, got);
  }
  EXPECT_EQ(pclose(pipe), 0) << command;
  return written;
}

TEST_P(ButtonCentre, IsTheSameFromTheEndToEndScriptsHelper) {
  const CentreCase& c = GetParam();
  EXPECT_EQ(ShellCentre(c), std::to_string(c.centre.x) + " " + std::to_string(c.centre.y) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonCentre,
                         ::testing::Values(CentreCase{"Quit", 530, 397, {543, 400}},
                                           CentreCase{"Very true", 294, 177, {323, 180}},
                                           CentreCase{"Fine!", 170, 245, {187, 248}},
                                           CentreCase{"Brother", 224, 323, {251, 326}},
                                           CentreCase{"Not true at all", 270, 297, {323, 300}}),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace pastorion
