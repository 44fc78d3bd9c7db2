#include "host/sdl/cups_printer.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>

#include "host/common/code_page_text.h"
#include "host/common/end_request.h"

namespace pastorion::sdl {

struct CupsPrinter::Wait {
  WhileWaiting while_waiting;
  std::chrono::milliseconds no_answer_limit;
  std::chrono::steady_clock::time_point give_up_at;
  bool gave_up = false;
  // A request to end the process gives up a line's wait; the finishing of a
  // job whose every line is written goes on, within the limit, and so does
  // the cancelling of one that will not be whole.
  bool end_request_gives_up = true;

  // Each call on the printer gets the whole limit.
  void Start(bool for_a_line) {
    give_up_at = std::chrono::steady_clock::now() + no_answer_limit;
    gave_up = false;
    end_request_gives_up = for_a_line;
  }

  // Once given up, every later wait of the same call gives up at once, so
  // that libcups's own retries and the cancelling of the job end quickly too.
  bool GoOn() {
    if (gave_up) return false;
    const bool wanted = !while_waiting || while_waiting();
    if (!wanted || std::chrono::steady_clock::now() >= give_up_at ||
        (end_request_gives_up && host::EndRequested())) {
      gave_up = true;
    }
    return !gave_up;
  }
};

namespace {

constexpr int kConnectTimeout_ms = 10000;
// How long libcups waits on the server before it asks whether to go on: the
// window is redrawn and its closing seen this often while a write waits.
constexpr double kWaitSlice_s = 0.05;
constexpr char kJobTitle[] = "Pastorion";
// Plain text, so that any queue prints it, through its own text filter;
// raw bytes would reach only printers that understand plain ASCII.
constexpr char kFormat[] = CUPS_FORMAT_TEXT;

// The program never asks anyone for a password: a queue that wants one
// refuses the job instead.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

int GoOnWaiting(http_t*, void* wait) {
  return static_cast<CupsPrinter::Wait*>(wait)->GoOn() ? 1 : 0;
}

// Every wait on this connection comes back to `wait` once a slice.
http_t* Watched(http_t* http, CupsPrinter::Wait& wait) {
  if (http != nullptr) httpSetTimeout(http, kWaitSlice_s, GoOnWaiting, &wait);
  return http;
}

bool OptionIs(const cups_dest_t& dest, const char* name, const char* value) {
  const char* option = cupsGetOption(name, dest.num_options, dest.options);
  return option != nullptr && std::strcmp(option, value) == 0;
}

}  // namespace

struct CupsPrinter::Job {
  // A signal that asks the process to end waits until the job is finished or
  // cancelled, so that none is left on the server waiting for its document;
  // then it ends the process. The first member, so let go last.
  host::EndRequestHold hold;
  cups_dest_t* dest = nullptr;
  http_t* http = nullptr;
  cups_dinfo_t* info = nullptr;
  int id = 0;

  Job() = default;
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  ~Job() {
    if (info != nullptr) cupsFreeDestInfo(info);
    if (http != nullptr) httpClose(http);
    if (dest != nullptr) cupsFreeDests(1, dest);
  }
};

pc::PrinterStatus StatusOfRefusedJob(int ipp_status) {
  switch (ipp_status) {
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:  // also what libcups reports with no server
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
      return pc::PrinterStatus::kNotReady;
    default:
      break;
  }
  // Only an answer of the successful range took the job; a redirection, or
  // libcups's own "invalid" (-1), did not.
  constexpr int kLastSuccessful = 0x00FF;
  return ipp_status >= IPP_STATUS_OK && ipp_status <= kLastSuccessful
             ? pc::PrinterStatus::kOk
             : pc::PrinterStatus::kGeneralFailure;
}

CupsPrinter::CupsPrinter(WhileWaiting while_waiting, std::chrono::milliseconds no_answer_limit)
    : wait_(std::make_unique<Wait>(Wait{std::move(while_waiting), no_answer_limit, {}, false})) {
  cupsSetPasswordCB2(NoPassword, nullptr);
}

CupsPrinter::~CupsPrinter() { Finish(); }

pc::PrinterStatus CupsPrinter::Failure(pc::PrinterStatus status) const {
  // libcups may report success for a request whose answer it stopped waiting for.
  return wait_->gave_up ? pc::PrinterStatus::kNotReady : status;
}

pc::PrinterStatus CupsPrinter::Write(const std::string& bytes) {
  // Asked to end between two lines: the pass will not be whole. The
  // cancelling gets a wait of its own.
  if (job_ != nullptr && host::EndRequested()) {
    wait_->Start(false);
    CancelJob();
    return pc::PrinterStatus::kNotReady;
  }
  wait_->Start(true);
  if (job_ == nullptr) {
    const pc::PrinterStatus opened = OpenJob();
    if (opened != pc::PrinterStatus::kOk) return opened;
  }
  std::string text;
  host::AppendTextAsUtf8(bytes, code_page_, text);
  if (cupsWriteRequestData(job_->http, text.data(), text.size()) != HTTP_STATUS_CONTINUE) {
    const pc::PrinterStatus status = Failure(pc::PrinterStatus::kWriteFault);
    CancelJob();
    return status;
  }
  return pc::PrinterStatus::kOk;
}

pc::PrinterStatus CupsPrinter::OpenJob() {
  auto job = std::make_unique<Job>();
  // The user's own server is asked over a connection of ours, so that its
  // waits come back to us; without one, libcups's own (a null connection)
  // still finds a printer on the network.
  job->http = Watched(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   kConnectTimeout_ms, nullptr),
                      *wait_);
  // The default destination as every CUPS program finds it: LPDEST, PRINTER,
  // the user's lpoptions, the server's default.
  job->dest = cupsGetNamedDest(job->http, nullptr, nullptr);
  if (job->dest == nullptr) return pc::PrinterStatus::kNotReady;
  if (OptionIs(*job->dest, "printer-is-accepting-jobs", "false") ||
      OptionIs(*job->dest, "printer-state", "5")) {  // stopped
    return pc::PrinterStatus::kNotReady;
  }
  // A queue of the user's own server (it has a device) is reached through
  // that server, as lp reaches it; a printer found on the network, directly.
  if (cupsGetOption("device-uri", job->dest->num_options, job->dest->options) == nullptr) {
    if (job->http != nullptr) httpClose(job->http);
    job->http = Watched(cupsConnectDest(job->dest, CUPS_DEST_FLAGS_NONE, kConnectTimeout_ms,
                                        nullptr, nullptr, 0, nullptr, nullptr),
                        *wait_);
  }
  if (job->http == nullptr) return pc::PrinterStatus::kNotReady;
  job->info = cupsCopyDestInfo(job->http, job->dest);
  if (job->info == nullptr ||
      !cupsCheckDestSupported(job->http, job->dest, job->info, "document-format", kFormat)) {
    return Failure(pc::PrinterStatus::kGeneralFailure);
  }
  const ipp_status_t created =
      cupsCreateDestJob(job->http, job->dest, job->info, &job->id, kJobTitle, 0, nullptr);
  if (const pc::PrinterStatus refused = StatusOfRefusedJob(created);
      refused != pc::PrinterStatus::kOk) {
    return Failure(refused);
  }
  if (cupsStartDestDocument(job->http, job->dest, job->info, job->id, kJobTitle, kFormat, 0,
                            nullptr, 1) != HTTP_STATUS_CONTINUE) {
    const pc::PrinterStatus status = Failure(pc::PrinterStatus::kGeneralFailure);
    cupsCancelDestJob(job->http, job->dest, job->id);
    return status;
  }
  job_ = std::move(job);
  return pc::PrinterStatus::kOk;
}

pc::PrinterStatus CupsPrinter::Finish() {
  if (job_ == nullptr) return pc::PrinterStatus::kOk;
  wait_->Start(false);
  const pc::PrinterStatus status =
      Failure(StatusOfRefusedJob(cupsFinishDestDocument(job_->http, job_->dest, job_->info)));
  // A refused job would stay on the server, waiting for a document.
  if (status != pc::PrinterStatus::kOk) {
    CancelJob();
  } else {
    job_.reset();
  }
  return status;
}

void CupsPrinter::CancelJob() {
  cupsCancelDestJob(job_->http, job_->dest, job_->id);
  job_.reset();
}

}  // namespace pastorion::sdl
