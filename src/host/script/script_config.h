// What a scripted run is made of: the machine, the clock, the files of the
// current directory, the printer's failures and how long the run may go on.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pc/host.h"

namespace script {

// Orders file names as DOS compares them: without regard to letter case, so
// "ibm8514.bgi" and "IBM8514.BGI" are one file.
struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

using DirectoryFiles = std::map<std::string, std::vector<std::uint8_t>, CaseInsensitiveLess>;

// The printer fails the write of line `at_line` (1-based, counting every
// line the program tries to write), and with `from_then_on` every later one;
// `may_still_print` as a print system says it that still has a whole job.
struct PrinterFailure {
  int at_line = 1;
  pc::PrinterStatus status = pc::PrinterStatus::kNotReady;
  bool from_then_on = false;
  bool may_still_print = false;
};

struct ScriptConfig {
  // The machine, and the user's language as a host would decide it.
  pc::MachineSetup setup;
  pc::CivilTime clock;  // what GetDate and GetTime show, for the whole run
  DirectoryFiles files;
  std::optional<PrinterFailure> printer_failure;
  // The printer takes every line, then fails each job with this reply when
  // the job is finished, as a print server refuses a job too large, or stops
  // answering once it has the whole job (which it may yet print).
  std::optional<pc::PrinterReply> printer_refuses_jobs;
  // Standard output refuses every write, as a closed pipe does.
  bool console_broken = false;
  // The safety net for a script that never runs out, such as a wait longer
  // than the run: past either limit the next poll ends the run. A mouse poll
  // costs 50 us of program time, so the poll limit is about 100 s of a
  // program waiting on a screen.
  std::int64_t max_polls = 2'000'000;
  pc::ProgramTime max_program_time_us = 3'600'000'000;  // one hour
};

}  // namespace script
