// The questionnaire, the diagnosis summaries and the print confirmation look
// exactly as their golden pictures; build/snapshot_screens writes them anew.
#include <gtest/gtest.h>

#include <string>

#include "../tools/diagnosis_screens.h"
#include "host/script/png_image.h"

namespace {

TEST(DiagnosisPicturesTest, EveryScreenMatchesItsGoldenPicture) {
  for (const diagnosis_screens::Screen& screen : diagnosis_screens::Screens()) {
    SCOPED_TRACE(screen.name);
    const std::string path =
        std::string(PASTORION_SOURCE_DIR) + "/tests/golden/" + std::string(screen.name) + ".png";
    const auto difference =
        script::CompareWithPng(diagnosis_screens::ShootPanelScreen(screen), path);
    EXPECT_FALSE(difference.has_value()) << *difference;
  }
}

}  // namespace
