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

// The confirmation's rows in one edition: before a print, and after a
// failed pass the row that names the failure (not ready or off line, out of
// paper, a write fault, and any other as a general failure) over the row
// that offers to try again, and the row below the buttons (row 10) after a
// failure that the printer said may still leave a page printed.
struct PrintWords {
  PrintMessage prompt;
  std::string_view not_ready;
  std::string_view out_of_paper;
  std::string_view write_fault;
  std::string_view general_failure;
  std::string_view try_again;
  std::string_view may_still_print;
};

// The English edition's; the Spanish ones are in print_messages_es.h.
const PrintWords& PrintMessages();

// The message after a print pass that failed with `error`, the run-time
// error number of the printer's failure.
PrintMessage PrintFailureMessage(const PrintWords& words, std::uint16_t error);

}  // namespace pastorion
