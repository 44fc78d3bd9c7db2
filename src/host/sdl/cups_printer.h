// LPT1 as the user's default CUPS destination: one plain-text job per print
// pass, opened by its first line and finished when the program stops
// printing. What the print system answers becomes the failure of the write.
#pragma once

#include <memory>
#include <string>

#include "pc/host.h"

namespace pastorion::sdl {

class CupsPrinter {
 public:
  CupsPrinter();
  ~CupsPrinter();
  CupsPrinter(const CupsPrinter&) = delete;
  CupsPrinter& operator=(const CupsPrinter&) = delete;

  pc::PrinterStatus Write(const std::string& bytes);
  // Finishes the job of the pass, if one is open.
  void Idle();

 private:
  struct Job;
  pc::PrinterStatus OpenJob();

  std::unique_ptr<Job> job_;
};

// The failure a print system's refusal of a new job stands for, from its IPP
// status code: the printer cannot take jobs now (not ready), or anything else
// (a general failure).
pc::PrinterStatus StatusOfRefusedJob(int ipp_status);

}  // namespace pastorion::sdl
