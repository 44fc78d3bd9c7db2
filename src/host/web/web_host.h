// The browser host: the page on a canvas, the pointer from the page's
// pointer events, the speaker through its audio, the printer as the
// browser's print dialog. The program's blocking calls suspend it (the whole
// WebAssembly stack) until the next pointer event or timer, so a waiting
// screen costs no CPU.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/common/frame_pacer.h"
#include "host/common/program_clock.h"
#include "host/web/web_speaker.h"
#include "pc/host.h"
#include "pc/text_screen.h"

namespace pastorion::web {

class WebHost final : public pc::Host {
 public:
  // `language`: the user's, as the page chose it.
  explicit WebHost(pc::Language language);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // After a run: shows the text screen when the run ended on one (the last
  // page stays otherwise) and returns when the user asks for another run.
  void AwaitRestart();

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
  void Take(std::vector<pc::PointerEvent>& events);

  host::ProgramClock clock_;
  pc::Language language_;
  pc::CodePage code_page_ = pc::CodePage::k437;
  WebSpeaker speaker_;
  struct PlacedPointer {
    int x;
    int y;
  };
  std::optional<PlacedPointer> placed_;  // where the program put the pointer, until it moves
  pc::ProgramTime last_event_at_ = 0;
  // Taken from the page during a pause, as they came, for the next poll.
  std::vector<pc::PointerEvent> paused_events_;
  double idle_wait_ms_ = 0;  // how long a quiet poll waits for an event
  bool graphics_on_ = false;
  std::optional<pc::TextScreen> text_screen_;  // as the run left it
  pc::ScreenDescription described_;            // what the mirror beside the canvas shows
  // The lines of the job, as UTF-8 text.
  std::string print_job_;
  // The canvas keeps what it was given; a page that looks the same is not
  // painted again. The browser shows the canvas once a display frame.
  host::FramePacer pacer_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace pastorion::web
