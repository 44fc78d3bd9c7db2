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
  // that libcups's own retries end quickly too.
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

struct CloseHttp {
  void operator()(http_t* http) const { httpClose(http); }
};
struct FreeDest {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Http = std::unique_ptr<http_t, CloseHttp>;
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;
using DestInfo = std::unique_ptr<cups_dinfo_t, FreeDestInfo>;

// The program never asks anyone for a password: a queue that wants one
// refuses the job instead.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

int GoOnWaiting(http_t*, void* wait) {
  return static_cast<CupsPrinter::Wait*>(wait)->GoOn() ? 1 : 0;
}

// Every wait on this connection comes back to `wait` once a slice.
Http Watched(http_t* http, CupsPrinter::Wait& wait) {
  if (http != nullptr) httpSetTimeout(http, kWaitSlice_s, GoOnWaiting, &wait);
  return Http(http);
}

// The user's own server, over a connection of ours, so that its waits come
// back to us.
Http ConnectToServer(CupsPrinter::Wait& wait) {
  return Watched(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kConnectTimeout_ms, nullptr),
                 wait);
}

// A queue of the user's own server (it has a device) is reached through that
// server, as lp reaches it; a printer found on the network, directly.
bool OnTheUsersServer(const cups_dest_t& dest) {
  return cupsGetOption("device-uri", dest.num_options, dest.options) != nullptr;
}

Http ConnectTo(cups_dest_t& dest, CupsPrinter::Wait& wait) {
  if (OnTheUsersServer(dest)) return ConnectToServer(wait);
  return Watched(cupsConnectDest(&dest, CUPS_DEST_FLAGS_NONE, kConnectTimeout_ms, nullptr, nullptr,
                                 0, nullptr, nullptr),
                 wait);
}

// The server of `dest` answers a request now, within the wait.
bool Answering(cups_dest_t& dest, CupsPrinter::Wait& wait) {
  const Http http = ConnectTo(dest, wait);
  if (http == nullptr) return false;
  const DestInfo info(cupsCopyDestInfo(http.get(), &dest));
  return info != nullptr && !wait.gave_up;
}

// The verdict on a finished document. Without an IPP answer libcups keeps
// the status of the request before, so the request's own HTTP status tells:
// the connection broke, or the server refused the request as HTTP.
pc::PrinterStatus StatusOfFinishedJob(ipp_status_t ipp_status, http_status_t http_status) {
  if (http_status == HTTP_STATUS_OK) return StatusOfRefusedJob(ipp_status);
  return http_status == HTTP_STATUS_ERROR ? pc::PrinterStatus::kWriteFault
                                          : pc::PrinterStatus::kGeneralFailure;
}

bool OptionIs(const cups_dest_t& dest, const char* name, const char* value) {
  const char* option = cupsGetOption(name, dest.num_options, dest.options);
  return option != nullptr && std::strcmp(option, value) == 0;
}

}  // namespace

struct CupsPrinter::Job {
  // A signal that asks the process to end waits until the job is finished or
  // given up, so that none is left on the server waiting for its document;
  // then it ends the process. The first member, so let go last.
  host::EndRequestHold hold;
  Dest dest;
  Http http;
  DestInfo info;
  int id = 0;
};

struct CupsPrinter::GivenUpJob {
  Dest dest;
  int id = 0;
  // The server was sent the end of its document and never answered for it.
  bool may_still_print = false;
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

CupsPrinter::~CupsPrinter() { EndRun(); }

pc::PrinterStatus CupsPrinter::Failure(pc::PrinterStatus status) const {
  // libcups may report success for a request whose answer it stopped waiting for.
  return wait_->gave_up ? pc::PrinterStatus::kNotReady : status;
}

pc::PrinterReply CupsPrinter::Reply(pc::PrinterStatus status) const {
  return {status, given_up_ != nullptr && given_up_->may_still_print};
}

pc::PrinterReply CupsPrinter::Write(const std::string& bytes) {
  // Asked to end between two lines: the pass will not be whole. The
  // cancelling gets a wait of its own.
  if (job_ != nullptr && host::EndRequested()) {
    wait_->Start(false);
    GiveUpJob(false);
    return Reply(pc::PrinterStatus::kNotReady);
  }
  wait_->Start(true);
  if (job_ == nullptr) {
    // Were the job given up on printed after all, the page would come out
    // twice.
    if (!CancelGivenUpJob()) return Reply(pc::PrinterStatus::kNotReady);
    const pc::PrinterReply opened = OpenJob();
    if (opened.status != pc::PrinterStatus::kOk) return opened;
  }
  std::string text;
  host::AppendTextAsUtf8(bytes, code_page_, text);
  if (cupsWriteRequestData(job_->http.get(), text.data(), text.size()) != HTTP_STATUS_CONTINUE) {
    const pc::PrinterStatus status = Failure(pc::PrinterStatus::kWriteFault);
    GiveUpJob(false);
    return Reply(status);
  }
  return {};
}

pc::PrinterReply CupsPrinter::OpenJob() {
  auto job = std::make_unique<Job>();
  // Without a connection to the user's own server, libcups's own (a null
  // connection) still finds a printer on the network.
  job->http = ConnectToServer(*wait_);
  // The default destination as every CUPS program finds it: LPDEST, PRINTER,
  // the user's lpoptions, the server's default.
  job->dest.reset(cupsGetNamedDest(job->http.get(), nullptr, nullptr));
  if (job->dest == nullptr) return Reply(pc::PrinterStatus::kNotReady);
  if (OptionIs(*job->dest, "printer-is-accepting-jobs", "false") ||
      OptionIs(*job->dest, "printer-state", "5")) {  // stopped
    return Reply(pc::PrinterStatus::kNotReady);
  }
  if (!OnTheUsersServer(*job->dest)) job->http = ConnectTo(*job->dest, *wait_);
  if (job->http == nullptr) return Reply(pc::PrinterStatus::kNotReady);
  job->info.reset(cupsCopyDestInfo(job->http.get(), job->dest.get()));
  if (job->info == nullptr ||
      !cupsCheckDestSupported(job->http.get(), job->dest.get(), job->info.get(), "document-format",
                              kFormat)) {
    return Reply(Failure(pc::PrinterStatus::kGeneralFailure));
  }
  const ipp_status_t created = cupsCreateDestJob(job->http.get(), job->dest.get(), job->info.get(),
                                                 &job->id, kJobTitle, 0, nullptr);
  if (const pc::PrinterStatus refused = StatusOfRefusedJob(created);
      refused != pc::PrinterStatus::kOk) {
    return Reply(Failure(refused));
  }
  job_ = std::move(job);
  if (cupsStartDestDocument(job_->http.get(), job_->dest.get(), job_->info.get(), job_->id,
                            kJobTitle, kFormat, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
    const pc::PrinterStatus status = Failure(pc::PrinterStatus::kGeneralFailure);
    GiveUpJob(false);
    return Reply(status);
  }
  return {};
}

pc::PrinterReply CupsPrinter::Finish() {
  if (job_ == nullptr) return {};
  wait_->Start(false);
  // With the end of its document the server has the whole job, and prints
  // it whenever it comes to it, even long after this wait was given up: the
  // end goes only to a server that has just answered.
  if (!Answering(*job_->dest, *wait_)) {
    GiveUpJob(false);
    return Reply(pc::PrinterStatus::kNotReady);
  }
  // The end of the chunked document, after the lines libcups still holds.
  if (httpWrite2(job_->http.get(), "", 0) < 0) {
    const pc::PrinterStatus status = Failure(pc::PrinterStatus::kWriteFault);
    GiveUpJob(false);
    return Reply(status);
  }
  const ipp_status_t finished =
      cupsFinishDestDocument(job_->http.get(), job_->dest.get(), job_->info.get());
  const http_status_t answer = httpGetStatus(job_->http.get());
  const pc::PrinterStatus status = Failure(StatusOfFinishedJob(finished, answer));
  if (status == pc::PrinterStatus::kOk) {
    job_.reset();
    return {};
  }
  // A refused job would stay on the server, waiting for a document; one the
  // server did not answer for may be printed yet.
  GiveUpJob(wait_->gave_up || answer < HTTP_STATUS_OK);
  return Reply(status);
}

void CupsPrinter::EndRun() {
  Finish();
  wait_->Start(false);
  CancelGivenUpJob();
  // The run asks once; a server that does not answer keeps the job.
  given_up_.reset();
}

void CupsPrinter::GiveUpJob(bool may_still_print) {
  job_->http.reset();
  given_up_ =
      std::make_unique<GivenUpJob>(GivenUpJob{std::move(job_->dest), job_->id, may_still_print});
  CancelGivenUpJob();
  job_.reset();
}

bool CupsPrinter::CancelGivenUpJob() {
  if (given_up_ == nullptr) return true;
  // Once a wait of the call was given up, the server is not asked again.
  if (wait_->gave_up) return false;
  const Http http = ConnectTo(*given_up_->dest, *wait_);
  if (http == nullptr) return false;
  const ipp_status_t cancelled =
      cupsCancelDestJob(http.get(), given_up_->dest.get(), given_up_->id);
  // Any answer of the server settles the job: it is cancelled now, or it had
  // ended before, or the server knows it no more. A busy server is asked again.
  if (wait_->gave_up || httpGetStatus(http.get()) != HTTP_STATUS_OK ||
      cancelled == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
    return false;
  }
  given_up_.reset();
  return true;
}

}  // namespace pastorion::sdl
