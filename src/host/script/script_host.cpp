#include "host/script/script_host.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace script {

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char l, char r) {
    return std::toupper(static_cast<unsigned char>(l)) <
           std::toupper(static_cast<unsigned char>(r));
  });
}

namespace {

// Speaker changes the timeline makes room for at its first: a whole interview
// makes some 35,000.
constexpr std::size_t kTimelineRoom = std::size_t{1} << 16;

}  // namespace

ScriptHost::ScriptHost(ScriptConfig config) : config_(std::move(config)) {}

pc::MachineSetup ScriptHost::Setup() {
  hand_.ForgetTimes();
  return config_.setup;
}

pc::CivilTime ScriptHost::Now() { return config_.clock; }

std::optional<std::vector<std::uint8_t>> ScriptHost::ReadFile(const std::string& name,
                                                              std::size_t max_bytes) {
  const auto found = config_.files.find(name);
  if (found == config_.files.end()) return std::nullopt;
  const std::vector<std::uint8_t>& bytes = found->second;
  const std::size_t kept = std::min(bytes.size(), max_bytes + 1);
  return std::vector<std::uint8_t>(bytes.begin(),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(kept));
}

// The clock is the program's own: there is no real time to catch up with.
bool ScriptHost::WaitUntil(pc::ProgramTime) { return true; }

pc::PollResult ScriptHost::Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>& events) {
  ++polls_;
  if (polls_ > config_.max_polls) {
    throw ScriptExhausted(ScriptExhausted::Reason::kPollLimit,
                          "the run went past " + std::to_string(config_.max_polls) +
                              " mouse polls with " + std::to_string(hand_.steps_left()) +
                              " steps of the script left");
  }
  if (now > config_.max_program_time_us) {
    throw ScriptExhausted(ScriptExhausted::Reason::kTimeLimit,
                          "the run went past " + std::to_string(config_.max_program_time_us) +
                              " us of program time with " + std::to_string(hand_.steps_left()) +
                              " steps of the script left");
  }
  if (hand_.done()) {
    throw ScriptExhausted(ScriptExhausted::Reason::kStepsTaken,
                          "the program polled the mouse after the script's last step");
  }
  // Program time is the hand's clock: the poll begins when the program calls.
  const bool close = hand_.TakeSteps(now, events);
  return {.now = now, .began = now, .close_requested = close};
}

void ScriptHost::WarpPointer(int x, int y) {
  warps_.push_back({x, y});
  hand_.PlacedAt(x, y);
}

bool ScriptHost::Present(const pc::Frame&) {
  ++presents_;
  return true;
}

void ScriptHost::GraphicsMode(bool on) { graphics_mode_changes_.push_back(on); }

void ScriptHost::CodePageChanged(pc::CodePage active) { code_page_changes_.push_back(active); }

bool ScriptHost::Console(const pc::ConsoleOp& op, const pc::TextScreen&) {
  if (config_.console_broken) return false;
  console_ops_.push_back(op);
  switch (op.kind) {
    case pc::ConsoleOp::Kind::kWrite:
      transcript_ += op.text;
      break;
    case pc::ConsoleOp::Kind::kLineEnd:
      transcript_ += '\n';
      break;
    case pc::ConsoleOp::Kind::kClear:
    case pc::ConsoleOp::Kind::kGoto:
      break;
  }
  return true;
}

void ScriptHost::UnshownReport(const std::string& report) { unshown_report_ = report; }

void ScriptHost::Speaker(pc::ProgramTime at, double freq_hz) {
  // Room for a whole run at once spares the copies of a growing vector,
  // which were a third of a scripted interview's time.
  if (speaker_timeline_.capacity() == 0) speaker_timeline_.reserve(kTimelineRoom);
  speaker_timeline_.push_back({at, freq_hz});
}

bool ScriptHost::PrinterFailsLine(int line) const {
  if (!config_.printer_failure) return false;
  const PrinterFailure& failure = *config_.printer_failure;
  return failure.from_then_on ? line >= failure.at_line : line == failure.at_line;
}

pc::PrinterReply ScriptHost::PrinterWrite(const std::string& bytes) {
  ++printer_lines_tried_;
  // A failed line ends its job, as a print server cancels it.
  printer_job_open_ = !PrinterFailsLine(printer_lines_tried_);
  if (!printer_job_open_) {
    return {config_.printer_failure->status, config_.printer_failure->may_still_print};
  }
  printout_ += bytes;
  return {};
}

pc::PrinterReply ScriptHost::PrinterIdle() {
  if (!printer_job_open_) return {};
  printer_job_open_ = false;
  if (config_.printer_refuses_jobs) return *config_.printer_refuses_jobs;
  ++printer_jobs_;
  return {};
}

}  // namespace script
