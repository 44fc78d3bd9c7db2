#include "advice/print_messages.h"

namespace pastorion {
namespace {

// The run-time error numbers of the printer's failures.
constexpr std::uint16_t kNotReady = 152;
constexpr std::uint16_t kOutOfPaper = 159;
constexpr std::uint16_t kWriteFault = 160;

constexpr PrintWords kPrintWords{
    .prompt = {"Please  make  sure  your  printer  is  ON-LINE, then click on",
               "\"Print\" to print, or on \"Cancel\" to cancel printing."},
    .not_ready = "The  printer is not ready or OFF-LINE.  Check it and click on",
    .out_of_paper = "The  printer  is  out of paper.  Put paper in it and click on",
    .write_fault = "The  printer  reports  a  write fault.  Check it and click on",
    .general_failure = "The printer reports a general failure.  Check it and click on",
    .try_again = "\"Print\" to print again, or on \"Cancel\" to cancel printing.",
    .may_still_print = "A page that failed may still come out. Look before printing.",
};

}  // namespace

const PrintWords& PrintMessages() { return kPrintWords; }

PrintMessage PrintFailureMessage(const PrintWords& words, std::uint16_t error) {
  switch (error) {
    case kNotReady:
      return {words.not_ready, words.try_again};
    case kOutOfPaper:
      return {words.out_of_paper, words.try_again};
    case kWriteFault:
      return {words.write_fault, words.try_again};
    default:
      return {words.general_failure, words.try_again};
  }
}

}  // namespace pastorion
