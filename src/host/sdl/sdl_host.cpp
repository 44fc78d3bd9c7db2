#include "host/sdl/sdl_host.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "host/common/current_directory.h"
#include "host/sdl/event_pump.h"
#include "host/sdl/page_window.h"
#include "host/sdl/speaker_audio.h"
#include "host/sdl/text_screen_hold.h"
#include "host/sdl/video_probe.h"

namespace pastorion::sdl {
namespace {

// A waiting screen polls in a loop: once nothing has happened for a while,
// each poll sleeps until the next event, or for a few milliseconds. Right
// after an event the program is at work (a press is hit-tested, the pointer
// read again and again) and its polls must not wait.
constexpr pc::ProgramTime kQuietBeforeWaiting = 50'000;
constexpr int kIdleWait_ms = 20;
// A busy program polls thousands of times a second; the display server is
// asked for news at most this often.
constexpr pc::ProgramTime kAskEvery = 1'000;

bool SameLook(const pc::Frame& a, const pc::Frame& b) {
  if (a.mode() != b.mode() || a.pointer_visible != b.pointer_visible ||
      (a.pointer_visible && (a.pointer_x != b.pointer_x || a.pointer_y != b.pointer_y))) {
    return false;
  }
  for (int p = 0; p < pc::Frame::kPaletteRegisters; ++p) {
    if (a.palette_register(p) != b.palette_register(p)) return false;
  }
  for (int d = 0; d < pc::Frame::kDacRegisters; ++d) {
    if (a.dac(d) != b.dac(d)) return false;
  }
  return a.pixels() == b.pixels();
}

}  // namespace

SdlHost::SdlHost()
    : on_terminal_(isatty(STDOUT_FILENO) == 1),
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
  pc::MachineSetup setup;
  setup.adapter = video_ ? pc::Adapter::kVgaColour : pc::Adapter::kNone;
  clock_.Start();
  // Without a display the run ends on a text screen, without a sound.
  if (video_) audio_ = std::make_unique<SpeakerAudio>(clock_);
  return setup;
}

pc::CivilTime SdlHost::Now() { return host::LocalCivilTime(); }

std::optional<std::vector<std::uint8_t>> SdlHost::ReadFile(const std::string& name,
                                                           std::size_t max_bytes) {
  return host::ReadCurrentDirectoryFile(name, max_bytes);
}

void SdlHost::WaitUntil(pc::ProgramTime now) {
  if (waiting_frame_ != nullptr && next_frame_at_ < now) {
    clock_.SleepUntil(next_frame_at_);
    ShowFrame(*waiting_frame_);
  }
  clock_.SleepUntil(now);
}

int SdlHost::WaitBudget_ms() const {
  if (waiting_frame_ == nullptr) return kIdleWait_ms;
  const pc::ProgramTime until_frame = next_frame_at_ - clock_.Elapsed();
  return static_cast<int>(std::clamp<pc::ProgramTime>((until_frame + 999) / 1000, 0, kIdleWait_ms));
}

pc::PollResult SdlHost::Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>& events) {
  // Every poll costs the program a little time; a program polling in a busy
  // loop would run ahead of real time unless it waits here.
  clock_.SleepUntil(now);
  const pc::ProgramTime real = clock_.Elapsed();
  const bool quiet = real - last_event_at_ >= kQuietBeforeWaiting;
  const int wait_ms = quiet ? WaitBudget_ms() : 0;
  const bool ask = real - last_asked_at_ >= kAskEvery;
  if (ask || wait_ms > 0) last_asked_at_ = real;
  Pumped pumped;
  if (video_) {
    pumped = PumpEvents(window_.get(), keys_, events, wait_ms, ask);
  } else if (wait_ms > 0) {
    clock_.SleepUntil(clock_.Elapsed() + wait_ms * 1000);
  }
  if (pumped.any_event) last_event_at_ = clock_.Elapsed();
  if (audio_ != nullptr) audio_->CloseWhenSilent();
  if (waiting_frame_ != nullptr && clock_.Elapsed() >= next_frame_at_) ShowFrame(*waiting_frame_);
  // A program that has fallen behind real time (it blocked, or drew for a
  // while) is brought up to it, so that the two clocks stay together.
  return {std::max(now, clock_.Elapsed()),
          pumped.close_requested || std::exchange(close_pending_, false)};
}

void SdlHost::WarpPointer(int x, int y) {
  keys_.PointerAt(x, y);
  if (window_ != nullptr) window_->WarpPointer(x, y);
}

bool SdlHost::Present(const pc::Frame& frame) {
  keys_.Describe(frame.description);
  if (window_ == nullptr) return true;
  if (shown_.has_value() && SameLook(frame, *shown_)) {
    waiting_frame_ = nullptr;
    return true;
  }
  if (clock_.Elapsed() >= next_frame_at_) {
    ShowFrame(frame);
    return true;
  }
  waiting_frame_ = &frame;
  return false;
}

void SdlHost::ShowFrame(const pc::Frame& frame) {
  window_->Show(frame);
  shown_ = frame;
  waiting_frame_ = nullptr;
  // One frame's worth of grace: two changes in quick succession (the pointer
  // hidden, then a button drawn pressed) both go out at once; a stream of
  // them goes out once a frame.
  frames_due_until_ = std::max(frames_due_until_, clock_.Elapsed()) + frame_interval_;
  next_frame_at_ = frames_due_until_ - frame_interval_;
}

void SdlHost::GraphicsMode(bool on) {
  terminal_.GraphicsMode(on);
  waiting_frame_ = nullptr;
  shown_.reset();
  next_frame_at_ = 0;
  frames_due_until_ = 0;
  if (!on) {
    // Text screens are seen in the terminal. Without one the window stays
    // until the run's end tells whether there is a report to show in it.
    if (on_terminal_) window_.reset();
    return;
  }
  if (!video_ || window_ != nullptr) return;
  window_ = PageWindow::Open();
  if (window_ != nullptr) {
    frame_interval_ = static_cast<pc::ProgramTime>(1e6 / window_->refresh_hz());
  }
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

pc::PrinterStatus SdlHost::PrinterWrite(const std::string& bytes) { return printer_.Write(bytes); }

pc::PrinterStatus SdlHost::PrinterIdle() { return printer_.Finish(); }

bool SdlHost::AnswerWhilePrinting() {
  if (window_ != nullptr && PumpWindowEvents(*window_).close_requested) close_pending_ = true;
  return !close_pending_;
}

void SdlHost::RunEnded(bool run_time_error, const pc::TextScreen& screen) {
  if (window_ != nullptr && run_time_error && !on_terminal_) HoldTextScreen(*window_, screen);
  window_.reset();
}

}  // namespace pastorion::sdl
