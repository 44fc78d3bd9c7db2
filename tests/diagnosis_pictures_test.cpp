// The questionnaire, the statements that follow the minister's sex in both
// forms, the diagnosis summaries and the print confirmation look exactly as
// their golden pictures in each edition; build/snapshot_screens writes them
// anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tools/diagnosis_screens.h"
#include "../tools/dialogue_screens.h"
#include "case_names.h"
#include "host/script/png_image.h"

namespace {

void ExpectGoldenPictures(const std::vector<diagnosis_screens::Screen>& screens) {
  for (const diagnosis_screens::Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    const std::string path = std::string(PASTORION_SOURCE_DIR) + "/tests/golden/" +
                             dialogue_screens::GoldenFolder(screen.language) +
                             std::string(screen.name) + ".png";
    const auto difference =
        script::CompareWithPng(diagnosis_screens::ShootPanelScreen(screen), path);
    EXPECT_FALSE(difference.has_value()) << *difference;
  }
}

class DiagnosisPicturesTest : public testing::TestWithParam<pc::Language> {};

TEST_P(DiagnosisPicturesTest, EveryScreenMatchesItsGoldenPicture) {
  ExpectGoldenPictures(diagnosis_screens::Screens(GetParam()));
}

TEST_P(DiagnosisPicturesTest, EveryStatementThatFollowsTheMinistersSexMatchesInBothForms) {
  ExpectGoldenPictures(diagnosis_screens::StatementScreens(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Editions, DiagnosisPicturesTest,
                         testing::Values(pc::Language::kEnglish, pc::Language::kSpanish),
                         case_names::ByCaseName());

}  // namespace
