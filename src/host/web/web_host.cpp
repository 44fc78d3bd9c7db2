#include "host/web/web_host.h"

#include <algorithm>

#include "host/common/code_page_text.h"
#include "host/common/frame_painter.h"
#include "host/common/text_screen_painter.h"
#include "host/web/page_bridge.h"
#include "pc/frame.h"

namespace pastorion::web {
namespace {

// Right after an event the program is at work (a press is hit-tested, the
// pointer read again and again) and its polls go on at once; once nothing
// has happened for a while, a poll suspends until the next event, or for a
// while. The while is short at first, so that a program back from a pause
// reads the buttons as they are now, and grows as the screen goes on waiting.
constexpr pc::ProgramTime kQuietBeforeWaiting_us = 50'000;
constexpr double kFirstIdleWait_ms = 20;
constexpr double kLongestIdleWait_ms = 1000;
// How far the program's clock may run ahead of real time before a poll or
// a pause lets real time catch up: about the shortest timer a browser keeps.
constexpr pc::ProgramTime kRunAhead_us = 4'000;

// The painters write 0xAARRGGBB words; a canvas takes R, G, B, A bytes.
void ToRgbaBytes(std::vector<std::uint32_t>& pixels) {
  for (std::uint32_t& argb : pixels) {
    argb = (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
  }
}

// The text screen's rows that show something, for the mirror.
std::vector<std::string> TextScreenLines(const pc::TextScreen& screen) {
  std::vector<std::string> lines;
  for (int row = 1; row <= screen.rows(); ++row) {
    std::string text = screen.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) lines.push_back(text);
  }
  return lines;
}

}  // namespace

WebHost::WebHost(pc::Language language) : language_(language), speaker_(clock_) {
  SetPageSpeaker(&speaker_);
}

WebHost::~WebHost() { SetPageSpeaker(nullptr); }

pc::MachineSetup WebHost::Setup() {
  clock_.Start();
  speaker_.Restart();
  last_event_at_ = 0;
  paused_events_.clear();
  idle_wait_ms_ = kFirstIdleWait_ms;
  placed_.reset();
  graphics_on_ = false;
  text_screen_.reset();
  code_page_ = pc::CodePage::k437;
  described_ = {};
  PageDescribe({}, {}, code_page_, false);
  print_job_.clear();
  // A VGA with a two-button mouse; the page is its display.
  pc::MachineSetup setup;
  setup.language = language_;
  return setup;
}

pc::CivilTime WebHost::Now() { return host::LocalCivilTime(); }

std::optional<std::vector<std::uint8_t>> WebHost::ReadFile(const std::string&, std::size_t) {
  // A page has no current directory.
  return std::nullopt;
}

bool WebHost::WaitUntil(pc::ProgramTime now) {
  idle_wait_ms_ = kFirstIdleWait_ms;
  // Pointer events end a wait early. They are kept here for the next poll:
  // left on the page, they would end every wait after them at once, and the
  // rest of the pause would hold the page busy, taking no further event
  // until the program polls again, as if it came only then.
  for (pc::ProgramTime ahead = now - clock_.Elapsed(); ahead > kRunAhead_us;
       ahead = now - clock_.Elapsed()) {
    PageTakeEvents(clock_, paused_events_);
    PageWait(static_cast<double>(ahead) / 1000);
  }
  PageTakeEvents(clock_, paused_events_);
  return true;
}

void WebHost::Take(std::vector<pc::PointerEvent>& events) {
  const std::size_t before = events.size();
  events.insert(events.end(), paused_events_.begin(), paused_events_.end());
  paused_events_.clear();
  PageTakeEvents(clock_, events);
  for (std::size_t i = before; i < events.size(); ++i) {
    // A press or a release where the mouse was is no move: after the program
    // placed the pointer it stays there until the mouse moves.
    pc::PointerEvent& event = events[i];
    if (event.kind == pc::PointerEvent::Kind::kMotion) {
      placed_.reset();
    } else if (placed_.has_value()) {
      event.x = placed_->x;
      event.y = placed_->y;
    }
  }
  if (events.size() > before) {
    last_event_at_ = clock_.Elapsed();
    idle_wait_ms_ = kFirstIdleWait_ms;
  }
}

pc::PollResult WebHost::Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>& events) {
  // Each event carries the page's time of it, on the clock the program's is
  // held to: what came while the program was busy is older than this.
  const pc::ProgramTime began = clock_.Elapsed();
  Take(events);
  if (events.empty()) {
    const pc::ProgramTime real = clock_.Elapsed();
    if (real - last_event_at_ >= kQuietBeforeWaiting_us) {
      PageWait(idle_wait_ms_);
      idle_wait_ms_ = std::min(2 * idle_wait_ms_, kLongestIdleWait_ms);
      Take(events);
    } else if (now - real > kRunAhead_us) {
      // A busy program polls far faster than anything can change.
      PageWait(static_cast<double>(now - real) / 1000);
      Take(events);
    }
  }
  // A program that has fallen behind real time (it waited, or drew for a
  // while) is brought up to it, so that the two clocks stay together.
  return {.now = std::max(now, clock_.Elapsed()), .began = began};
}

void WebHost::WarpPointer(int x, int y) {
  // A page cannot move the system pointer: the program's arrow stands where
  // it was placed until the mouse or a finger moves again.
  placed_ = PlacedPointer{x, y};
}

bool WebHost::Present(const pc::Frame& frame) {
  if (frame.description != described_) {
    described_ = frame.description;
    PageDescribe(described_.text, described_.choices, code_page_, !described_.choices.empty());
  }
  const pc::ProgramTime now = clock_.Elapsed();
  if (pacer_.Offer(frame, now) == host::FramePacer::Verdict::kUnchanged) return true;
  pacer_.Shown(frame, now);
  idle_wait_ms_ = kFirstIdleWait_ms;
  pixels_.resize(pc::Frame::kWidth * pc::Frame::kHeight);
  host::PaintFrame(frame, pixels_.data(), pc::Frame::kWidth);
  ToRgbaBytes(pixels_);
  PagePresent(reinterpret_cast<const std::uint8_t*>(pixels_.data()), pc::Frame::kWidth,
              pc::Frame::kHeight);
  return true;
}

void WebHost::GraphicsMode(bool on) {
  graphics_on_ = on;
  // Every page goes out as soon as it changes.
  pacer_.Start(0);
}

void WebHost::CodePageChanged(pc::CodePage active) { code_page_ = active; }

bool WebHost::Console(const pc::ConsoleOp&, const pc::TextScreen&) {
  // The text screen is shown when the run ends on it (RunEnded).
  return true;
}

void WebHost::UnshownReport(const std::string&) {
  // The console never fails here, so every report is on the text screen.
}

void WebHost::RunEnded(bool, const pc::TextScreen& screen) { text_screen_ = screen; }

void WebHost::Speaker(pc::ProgramTime at, double freq_hz) { speaker_.Change(at, freq_hz); }

pc::PrinterReply WebHost::PrinterWrite(const std::string& bytes) {
  // The browser tells a page nothing of its printers: every line is taken.
  host::AppendTextAsUtf8(bytes, code_page_, print_job_);
  return {};
}

pc::PrinterReply WebHost::PrinterIdle() {
  // The print dialog cannot say whether the page was printed, or refused.
  if (print_job_.empty()) return {};
  std::erase(print_job_, '\r');
  PagePrint(print_job_);
  print_job_.clear();
  return {};
}

void WebHost::AwaitRestart() {
  if (!graphics_on_ && text_screen_.has_value()) {
    const int width = text_screen_->columns() * host::kTextCellWidth;
    const int height = text_screen_->rows() * host::kTextCellHeight;
    pixels_.assign(static_cast<std::size_t>(width * height), 0);
    host::PaintTextScreen(*text_screen_, code_page_, pixels_.data(), width);
    ToRgbaBytes(pixels_);
    PagePresent(reinterpret_cast<const std::uint8_t*>(pixels_.data()), width, height);
    PageDescribe(TextScreenLines(*text_screen_), {}, code_page_, true);
  }
  PageAwaitRestart();
}

}  // namespace pastorion::web
