// The desktop host: the page in an SDL window, the pointer from SDL's mouse,
// the speaker through SDL's audio, the printer through CUPS, the text screen
// on standard output, and the program's clock held against the real one.
#pragma once

#include <memory>

#include "host/common/frame_pacer.h"
#include "host/common/program_clock.h"
#include "host/common/terminal_mirror.h"
#include "host/sdl/cups_printer.h"
#include "host/sdl/event_clock.h"
#include "host/sdl/keyboard_access.h"
#include "pc/host.h"

namespace pastorion::sdl {

class PageWindow;
class SpeakerAudio;

class SdlHost final : public pc::Host {
 public:
  // `language`: the user's, as the command line or the environment decided it.
  explicit SdlHost(pc::Language language = pc::Language::kEnglish);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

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
  void RunEnded(bool run_time_error, const pc::TextScreen& screen) override;

 private:
  // While a print write waits: the window answers; false once the user has
  // closed it, which gives the wait up.
  bool AnswerWhilePrinting();
  int WaitBudget_ms() const;

  host::ProgramClock clock_;
  pc::Language language_;
  pc::CodePage code_page_ = pc::CodePage::k437;
  bool video_ = false;
  // Standard output is a terminal: the user sees the text screens there.
  bool on_terminal_ = false;
  std::unique_ptr<PageWindow> window_;
  std::unique_ptr<SpeakerAudio> audio_;
  CupsPrinter printer_;
  KeyboardAccess keys_;
  EventClock event_clock_;
  host::TerminalMirror terminal_;
  int console_error_ = 0;       // errno of the console's last failed write
  bool close_pending_ = false;  // the window was closed while a print write waited
  pc::ProgramTime last_event_at_ = 0;
  pc::ProgramTime last_asked_at_ = 0;  // when the display server was last asked for events

  host::FramePacer pacer_;
  pc::ProgramTime frame_interval_ = 0;
};

}  // namespace pastorion::sdl
