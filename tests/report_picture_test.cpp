// The text screens as a window without a terminal shows them look exactly as
// their golden pictures: a run-time error report, and the Spanish edition's
// monitor error, missing mouse, failed graphics start and closing notice in
// code page 850; build/snapshot_screens writes them anew.
#include <gtest/gtest.h>

#include <string>

// Found on the include path, so that the error raised in it has the same
// code location here as in the snapshot tool.
#include "dialogue_screens.h"
#include "report_screen.h"
#include "text_screens.h"

namespace {

TEST(ReportPicture, MatchesItsGoldenPicture) {
  const report_screen::Report report = report_screen::ShootReport();
  EXPECT_EQ(report.exit_code, 152);
  const std::string path = std::string(PASTORION_SOURCE_DIR) + "/tests/golden/" +
                           std::string(report_screen::kName) + ".png";
  const auto difference = script::CompareWithPng(report.picture, path);
  EXPECT_FALSE(difference.has_value()) << *difference;
}

TEST(TextScreenPictures, TheSpanishTextScreensMatchTheirGoldenPictures) {
  for (const text_screens::Screen& screen : text_screens::Screens(pc::Language::kSpanish)) {
    SCOPED_TRACE(screen.name);
    const std::string path = std::string(PASTORION_SOURCE_DIR) + "/tests/golden/" +
                             dialogue_screens::GoldenFolder(screen.language) +
                             std::string(screen.name) + ".png";
    const auto difference = script::CompareWithPng(text_screens::Shoot(screen), path);
    EXPECT_FALSE(difference.has_value()) << *difference;
  }
}

}  // namespace
