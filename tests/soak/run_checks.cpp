#include "run_checks.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

#include "advice/advice_catalogue.h"

namespace soak {
namespace {

using Faults = std::vector<std::string>;

constexpr int kStatements = 100;
constexpr int kAreas = 25;
constexpr int kConsoleWriteFault = 160;

// An advice page as the printer gets it: its rows with one empty line at the
// paragraph break, then two empty lines.
std::vector<std::string> PrintedPage(const pastorion::AdvicePage& page,
                                     const std::string& spouse_word) {
  std::vector<std::string> lines;
  for (int i = 0; i < pastorion::kAdviceRowsPerPage; ++i) {
    if (pastorion::AdviceRowNumber(page, i) == page.gap_row + 1) lines.emplace_back("\r\n");
    lines.push_back(pastorion::BuildAdviceRow(page.rows[i], spouse_word) + "\r\n");
  }
  lines.emplace_back("\r\n");
  lines.emplace_back("\r\n");
  return lines;
}

bool IsWholeLine(const std::string& bytes) {
  return bytes.size() >= 2 && bytes.ends_with("\r\n") &&
         bytes.find_first_of("\r\n") == bytes.size() - 2;
}

void CheckExitCode(const RunPlan& plan, const RunOutcome& outcome, Faults& faults) {
  const int code = *outcome.exit_code;
  if (std::ranges::find(kDocumentedExitCodes, code) == std::end(kDocumentedExitCodes)) {
    faults.push_back("exit code " + std::to_string(code) + " is not among the documented ones");
  }
  if (plan.config.console_broken && code != kConsoleWriteFault) {
    faults.push_back("the console refused every write, yet the run ended with " +
                     std::to_string(code));
  }
  if (code == kConsoleWriteFault && !plan.config.console_broken) {
    faults.push_back("the run ended with " + std::to_string(code) +
                     " though the console took every write");
  }
  if (code >= 100 && !plan.config.console_broken) {
    char report[32];
    std::snprintf(report, sizeof report, "Runtime error %03d at ", code);
    const std::size_t at = outcome.transcript.rfind(report);
    if (at == std::string::npos || !outcome.transcript.ends_with(".\n") ||
        outcome.transcript.size() - at != std::string(report).size() + 11) {
      faults.push_back("the run ended with " + std::to_string(code) +
                       " but the console does not end with its report");
    }
  }
  if (outcome.exit_steps_left) faults.push_back("an exit step was left installed");
}

// Every write is one whole line; a failed write ends its job, and a job the
// printer refused when it was finished was refused because it was made to;
// each job is a shortlisted area's advice page, whole, or cut off only by a
// failed write. A failure ends the print pass, never the run.
void CheckPrintout(const RunPlan& plan, const RunOutcome& outcome, Faults& faults) {
  int lines_tried = 0;
  bool line_failed = false;
  bool any_failure = false;
  for (std::size_t j = 0; j < outcome.jobs.size(); ++j) {
    const PrintJob& job = outcome.jobs[j];
    std::vector<std::string> written;
    bool job_failed = false;
    for (const PrinterLine& line : job.lines) {
      ++lines_tried;
      if (job_failed) {
        faults.push_back("line " + std::to_string(lines_tried) +
                         " went to the printer in a job after its failure");
        return;
      }
      if (!IsWholeLine(line.bytes)) {
        faults.push_back("printer line " + std::to_string(lines_tried) + " is not one whole line");
      }
      if (line.status != pc::PrinterStatus::kOk) {
        job_failed = line_failed = any_failure = true;
      } else {
        written.push_back(line.bytes);
      }
    }
    if (job.finish != pc::PrinterStatus::kOk) {
      any_failure = true;
      if (!plan.config.printer_refuses_jobs) {
        faults.push_back("print job " + std::to_string(j + 1) +
                         " was refused though the printer was not made to refuse it");
      }
    }
    bool matched = false;
    for (const pastorion::AdvicePage& page : pastorion::AdviceCatalogue()) {
      if (std::ranges::find(outcome.shortlist, page.area_name) == outcome.shortlist.end()) continue;
      const std::vector<std::string> expected = PrintedPage(page, outcome.spouse_word);
      const bool whole = written == expected;
      const bool cut_by_failure = job_failed && written.size() < expected.size() &&
                                  std::equal(written.begin(), written.end(), expected.begin());
      if (whole || cut_by_failure) matched = true;
    }
    if (!matched) {
      faults.push_back("print job " + std::to_string(j + 1) +
                       " is not a shortlisted area's advice page, whole or cut off by a failure");
    }
  }

  const auto& injected = plan.config.printer_failure;
  const bool should_fail = injected && lines_tried >= injected->at_line;
  if (should_fail != line_failed) {
    faults.push_back(should_fail ? "the injected printer failure was not reported"
                                 : "a printer write failed that was not made to fail");
  }
  if (any_failure && outcome.exit_code && *outcome.exit_code != 0 && !plan.config.console_broken) {
    faults.push_back("a printer failure ended the run with " + std::to_string(*outcome.exit_code));
  }
}

void CheckProgramState(const RunOutcome& outcome, Faults& faults) {
  if (outcome.current_statement < 0 || outcome.current_statement > kStatements + 1) {
    faults.push_back("the questionnaire stood at statement " +
                     std::to_string(outcome.current_statement));
  }
  for (int n = 1; n <= kStatements; ++n) {
    const int score = outcome.statement_scores[n - 1];
    if (score < 0 || score > 3) {
      faults.push_back("statement " + std::to_string(n) + " scored " + std::to_string(score));
    }
  }
  // The areas are scored once, right after the last statement.
  const bool scored = outcome.current_statement == kStatements + 1;
  for (int a = 1; a <= kAreas; ++a) {
    int sum = 0;
    for (int n = a; n <= kStatements; n += kAreas) sum += outcome.statement_scores[n - 1];
    const int expected = scored ? sum : 0;
    if (outcome.area_scores[a - 1] != expected) {
      faults.push_back("area " + std::to_string(a) + " scored " +
                       std::to_string(outcome.area_scores[a - 1]) + ", not " +
                       std::to_string(expected));
    }
  }
  if (outcome.serious_count < '0' || outcome.serious_count > '6') {
    faults.push_back(std::string("the serious count is '") + outcome.serious_count + "'");
  }
  if (outcome.mood < 0 || outcome.mood > 2) {
    faults.push_back("the mood is " + std::to_string(outcome.mood));
  }
}

}  // namespace

std::vector<std::string> CheckRun(const RunPlan& plan, const RunOutcome& outcome) {
  Faults faults;
  if (!outcome.exit_code) {
    faults.push_back("the run did not end: " + outcome.unended);
  } else {
    CheckExitCode(plan, outcome, faults);
  }
  if (outcome.foreign_pixels != 0) {
    faults.push_back(std::to_string(outcome.foreign_pixels) +
                     " pixels of the page are outside the 16 palette colours");
  }
  if (outcome.speaker_on_at_end) faults.push_back("the speaker was left on");
  CheckPrintout(plan, outcome, faults);
  CheckProgramState(outcome, faults);
  return faults;
}

}  // namespace soak
