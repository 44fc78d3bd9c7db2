// The planned whole interview that the browser tests give the page, on the
// script host: the printer receives exactly the bytes the browser tests
// expect of it (tests/web/fixtures/printout.txt, CR LF lines), so the page
// and the program are held to one written-down outcome.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "interview_plan.h"
#include "pc/machine.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PlannedInterviewTest, PrintsTheBytesTheBrowserTestsExpect) {
  const interview_plan::Plan& plan = interview_plan::WholeInterview();
  script::ScriptHost host;
  interview_plan::Give(plan, plan.clicks.size(), host.hand());
  pc::Machine machine(host);
  EXPECT_EQ(pastorion::RunProgram(machine), 0);
  EXPECT_EQ(host.printout(), ReadFile(PASTORION_SOURCE_DIR "/tests/web/fixtures/printout.txt"));
}

}  // namespace
