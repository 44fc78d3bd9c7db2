// One soak run on the script host and what it left behind, as the checks
// read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run_plan.h"

namespace soak {

struct PrinterLine {
  std::string bytes;
  pc::PrinterStatus status = pc::PrinterStatus::kOk;
};

// One print job: the lines the program wrote up to a flush or a failed line,
// and what the printer said when the job was finished (kOk: taken, or not
// finished because a line failed).
struct PrintJob {
  std::vector<PrinterLine> lines;
  pc::PrinterStatus finish = pc::PrinterStatus::kOk;
};

struct RunOutcome {
  // Nothing when the run did not end; `unended` then says why.
  std::optional<int> exit_code;
  std::string unended;
  std::string transcript;
  std::int64_t polls = 0;
  bool exit_steps_left = false;
  int foreign_pixels = 0;  // page pixels outside colours 0..15
  bool speaker_on_at_end = false;
  std::vector<PrintJob> jobs;
  // The program's own state at the end.
  int current_statement = 0;
  std::vector<int> statement_scores;  // statements 1..100
  std::vector<int> area_scores;       // areas 1..25
  char serious_count = '0';
  int mood = 0;
  std::string spouse_word;
  std::vector<std::string> shortlist;
};

RunOutcome RunOnce(const RunPlan& plan);

}  // namespace soak
