// LPT1 as the user's default CUPS destination: one plain-text job per print
// pass, opened by its first line and finished when the program stops
// printing. What the print system answers becomes the failure of the write.
//
// Every wait on the print system comes back here a few times a second, so
// that the caller can keep its window answering, and a server that does not
// answer for kNoAnswerLimit fails the write as "not ready".
//
// A page reported as failed must not come out later. A job's document is a
// request that the server acts on only once it has the request's end, so the
// end goes only to a server that has just answered; a job that fails is
// closed without it and cancelled. While the server does not answer, the job
// is kept and cancelled at the next contact: before the next job, and when
// the run ends.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "pc/host.h"

namespace pastorion::sdl {

class CupsPrinter {
 public:
  // Long enough for a printer on the network to wake from its sleep, short
  // enough that someone looking at a pressed "Print" button has not yet given
  // up on the program: about the ten seconds for which a person keeps
  // attending to one task without a sign of progress.
  static constexpr std::chrono::milliseconds kNoAnswerLimit{10'000};

  // Called while the print system keeps a write waiting; false gives up the
  // wait (the user closed the window), and the write fails as not ready.
  using WhileWaiting = std::function<bool()>;

  explicit CupsPrinter(WhileWaiting while_waiting = nullptr,
                       std::chrono::milliseconds no_answer_limit = kNoAnswerLimit);
  ~CupsPrinter();
  CupsPrinter(const CupsPrinter&) = delete;
  CupsPrinter& operator=(const CupsPrinter&) = delete;

  // The machine's active code page, in which the bytes of later writes come
  // (437 until this is called); the print server gets them as UTF-8 text.
  void SetCodePage(pc::CodePage code_page) { code_page_ = code_page; }

  pc::PrinterReply Write(const std::string& bytes);
  // Finishes the job of the pass, if one is open, with the print system's
  // verdict on it: a server may refuse a job only now (one larger than it
  // takes, say).
  pc::PrinterReply Finish();
  // The run is over: the open job is finished, and a job given up on is
  // cancelled if the server answers within the limit, then forgotten.
  void EndRun();

  // How the waits of one call on the printer go: when to give up, and
  // whether it was given up.
  struct Wait;

 private:
  struct Job;
  struct GivenUpJob;
  pc::PrinterReply OpenJob();
  // Closes the open job's connection, which leaves the server without the
  // end of its document unless that was sent, keeps the job as given up on,
  // and cancels it if the server answers. `may_still_print`: the end was
  // sent, and the server did not answer for it.
  void GiveUpJob(bool may_still_print);
  // Cancels the job given up on, if there is one; true when none is left.
  bool CancelGivenUpJob();
  // The outcome of a call, or "not ready" when a wait of it was given up.
  pc::PrinterStatus Failure(pc::PrinterStatus status) const;
  // A failure, and whether the job given up on may still be printed.
  pc::PrinterReply Reply(pc::PrinterStatus status) const;

  std::unique_ptr<Wait> wait_;
  std::unique_ptr<Job> job_;
  std::unique_ptr<GivenUpJob> given_up_;
  pc::CodePage code_page_ = pc::CodePage::k437;
};

// The failure a print system's refusal of a job stands for, from its IPP
// status code, whether the job is refused when it is created or when it is
// finished: the printer cannot take jobs now (not ready), or anything else
// (a general failure).
pc::PrinterStatus StatusOfRefusedJob(int ipp_status);

}  // namespace pastorion::sdl
