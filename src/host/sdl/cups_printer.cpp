#include "host/sdl/cups_printer.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>

#include "host/common/cp437.h"

namespace pastorion::sdl {
namespace {

constexpr int kConnectTimeout_ms = 10000;
constexpr char kJobTitle[] = "Pastorion";
// Plain text, so that any queue prints it, through its own text filter;
// raw bytes would reach only printers that understand plain ASCII.
constexpr char kFormat[] = CUPS_FORMAT_TEXT;

// The program never asks anyone for a password: a queue that wants one
// refuses the job instead.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

bool OptionIs(const cups_dest_t& dest, const char* name, const char* value) {
  const char* option = cupsGetOption(name, dest.num_options, dest.options);
  return option != nullptr && std::strcmp(option, value) == 0;
}

// A queue of the user's own server (it has a device) is reached through that
// server, as lp reaches it; a printer found on the network, directly.
http_t* Connect(cups_dest_t& dest) {
  if (cupsGetOption("device-uri", dest.num_options, dest.options) != nullptr) {
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        kConnectTimeout_ms, nullptr);
  }
  return cupsConnectDest(&dest, CUPS_DEST_FLAGS_NONE, kConnectTimeout_ms, nullptr, nullptr, 0,
                         nullptr, nullptr);
}

}  // namespace

struct CupsPrinter::Job {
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
      return ipp_status < IPP_STATUS_ERROR_BAD_REQUEST ? pc::PrinterStatus::kOk
                                                       : pc::PrinterStatus::kGeneralFailure;
  }
}

CupsPrinter::CupsPrinter() { cupsSetPasswordCB2(NoPassword, nullptr); }

CupsPrinter::~CupsPrinter() { Idle(); }

pc::PrinterStatus CupsPrinter::Write(const std::string& bytes) {
  if (job_ == nullptr) {
    const pc::PrinterStatus opened = OpenJob();
    if (opened != pc::PrinterStatus::kOk) return opened;
  }
  std::string text;
  host::AppendCp437TextAsUtf8(bytes, text);
  if (cupsWriteRequestData(job_->http, text.data(), text.size()) != HTTP_STATUS_CONTINUE) {
    cupsCancelDestJob(job_->http, job_->dest, job_->id);
    job_.reset();
    return pc::PrinterStatus::kWriteFault;
  }
  return pc::PrinterStatus::kOk;
}

pc::PrinterStatus CupsPrinter::OpenJob() {
  auto job = std::make_unique<Job>();
  // The default destination as every CUPS program finds it: LPDEST, PRINTER,
  // the user's lpoptions, the server's default.
  job->dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (job->dest == nullptr) return pc::PrinterStatus::kNotReady;
  if (OptionIs(*job->dest, "printer-is-accepting-jobs", "false") ||
      OptionIs(*job->dest, "printer-state", "5")) {  // stopped
    return pc::PrinterStatus::kNotReady;
  }
  job->http = Connect(*job->dest);
  if (job->http == nullptr) return pc::PrinterStatus::kNotReady;
  job->info = cupsCopyDestInfo(job->http, job->dest);
  if (job->info == nullptr ||
      !cupsCheckDestSupported(job->http, job->dest, job->info, "document-format", kFormat)) {
    return pc::PrinterStatus::kGeneralFailure;
  }
  const ipp_status_t created =
      cupsCreateDestJob(job->http, job->dest, job->info, &job->id, kJobTitle, 0, nullptr);
  if (created >= IPP_STATUS_ERROR_BAD_REQUEST) return StatusOfRefusedJob(created);
  if (cupsStartDestDocument(job->http, job->dest, job->info, job->id, kJobTitle, kFormat, 0,
                            nullptr, 1) != HTTP_STATUS_CONTINUE) {
    cupsCancelDestJob(job->http, job->dest, job->id);
    return pc::PrinterStatus::kGeneralFailure;
  }
  job_ = std::move(job);
  return pc::PrinterStatus::kOk;
}

void CupsPrinter::Idle() {
  if (job_ == nullptr) return;
  cupsFinishDestDocument(job_->http, job_->dest, job_->info);
  job_.reset();
}

}  // namespace pastorion::sdl
