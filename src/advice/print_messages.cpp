#include "advice/print_messages.h"

namespace pastorion {
namespace {

// The run-time error numbers of the printer's failures.
constexpr std::uint16_t kNotReady = 152;
constexpr std::uint16_t kOutOfPaper = 159;
constexpr std::uint16_t kWriteFault = 160;

constexpr std::string_view kTryAgain =
    "\"Print\" to print again, or on \"Cancel\" to cancel printing.";

}  // namespace

PrintMessage PrintPrompt() {
  return {"Please  make  sure  your  printer  is  ON-LINE, then click on",
          "\"Print\" to print, or on \"Cancel\" to cancel printing."};
}

PrintMessage PrintFailureMessage(std::uint16_t error) {
  switch (error) {
    case kNotReady:
      return {"The  printer is not ready or OFF-LINE.  Check it and click on", kTryAgain};
    case kOutOfPaper:
      return {"The  printer  is  out of paper.  Put paper in it and click on", kTryAgain};
    case kWriteFault:
      return {"The  printer  reports  a  write fault.  Check it and click on", kTryAgain};
    default:
      return {"The printer reports a general failure.  Check it and click on", kTryAgain};
  }
}

std::string_view MayStillPrintRow() {
  return "A page that failed may still come out. Look before printing.";
}

}  // namespace pastorion
