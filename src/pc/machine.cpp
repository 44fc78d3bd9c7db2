#include "pc/machine.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "pc/graphics_library.h"

namespace pc {
namespace {

Machine* current_machine = nullptr;

bool IsTextMode(std::uint8_t mode) { return mode <= 3 || mode == 7; }

// The run-time error number of a failed device: 150 plus the device's
// critical-error code; 0 when it did not fail.
std::uint16_t DeviceErrorNumber(PrinterStatus status) {
  constexpr std::uint16_t kDeviceErrorBase = 150;
  if (status == PrinterStatus::kOk) return 0;
  return static_cast<std::uint16_t>(kDeviceErrorBase + static_cast<std::uint16_t>(status));
}

bool MayStillPrint(const PrinterReply& reply) {
  return reply.status != PrinterStatus::kOk && reply.may_still_print;
}

std::string RunTimeErrorReport(const RunEnd& end) {
  char report[64];
  std::snprintf(report, sizeof report, "Runtime error %03u at %04X:%04X.",
                static_cast<unsigned>(end.exit_code), static_cast<unsigned>(end.error_segment),
                static_cast<unsigned>(end.error_offset));
  return report;
}

}  // namespace

Machine::Machine(Host& host)
    : host_(host),
      setup_(host.Setup()),
      bios_mode_(setup_.bios_mode),
      text_screen_(setup_.text_columns, setup_.text_rows),
      graphics_(std::make_unique<GraphicsLibrary>(*this)),
      mouse_(setup_.mouse_present, setup_.mouse_buttons) {}

Machine::~Machine() = default;

Machine& Machine::Current() {
  if (current_machine == nullptr) std::terminate();
  return *current_machine;
}

int Machine::Run(const std::function<void()>& program) {
  MachineScope scope(*this);
  RunEnd end;
  try {
    program();
  } catch (const RunEnd& halted) {
    end = halted;
  }
  // A job the program left open is finished before the exit steps, so that
  // its lines are not lost; a refusal then ends the run as a failed flush
  // with I/O checking on would, located at the job's last line.
  try {
    const std::uint16_t refused = PrinterFlush();
    if (refused != 0) RunError(refused, printer_where_);
  } catch (const RunEnd& refused) {
    if (!end.run_time_error) end = refused;
  }
  // The exit steps, newest first; each reinstates the one before it.
  while (exit_proc_ != nullptr) {
    const ExitStep step = exit_proc_;
    exit_proc_ = nullptr;
    try {
      step();
    } catch (const RunEnd&) {
      // An exit step cannot end the run a second time.
    }
  }
  if (end.run_time_error) {
    const std::string report = RunTimeErrorReport(end);
    if (!ConsoleWrite(report) || !ConsoleLineEnd()) host_.UnshownReport(report);
  }
  OfferFrame();
  host_.RunEnded(end.run_time_error, text_screen_);
  return end.exit_code;
}

void Machine::Pause(ProgramTime delta_us) {
  busy_since_poll_ = true;
  now_ += delta_us;
  OfferFrame();
  // A host that declined the page comes back early, when it can show it, so
  // that a long pause does not hide what was drawn before it.
  while (!host_.WaitUntil(now_)) OfferFrame();
}

void Machine::SetGraphicsOn(bool on) {
  if (on == graphics_on_) return;
  graphics_on_ = on;
  if (on) {
    text_mode_ = bios_mode_;
    bios_mode_ = 0x12;
  } else {
    bios_mode_ = text_mode_;
  }
  host_.GraphicsMode(on);
  frame_dirty_ = on;
}

void Machine::ReadChangedText() {
  std::vector<std::string> paragraphs = std::exchange(text_source_, nullptr)();
  if (paragraphs == frame_.description.text) return;
  frame_.description.text = std::move(paragraphs);
  frame_dirty_ = true;
}

void Machine::DescribeChoices(std::vector<Choice> choices) {
  if (choices == frame_.description.choices) return;
  frame_.description.choices = std::move(choices);
  frame_dirty_ = true;
}

void Machine::StartConsole() {
  if (!IsTextMode(bios_mode_)) bios_mode_ = 3;
  const TextCell& under_cursor =
      text_screen_.Cell(text_screen_.cursor_column(), text_screen_.cursor_row());
  text_attribute_ = under_cursor.attribute & 0x7F;
}

bool Machine::ConsoleChanged(const ConsoleOp& op) { return host_.Console(op, text_screen_); }

void Machine::ConsoleClear() {
  text_screen_.Clear(text_attribute_);
  ConsoleChanged({ConsoleOp::Kind::kClear, 1, 1, text_attribute_, {}});
}

void Machine::ConsoleGoto(int column, int row) {
  text_screen_.MoveCursor(column, row);
  ConsoleChanged({ConsoleOp::Kind::kGoto,
                  text_screen_.cursor_column(),
                  text_screen_.cursor_row(),
                  text_attribute_,
                  {}});
}

bool Machine::ConsoleWrite(std::string_view text) {
  const int column = text_screen_.cursor_column();
  const int row = text_screen_.cursor_row();
  text_screen_.Write(text, text_attribute_);
  return ConsoleChanged({ConsoleOp::Kind::kWrite, column, row, text_attribute_, std::string(text)});
}

bool Machine::ConsoleLineEnd() {
  text_screen_.LineEnd();
  return ConsoleChanged({ConsoleOp::Kind::kLineEnd,
                         text_screen_.cursor_column(),
                         text_screen_.cursor_row(),
                         text_attribute_,
                         {}});
}

void Machine::SetCodePage(CodePage code_page) {
  if (code_page == code_page_) return;
  code_page_ = code_page;
  host_.CodePageChanged(code_page);
}

void Machine::SetSpeaker(double freq_hz) {
  busy_since_poll_ = true;
  if (freq_hz == speaker_freq_hz_) return;
  speaker_freq_hz_ = freq_hz;
  host_.Speaker(now_, freq_hz);
}

std::uint16_t Machine::PrinterWrite(const std::string& bytes, CodeLocation where) {
  printer_where_ = where;
  const PrinterReply reply = host_.PrinterWrite(bytes);
  printer_busy_ = reply.status == PrinterStatus::kOk;
  printer_may_still_print_ = MayStillPrint(reply);
  return DeviceErrorNumber(reply.status);
}

std::uint16_t Machine::PrinterFlush() {
  printer_may_still_print_ = false;
  if (!printer_busy_) return 0;
  printer_busy_ = false;
  const PrinterReply reply = host_.PrinterIdle();
  printer_may_still_print_ = MayStillPrint(reply);
  return DeviceErrorNumber(reply.status);
}

void Machine::PollHost() {
  now_ += kMouseCallCost_us;
  OfferFrame();
  events_.clear();
  const PollResult result = host_.Poll(now_, events_);
  if (result.now > now_) now_ = result.now;
  for (const PointerEvent& event : events_) mouse_.Queue(event);
  if (std::exchange(busy_since_poll_, false)) {
    mouse_.CatchUp(result.began);
  } else {
    mouse_.ApplyPending();
  }
  if (result.close_requested && close_handler_) close_handler_();
}

void Machine::PointerChanged() {
  const bool visible = mouse_.pointer_visible();
  const bool moved = frame_.pointer_x != mouse_.x() || frame_.pointer_y != mouse_.y();
  if (visible != frame_.pointer_visible || (visible && moved)) frame_dirty_ = true;
  frame_.pointer_visible = visible;
  frame_.pointer_x = mouse_.x();
  frame_.pointer_y = mouse_.y();
  OfferFrame();
}

void Machine::OfferFrame() {
  // Tested here, where it is inlined into every pause and poll: most of them
  // come with no text changed.
  if (text_source_ != nullptr) ReadChangedText();
  if (!frame_dirty_ || !graphics_on_) return;
  if (host_.Present(frame_)) frame_dirty_ = false;
}

MachineScope::MachineScope(Machine& machine) : previous_(current_machine) {
  current_machine = &machine;
}

MachineScope::~MachineScope() { current_machine = previous_; }

}  // namespace pc
