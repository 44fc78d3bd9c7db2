// Every advice page, and the gendered ones in both forms, looks exactly as its
// golden picture; build/snapshot_screens writes them anew.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../tools/diagnosis_screens.h"
#include "host/script/png_image.h"

namespace diagnosis_screens {

// A failing case names its picture rather than dumping the scene's bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

}  // namespace diagnosis_screens

namespace {

using diagnosis_screens::Screen;

class AdvicePicturesTest : public ::testing::TestWithParam<Screen> {};

TEST_P(AdvicePicturesTest, MatchesItsGoldenPicture) {
  const Screen& screen = GetParam();
  const std::string path =
      std::string(PASTORION_SOURCE_DIR) + "/tests/golden/" + std::string(screen.name) + ".png";
  const auto difference = script::CompareWithPng(diagnosis_screens::ShootPanelScreen(screen), path);
  EXPECT_FALSE(difference.has_value()) << *difference;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, AdvicePicturesTest,
                         ::testing::ValuesIn(diagnosis_screens::AdviceScreens()),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
