// A run-time error report on the text screen, as a window without a terminal
// shows it, looks exactly as its golden picture; build/snapshot_screens
// writes it anew.
#include <gtest/gtest.h>

#include <string>

// Found on the include path, so that the error raised in it has the same
// code location here as in the snapshot tool.
#include "report_screen.h"

namespace {

TEST(ReportPicture, MatchesItsGoldenPicture) {
  const report_screen::Report report = report_screen::ShootReport();
  EXPECT_EQ(report.exit_code, 152);
  const std::string path = std::string(PASTORION_SOURCE_DIR) + "/tests/golden/" +
                           std::string(report_screen::kName) + ".png";
  const auto difference = script::CompareWithPng(report.picture, path);
  EXPECT_FALSE(difference.has_value()) << *difference;
}

}  // namespace
