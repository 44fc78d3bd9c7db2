// Every advice page of each edition, and the gendered ones in both forms,
// looks exactly as its golden picture; build/snapshot_screens writes them
// anew.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../tools/diagnosis_screens.h"
#include "../tools/dialogue_screens.h"
#include "host/script/png_image.h"

namespace diagnosis_screens {

// A failing case names its picture rather than dumping the scene's bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << dialogue_screens::GoldenFolder(screen.language) << screen.name;
}

}  // namespace diagnosis_screens

namespace {

using diagnosis_screens::Screen;

std::vector<Screen> BothEditions() {
  std::vector<Screen> screens = diagnosis_screens::AdviceScreens(pc::Language::kEnglish);
  const std::vector<Screen>& spanish = diagnosis_screens::AdviceScreens(pc::Language::kSpanish);
  screens.insert(screens.end(), spanish.begin(), spanish.end());
  return screens;
}

class AdvicePicturesTest : public ::testing::TestWithParam<Screen> {};

TEST_P(AdvicePicturesTest, MatchesItsGoldenPicture) {
  const Screen& screen = GetParam();
  const std::string path = std::string(PASTORION_SOURCE_DIR) + "/tests/golden/" +
                           dialogue_screens::GoldenFolder(screen.language) +
                           std::string(screen.name) + ".png";
  const auto difference = script::CompareWithPng(diagnosis_screens::ShootPanelScreen(screen), path);
  EXPECT_FALSE(difference.has_value()) << *difference;
}

// The English advice pages by their pictures' names, the Spanish ones after
// "es_".
INSTANTIATE_TEST_SUITE_P(EveryPage, AdvicePicturesTest, ::testing::ValuesIn(BothEditions()),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           const bool spanish = info.param.language == pc::Language::kSpanish;
                           return (spanish ? "es_" : "") + std::string(info.param.name);
                         });

}  // namespace
