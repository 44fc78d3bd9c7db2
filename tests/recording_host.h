// A host between the machine and another host: it hands every call on to
// that host, keeps a record of each call with what came back, and notes
// what shows only while a call is under way: a call into it while another is
// (the host called back into the machine, which called the host), an
// exception on its way out (noted, and let through: the script host's
// ScriptExhausted too), the machine changed by its host. The host
// contract's suite (host_contract_test.cpp) reads the record; any test may
// put it in front of a host to see what crossed the seam.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "pc/host.h"
#include "pc/machine.h"

namespace host_contract {

// One call, with what it was given and what came back. The fields a call
// has no use for keep their defaults.
struct Call {
  enum class Kind : std::uint8_t {
    kSetup,
    kNow,
    kReadFile,
    kWaitUntil,
    kPoll,
    kWarpPointer,
    kPresent,
    kGraphicsMode,
    kCodePageChanged,
    kConsole,
    kUnshownReport,
    kSpeaker,
    kPrinterWrite,
    kPrinterIdle,
    kRunEnded,
  };
  Kind kind = Kind::kSetup;
  // Program time as handed over: WaitUntil's and Poll's `now`, Speaker's `at`.
  pc::ProgramTime time = 0;
  // Real time when the call returned, in microseconds since the last Setup
  // began: a host's real clock, started in Setup, reads no more than this.
  std::int64_t returned_us = 0;
  bool accepted = false;  // what WaitUntil, Present and Console returned
  pc::PollResult poll{};
  std::vector<pc::PointerEvent> events{};  // what Poll handed over
  pc::MachineSetup setup{};
  // ReadFile's name, Console's text, the printer's bytes, the unshown report.
  std::string text{};
  std::size_t max_bytes = 0;
  std::optional<std::vector<std::uint8_t>> file{};
  int x = 0;  // WarpPointer
  int y = 0;
  double freq_hz = 0;
  bool on = false;  // GraphicsMode's `on`, RunEnded's run-time error
  pc::ConsoleOp op{};
  pc::PrinterReply reply{};
  // CodePageChanged: the code page announced. Every other call: the one last
  // announced to the host (437 since Setup), and the machine's active one.
  pc::CodePage told = pc::CodePage::k437;
  pc::CodePage active = pc::CodePage::k437;
};

inline const char* CallName(Call::Kind kind) {
  switch (kind) {
    case Call::Kind::kSetup:
      return "Setup";
    case Call::Kind::kNow:
      return "Now";
    case Call::Kind::kReadFile:
      return "ReadFile";
    case Call::Kind::kWaitUntil:
      return "WaitUntil";
    case Call::Kind::kPoll:
      return "Poll";
    case Call::Kind::kWarpPointer:
      return "WarpPointer";
    case Call::Kind::kPresent:
      return "Present";
    case Call::Kind::kGraphicsMode:
      return "GraphicsMode";
    case Call::Kind::kCodePageChanged:
      return "CodePageChanged";
    case Call::Kind::kConsole:
      return "Console";
    case Call::Kind::kUnshownReport:
      return "UnshownReport";
    case Call::Kind::kSpeaker:
      return "Speaker";
    case Call::Kind::kPrinterWrite:
      return "PrinterWrite";
    case Call::Kind::kPrinterIdle:
      return "PrinterIdle";
    case Call::Kind::kRunEnded:
      return "RunEnded";
  }
  return "?";
}

class RecordingHost : public pc::Host {
 public:
  // `before_timed_call` runs before each call that carries the program's
  // time (WaitUntil, Poll), with that time: the user's hand acts on the
  // world outside, as it would while the program runs.
  explicit RecordingHost(pc::Host& host,
                         std::function<void(pc::ProgramTime)> before_timed_call = nullptr)
      : host_(host), before_timed_call_(std::move(before_timed_call)) {}

  // The machine the host serves, once it is built: it must not change while
  // a call is under way. Null: none is watched.
  void Watch(const pc::Machine* machine) { machine_ = machine; }

  const std::vector<Call>& calls() const { return calls_; }
  // What went wrong while calls were under way, in words.
  const std::vector<std::string>& troubles() const { return troubles_; }

  pc::MachineSetup Setup() override {
    setup_began_ = Clock::now();
    told_ = pc::CodePage::k437;
    Call call{.kind = Call::Kind::kSetup};
    call.setup = Guard(call, [&] { return host_.Setup(); });
    return Keep(std::move(call)).setup;
  }
  pc::CivilTime Now() override {
    Call call{.kind = Call::Kind::kNow};
    const pc::CivilTime now = Guard(call, [&] { return host_.Now(); });
    Keep(std::move(call));
    return now;
  }
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                    std::size_t max_bytes) override {
    Call call{.kind = Call::Kind::kReadFile, .text = name, .max_bytes = max_bytes};
    call.file = Guard(call, [&] { return host_.ReadFile(name, max_bytes); });
    return Keep(std::move(call)).file;
  }
  bool WaitUntil(pc::ProgramTime now) override {
    if (before_timed_call_) before_timed_call_(now);
    Call call{.kind = Call::Kind::kWaitUntil, .time = now};
    call.accepted = Guard(call, [&] { return host_.WaitUntil(now); });
    return Keep(std::move(call)).accepted;
  }
  pc::PollResult Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>& events) override {
    if (before_timed_call_) before_timed_call_(now);
    Call call{.kind = Call::Kind::kPoll, .time = now};
    const std::size_t before = events.size();
    call.poll = Guard(call, [&] { return host_.Poll(now, events); });
    call.events.assign(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
    return Keep(std::move(call)).poll;
  }
  void WarpPointer(int x, int y) override {
    Call call{.kind = Call::Kind::kWarpPointer, .x = x, .y = y};
    Guard(call, [&] { host_.WarpPointer(x, y); });
    Keep(std::move(call));
  }
  bool Present(const pc::Frame& frame) override {
    Call call{.kind = Call::Kind::kPresent};
    for (const std::string& paragraph : frame.description.text) call.text += paragraph + '\n';
    call.accepted = Guard(call, [&] { return host_.Present(frame); });
    return Keep(std::move(call)).accepted;
  }
  void GraphicsMode(bool on) override {
    Call call{.kind = Call::Kind::kGraphicsMode, .on = on};
    Guard(call, [&] { host_.GraphicsMode(on); });
    Keep(std::move(call));
  }
  void CodePageChanged(pc::CodePage active) override {
    Call call{.kind = Call::Kind::kCodePageChanged};
    Guard(call, [&] { host_.CodePageChanged(active); });
    told_ = active;
    call.told = active;
    Keep(std::move(call));
  }
  bool Console(const pc::ConsoleOp& op, const pc::TextScreen& screen) override {
    Call call{.kind = Call::Kind::kConsole, .text = op.text, .op = op};
    call.accepted = Guard(call, [&] { return host_.Console(op, screen); });
    return Keep(std::move(call)).accepted;
  }
  void UnshownReport(const std::string& report) override {
    Call call{.kind = Call::Kind::kUnshownReport, .text = report};
    Guard(call, [&] { host_.UnshownReport(report); });
    Keep(std::move(call));
  }
  void Speaker(pc::ProgramTime at, double freq_hz) override {
    Call call{.kind = Call::Kind::kSpeaker, .time = at, .freq_hz = freq_hz};
    Guard(call, [&] { host_.Speaker(at, freq_hz); });
    Keep(std::move(call));
  }
  pc::PrinterReply PrinterWrite(const std::string& bytes) override {
    Call call{.kind = Call::Kind::kPrinterWrite, .text = bytes};
    call.reply = Guard(call, [&] { return host_.PrinterWrite(bytes); });
    return Keep(std::move(call)).reply;
  }
  pc::PrinterReply PrinterIdle() override {
    Call call{.kind = Call::Kind::kPrinterIdle};
    call.reply = Guard(call, [&] { return host_.PrinterIdle(); });
    return Keep(std::move(call)).reply;
  }
  void RunEnded(bool run_time_error, const pc::TextScreen& screen) override {
    Call call{.kind = Call::Kind::kRunEnded, .on = run_time_error};
    Guard(call, [&] { host_.RunEnded(run_time_error, screen); });
    Keep(std::move(call));
  }

 private:
  using Clock = std::chrono::steady_clock;

  // What of the machine a call could change, were the host to reach into it.
  struct MachineLook {
    pc::ProgramTime now = 0;
    std::uint64_t page_changes = 0;
    int pointer_x = 0;
    int pointer_y = 0;
    std::uint16_t buttons = 0;
    int pointer_level = 0;
    int cursor_column = 0;
    int cursor_row = 0;
    pc::CodePage code_page = pc::CodePage::k437;
    bool graphics_on = false;
    std::uint16_t io_result = 0;
    friend bool operator==(const MachineLook&, const MachineLook&) = default;
  };

  std::optional<MachineLook> Look() const {
    if (machine_ == nullptr) return std::nullopt;
    const pc::Machine& m = *machine_;
    return MachineLook{m.now(),
                       m.frame().changes(),
                       m.mouse().x(),
                       m.mouse().y(),
                       m.mouse().buttons_held(),
                       m.mouse().visibility_level(),
                       m.text_screen().cursor_column(),
                       m.text_screen().cursor_row(),
                       m.code_page(),
                       m.graphics_on(),
                       m.io_result()};
  }

  // Runs the host's side of `call`, noting what only shows while it runs.
  template <typename Forward>
  auto Guard(Call& call, Forward forward) -> decltype(forward()) {
    call.told = told_;
    if (machine_ != nullptr) call.active = machine_->code_page();
    const std::string name = CallName(call.kind);
    if (under_way_ != nullptr) {
      troubles_.push_back(name + " was called while " + under_way_ + " was under way");
    }
    const char* outer = std::exchange(under_way_, CallName(call.kind));
    const std::optional<MachineLook> before = Look();
    struct Restore {
      const char*& under_way;
      const char* outer;
      ~Restore() { under_way = outer; }
    } restore{under_way_, outer};
    try {
      if constexpr (std::is_void_v<decltype(forward())>) {
        forward();
        if (Look() != before) troubles_.push_back(name + " changed the machine");
      } else {
        auto result = forward();
        if (Look() != before) troubles_.push_back(name + " changed the machine");
        return result;
      }
    } catch (const std::exception& thrown) {
      troubles_.push_back(name + " threw: " + thrown.what());
      throw;
    } catch (...) {
      troubles_.push_back(name + " threw something that is no std::exception");
      throw;
    }
  }

  const Call& Keep(Call call) {
    call.returned_us =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - setup_began_).count();
    calls_.push_back(std::move(call));
    return calls_.back();
  }

  pc::Host& host_;
  std::function<void(pc::ProgramTime)> before_timed_call_;
  const pc::Machine* machine_ = nullptr;
  std::vector<Call> calls_;
  std::vector<std::string> troubles_;
  const char* under_way_ = nullptr;
  Clock::time_point setup_began_ = Clock::now();
  pc::CodePage told_ = pc::CodePage::k437;
};

}  // namespace host_contract
