// The headless host for tests, tools and pictures: a virtual clock that never
// waits, a scripted hand on the mouse, and everything the machine shows or
// sounds or prints kept for reading back.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/script/script_config.h"
#include "host/script/scripted_hand.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace script {

// Thrown from a mouse poll to stop a run: the program is waiting for input
// the script does not give, or the run went past the config's limits. It
// unwinds through Machine::Run, leaving the machine as the program left it:
// the one exception to the rule that a host never throws into the machine
// (src/pc/host.h).
class ScriptExhausted : public std::runtime_error {
 public:
  enum class Reason : std::uint8_t {
    kStepsTaken,  // every step was taken and the program polled again
    kPollLimit,
    kTimeLimit,
  };
  ScriptExhausted(Reason reason, const std::string& what)
      : std::runtime_error(what), reason_(reason) {}
  Reason reason() const { return reason_; }

 private:
  Reason reason_;
};

struct PointerPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const PointerPosition&, const PointerPosition&) = default;
};

class ScriptHost : public pc::Host {
 public:
  explicit ScriptHost(ScriptConfig config = {});

  ScriptConfig& config() { return config_; }
  ScriptedHand& hand() { return hand_; }

  // What the run left behind.
  std::int64_t polls() const { return polls_; }
  const std::vector<PointerPosition>& warps() const { return warps_; }
  int presents() const { return presents_; }
  const std::vector<bool>& graphics_mode_changes() const { return graphics_mode_changes_; }
  // Every code page the program made active, in order.
  const std::vector<pc::CodePage>& code_page_changes() const { return code_page_changes_; }
  // Standard output as a pipe gets it: the text written, in order, with
  // "\n" for each line end and nothing for clearing or positioning. The
  // bytes are the active code page's, as written.
  const std::string& transcript() const { return transcript_; }
  const std::vector<pc::ConsoleOp>& console_ops() const { return console_ops_; }
  const std::vector<pc::SpeakerChange>& speaker_timeline() const { return speaker_timeline_; }
  // The bytes of every line the printer took.
  const std::string& printout() const { return printout_; }
  int printer_lines_tried() const { return printer_lines_tried_; }
  int printer_jobs() const { return printer_jobs_; }  // finished and not refused
  // The run-time error report, when the console could not take it.
  const std::string& unshown_report() const { return unshown_report_; }

  // pc::Host
  pc::MachineSetup Setup() override;
  pc::CivilTime Now() override;
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                    std::size_t max_bytes) override;
  bool WaitUntil(pc::ProgramTime now) override;
  pc::PollResult Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>& events) override;
  void WarpPointer(int x, int y) override;
  bool Present(const pc::Frame& frame) override;
  void GraphicsMode(bool on) override;
  void CodePageChanged(pc::CodePage active) override;
  bool Console(const pc::ConsoleOp& op, const pc::TextScreen& screen) override;
  void UnshownReport(const std::string& report) override;
  void Speaker(pc::ProgramTime at, double freq_hz) override;
  pc::PrinterReply PrinterWrite(const std::string& bytes) override;
  pc::PrinterReply PrinterIdle() override;

 private:
  bool PrinterFailsLine(int line) const;

  ScriptConfig config_;
  ScriptedHand hand_;
  std::int64_t polls_ = 0;
  std::vector<PointerPosition> warps_;
  int presents_ = 0;
  std::vector<bool> graphics_mode_changes_;
  std::vector<pc::CodePage> code_page_changes_;
  std::string transcript_;
  std::vector<pc::ConsoleOp> console_ops_;
  std::vector<pc::SpeakerChange> speaker_timeline_;
  std::string printout_;
  int printer_lines_tried_ = 0;
  int printer_jobs_ = 0;
  bool printer_job_open_ = false;  // written to since the last idle, and no line failed
  std::string unshown_report_;
};

}  // namespace script
