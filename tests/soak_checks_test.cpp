// The soak's checks: a sound whole run passes them, and each fault a run
// could show is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "case_names.h"
#include "soak/byte_source.h"
#include "soak/run_checks.h"
#include "soak/run_outcome.h"
#include "soak/run_plan.h"

namespace soak {
namespace {

using Kind = HandStep::Kind;

void Click(RunPlan& plan, int x, int y) {
  plan.steps.push_back({.kind = Kind::kMove, .x = x, .y = y});
  plan.steps.push_back({.kind = Kind::kPress});
  plan.steps.push_back({.kind = Kind::kWait, .ms = 50});
  plan.steps.push_back({.kind = Kind::kRelease});
}

// The greeting to the diagnosis, every statement "Very true", the first area
// printed, then "Quit".
RunPlan PrintingRun() {
  RunPlan plan;
  Click(plan, 190, 248);  // Fine!
  Click(plan, 252, 326);  // Brother
  Click(plan, 388, 385);  // Continue
  Click(plan, 316, 348);  // Continue
  for (int n = 1; n <= 100; ++n) Click(plan, 330, 180);
  Click(plan, 110, 160);  // the first area
  Click(plan, 260, 400);  // Print
  Click(plan, 276, 181);  // Print
  Click(plan, 546, 400);  // Quit
  return plan;
}

TEST(SoakChecksTest, AWholeRunThatPrintsIsSound) {
  const RunPlan plan = PrintingRun();
  const RunOutcome outcome = RunOnce(plan);
  ASSERT_EQ(outcome.exit_code, 0) << outcome.unended;
  ASSERT_EQ(outcome.jobs.size(), 1u);
  EXPECT_EQ(outcome.current_statement, 101);
  EXPECT_EQ(CheckRun(plan, outcome), std::vector<std::string>{});
}

TEST(SoakChecksTest, AnInjectedPrinterFailureEndsThePassAtThatLineAndNotTheRun) {
  RunPlan plan = PrintingRun();
  plan.config.printer_failure = script::PrinterFailure{.at_line = 5};
  const RunOutcome outcome = RunOnce(plan);
  EXPECT_EQ(outcome.exit_code, 0) << "\"Quit\" on the confirmation that says what failed";
  ASSERT_EQ(outcome.jobs.size(), 1u);
  EXPECT_EQ(outcome.jobs[0].lines.size(), 5u);
  EXPECT_EQ(CheckRun(plan, outcome), std::vector<std::string>{});
}

TEST(SoakChecksTest, AJobRefusedWhenFinishedIsAFailureOfThePass) {
  RunPlan plan = PrintingRun();
  plan.config.printer_refuses_jobs = pc::PrinterReply{pc::PrinterStatus::kWriteFault};
  const RunOutcome outcome = RunOnce(plan);
  EXPECT_EQ(outcome.exit_code, 0);
  ASSERT_EQ(outcome.jobs.size(), 1u);
  EXPECT_EQ(outcome.jobs[0].finish, pc::PrinterStatus::kWriteFault);
  EXPECT_EQ(CheckRun(plan, outcome), std::vector<std::string>{});
}

// Each case spoils one thing of a sound run's outcome; the checks must name it.
TEST(SoakChecksTest, EachFaultIsCaught) {
  const RunPlan plan = PrintingRun();
  const RunOutcome sound = RunOnce(plan);
  const struct {
    const char* fault;  // a word of the report expected
    std::function<void(RunOutcome&)> spoil;
  } kCases[] = {
      {"did not end", [](RunOutcome& o) { o.exit_code.reset(); }},
      {"not among the documented", [](RunOutcome& o) { o.exit_code = 3; }},
      {"console does not end with its report", [](RunOutcome& o) { o.exit_code = 160; }},
      {"exit step", [](RunOutcome& o) { o.exit_steps_left = true; }},
      {"16 palette colours", [](RunOutcome& o) { o.foreign_pixels = 1; }},
      {"speaker", [](RunOutcome& o) { o.speaker_on_at_end = true; }},
      {"not one whole line", [](RunOutcome& o) { o.jobs[0].lines[3].bytes += "x\r\n"; }},
      {"not a shortlisted area's advice page",
       [](RunOutcome& o) { std::swap(o.jobs[0].lines[1], o.jobs[0].lines[2]); }},
      {"not a shortlisted area's advice page", [](RunOutcome& o) { o.jobs[0].lines.pop_back(); }},
      {"not a shortlisted area's advice page", [](RunOutcome& o) { o.shortlist[0] = "Youth"; }},
      {"not made to fail",
       [](RunOutcome& o) { o.jobs[0].lines.back().status = pc::PrinterStatus::kOutOfPaper; }},
      {"after its failure",
       [](RunOutcome& o) { o.jobs[0].lines[4].status = pc::PrinterStatus::kNotReady; }},
      {"not made to refuse",
       [](RunOutcome& o) { o.jobs[0].finish = pc::PrinterStatus::kGeneralFailure; }},
      {"stood at statement", [](RunOutcome& o) { o.current_statement = 102; }},
      {"statement 7 scored", [](RunOutcome& o) { o.statement_scores[6] = 4; }},
      {"area 3 scored", [](RunOutcome& o) { ++o.area_scores[2]; }},
      {"serious count", [](RunOutcome& o) { o.serious_count = '7'; }},
      {"mood", [](RunOutcome& o) { o.mood = 3; }},
  };
  for (const auto& c : kCases) {
    RunOutcome spoilt = sound;
    c.spoil(spoilt);
    std::string report;
    for (const std::string& fault : CheckRun(plan, spoilt)) report += fault + "\n";
    EXPECT_NE(report.find(c.fault), std::string::npos)
        << "expected a fault naming \"" << c.fault << "\", got:\n"
        << report;
  }
}

TEST(SoakChecksTest, AnUnreportedPrinterFailureOrOneThatEndedTheRunIsCaught) {
  RunPlan plan = PrintingRun();
  plan.config.printer_failure = script::PrinterFailure{.at_line = 5};
  const RunOutcome failed = RunOnce(plan);
  RunOutcome unreported = failed;
  unreported.jobs[0].lines[4].status = pc::PrinterStatus::kOk;
  EXPECT_FALSE(CheckRun(plan, unreported).empty());
  RunOutcome ended = failed;
  ended.exit_code = 152;
  ended.transcript += "Runtime error 152 at 1234:0042.\n";
  EXPECT_FALSE(CheckRun(plan, ended).empty());
  // A printer that was never made to fail, yet the run claims it did.
  EXPECT_FALSE(CheckRun(PrintingRun(), failed).empty());
}

// The bytes a seed gave, replayed as a fuzz input, make the same run: what
// makes a saved soak run a seed of the fuzz corpus.
TEST(SoakChecksTest, TheBytesOfASeedReplayAsTheSameRun) {
  SeededBytes seeded(12345);
  const RunPlan from_seed = DecodeRun(seeded);
  DataBytes replay(seeded.given());
  const RunPlan from_bytes = DecodeRun(replay);
  EXPECT_EQ(DescribePlan(from_bytes), DescribePlan(from_seed));
  EXPECT_GT(from_seed.steps.size(), 1u);

  // Cut short, the bytes still make a plan that ends by closing the window.
  DataBytes cut(std::span(seeded.given()).first(seeded.given().size() / 2));
  const RunPlan shorter = DecodeRun(cut);
  ASSERT_FALSE(shorter.steps.empty());
  EXPECT_LT(shorter.steps.size(), from_seed.steps.size());
  EXPECT_EQ(shorter.steps.back().kind, Kind::kClose);
}

// The fuzz corpus's seeds do what their names say, so that a change of the
// decoder that leaves them shallow shows here.
TEST(SoakChecksTest, TheCorpusSeedsReachTheDiagnosisPrintAndFail) {
  const struct {
    const char* file;
    std::function<bool(const RunOutcome&)> reached;
  } kSeeds[] = {
      {"diagnosis_seed5", [](const RunOutcome& o) { return o.current_statement == 101; }},
      {"prints_seed38", [](const RunOutcome& o) { return !o.jobs.empty() && o.exit_code == 0; }},
      {"printer_fails_seed40",
       [](const RunOutcome& o) {
         return std::ranges::any_of(o.jobs, [](const PrintJob& job) {
           return job.finish != pc::PrinterStatus::kOk ||
                  std::ranges::any_of(job.lines, [](const PrinterLine& line) {
                    return line.status != pc::PrinterStatus::kOk;
                  });
         });
       }},
  };
  for (const auto& seed : kSeeds) {
    std::ifstream in(std::string(PASTORION_SOURCE_DIR) + "/tests/soak/corpus/" + seed.file,
                     std::ios::binary);
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    ASSERT_FALSE(data.empty()) << seed.file;
    DataBytes bytes(data);
    const RunPlan plan = DecodeRun(bytes);
    const RunOutcome outcome = RunOnce(plan);
    EXPECT_TRUE(seed.reached(outcome)) << seed.file;
    EXPECT_EQ(CheckRun(plan, outcome), std::vector<std::string>{}) << seed.file;
  }
}

}  // namespace
}  // namespace soak
