// The two message rows of the print confirmation: before a print, and after
// a print pass that failed, one for each way the printer can fail.
#pragma once

#include <cstdint>
#include <string_view>

namespace pastorion {

struct PrintMessage {
  std::string_view first;   // row 5, a full row
  std::string_view second;  // row 6
};

// The message before a print.
PrintMessage PrintPrompt();
// The message after a print pass that failed with `error`, the run-time
// error number of the printer's failure: not ready or off line, out of paper,
// a write fault, and any other as a general failure.
PrintMessage PrintFailureMessage(std::uint16_t error);
// The row below the buttons after a failure that the printer said may still
// leave a page printed (row 10).
std::string_view MayStillPrintRow();

}  // namespace pastorion
