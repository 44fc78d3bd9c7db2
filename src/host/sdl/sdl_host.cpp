#include "host/sdl/sdl_host.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "host/common/current_directory.h"
#include "host/sdl/display_loss.h"
#include "host/sdl/event_pump.h"
#include "host/sdl/page_window.h"
#include "host/sdl/speaker_audio.h"
#include "host/sdl/text_screen_hold.h"
#include "host/sdl/video_probe.h"

namespace pastorion::sdl {
namespace {

// A waiting screen polls in a loop: once nothing has happened for a while,
// each poll sleeps until the next event, a page's turn, or a tenth of a
// second: every wake-up costs the display server a trip, and at 50 a second
// those alone were 0.4 % of a core. Right after an event the program is at
// work (a press is hit-tested, the pointer read again and again) and its
// polls must not wait.
constexpr pc::ProgramTime kQuietBeforeWaiting_us = 50'000;
constexpr int kIdleWait_ms = 100;
// A busy program polls thousands of times a second; the display server is
// asked for news at most this often.
constexpr pc::ProgramTime kAskEvery_us = 1'000;

}  // namespace

SdlHost::SdlHost(pc::Language language)
    : language_(language),
      on_terminal_(isatty(STDOUT_FILENO) == 1),
      printer_([this] { return AnswerWhilePrinting(); }),
      terminal_(host::TerminalMirror::ForStandardOutput()) {
  // The terminal session restores the terminal on signals; SDL turning them
  // into quit events would make Ctrl+C in the terminal close the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A questionnaire waits for a person who reads and thinks: the screen
  // saver and the screen lock go on as the user has them set.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

SdlHost::~SdlHost() {
  printer_.Finish();
  window_.reset();
  audio_.reset();
  SDL_Quit();
}

pc::MachineSetup SdlHost::Setup() {
  std::string why_not;
  video_ = StartVideo(why_not);
  // The monitor-error screen says only that the display will not do.
  if (!video_) std::fprintf(stderr, "pastorion: %s\n", why_not.c_str());
  if (video_) {
    EndOnDisplayLoss();
    ReportDisplayEvents();
  }
  pc::MachineSetup setup;
  setup.adapter = video_ ? pc::Adapter::kVgaColour : pc::Adapter::kNone;
  setup.language = language_;
  CodePageChanged(pc::CodePage::k437);
  clock_.Start();
  // The page of the last machine, its pacing, its choices and its times are
  // gone with its clock, and a close it never polled for was its own.
  pacer_.Start(frame_interval_);
  if (window_ != nullptr) window_->Forget();
  keys_ = KeyboardAccess{};
  event_clock_.Forget();
  close_pending_ = false;
  last_event_at_ = 0;
  last_asked_at_ = 0;
  // Without a display the run ends on a text screen, without a sound. The
  // last machine's device goes first: a driver may allow only one open.
  audio_.reset();
  if (video_) audio_ = std::make_unique<SpeakerAudio>(clock_);
  return setup;
}

pc::CivilTime SdlHost::Now() { return host::LocalCivilTime(); }

std::optional<std::vector<std::uint8_t>> SdlHost::ReadFile(const std::string& name,
                                                           std::size_t max_bytes) {
  return host::ReadCurrentDirectoryFile(name, max_bytes);
}

bool SdlHost::WaitUntil(pc::ProgramTime now) {
  if (pacer_.page_waiting() && pacer_.next_slot() < now) {
    clock_.SleepUntil(pacer_.next_slot());
    return false;
  }
  clock_.SleepUntil(now);
  return true;
}

int SdlHost::WaitBudget_ms() const {
  if (!pacer_.page_waiting()) return kIdleWait_ms;
  const pc::ProgramTime until_frame = pacer_.next_slot() - clock_.Elapsed();
  return static_cast<int>(std::clamp<pc::ProgramTime>((until_frame + 999) / 1000, 0, kIdleWait_ms));
}

pc::PollResult SdlHost::Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>& events) {
  // Every poll costs the program a little time; a program polling in a busy
  // loop would run ahead of real time unless it waits here.
  clock_.SleepUntil(now);
  const pc::ProgramTime real = clock_.Elapsed();
  const bool quiet = real - last_event_at_ >= kQuietBeforeWaiting_us;
  const int wait_ms = quiet ? WaitBudget_ms() : 0;
  const bool ask = real - last_asked_at_ >= kAskEvery_us;
  if (ask || wait_ms > 0) last_asked_at_ = real;
  Pumped pumped;
  // What had come before the poll is taken first: from a video driver that
  // gives no times of its own, an event is as old as its taking.
  if (video_) {
    pumped = PumpEvents(window_.get(), keys_, event_clock_, clock_, events, 0, ask || wait_ms > 0);
  }
  const pc::ProgramTime began = clock_.Elapsed();
  if (!video_ && wait_ms > 0) {
    clock_.SleepUntil(began + wait_ms * 1000);
  } else if (!pumped.any_event && wait_ms > 0) {
    pumped = PumpEvents(window_.get(), keys_, event_clock_, clock_, events, wait_ms, false);
  }
  if (pumped.any_event) last_event_at_ = clock_.Elapsed();
  if (audio_ != nullptr && pumped.controls_touched) audio_->KeepReady();
  if (audio_ != nullptr) audio_->CloseWhenSilent();
  // A program that has fallen behind real time (it blocked, or drew for a
  // while) is brought up to it, so that the two clocks stay together.
  return {.now = std::max(now, clock_.Elapsed()),
          .began = began,
          .close_requested = pumped.close_requested || std::exchange(close_pending_, false)};
}

void SdlHost::WarpPointer(int x, int y) {
  keys_.PointerAt(x, y);
  if (window_ != nullptr) window_->WarpPointer(x, y);
}

bool SdlHost::Present(const pc::Frame& frame) {
  keys_.Describe(frame.description);
  if (window_ == nullptr) return true;
  const pc::ProgramTime now = clock_.Elapsed();
  switch (pacer_.Offer(frame, now)) {
    case host::FramePacer::Verdict::kUnchanged:
      return true;
    case host::FramePacer::Verdict::kLater:
      return false;
    case host::FramePacer::Verdict::kShow:
      break;
  }
  window_->Show(frame);
  pacer_.Shown(frame, now);
  return true;
}

void SdlHost::GraphicsMode(bool on) {
  terminal_.GraphicsMode(on);
  pacer_.Start(frame_interval_);
  if (!on) {
    // Text screens are seen in the terminal. Without one the window stays
    // until the run's end tells whether there is a report to show in it.
    if (on_terminal_) window_.reset();
    return;
  }
  if (!video_) return;
  if (window_ != nullptr) {
    window_->Forget();
    return;
  }
  window_ = PageWindow::Open();
  if (window_ == nullptr) return;
  frame_interval_ = static_cast<pc::ProgramTime>(1e6 / window_->refresh_hz());
  pacer_.Start(frame_interval_);
}

void SdlHost::CodePageChanged(pc::CodePage active) {
  code_page_ = active;
  terminal_.SetCodePage(active);
  printer_.SetCodePage(active);
}

bool SdlHost::Console(const pc::ConsoleOp& op, const pc::TextScreen& screen) {
  if (terminal_.Apply(op, screen)) return true;
  console_error_ = errno;
  return false;
}

void SdlHost::UnshownReport(const std::string& report) {
  std::fprintf(stderr, "pastorion: standard output failed (%s): %s\n",
               std::strerror(console_error_), report.c_str());
}

void SdlHost::Speaker(pc::ProgramTime at, double freq_hz) {
  if (audio_ != nullptr) audio_->Change(at, freq_hz);
}

pc::PrinterReply SdlHost::PrinterWrite(const std::string& bytes) { return printer_.Write(bytes); }

pc::PrinterReply SdlHost::PrinterIdle() { return printer_.Finish(); }

bool SdlHost::AnswerWhilePrinting() {
  if (window_ != nullptr && PumpWindowEvents(*window_).close_requested) close_pending_ = true;
  return !close_pending_;
}

void SdlHost::RunEnded(bool run_time_error, const pc::TextScreen& screen) {
  if (window_ != nullptr && run_time_error && !on_terminal_) {
    HoldTextScreen(*window_, screen, code_page_);
  }
  window_.reset();
  // With the window gone, a job given up on is cancelled within the limit,
  // even when the window was closed while a print waited.
  close_pending_ = false;
  printer_.EndRun();
}

}  // namespace pastorion::sdl
