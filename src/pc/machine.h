// The emulated PC as a whole: its clock, page, text screen, BIOS, mouse
// driver, speaker, printer port and run-time support, over one Host.
//
// The PC's API (graphics.h, crt.h, dos.h, system.h) acts on the current
// machine: the one a MachineScope has made current, or the one Run() runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pc/code_location.h"
#include "pc/frame.h"
#include "pc/host.h"
#include "pc/mouse_driver.h"
#include "pc/system.h"
#include "pc/text_screen.h"

namespace pc {

class GraphicsLibrary;

// One change of the speaker, as a host records its timeline.
struct SpeakerChange {
  ProgramTime at = 0;
  double freq_hz = 0;  // 0: off
  friend bool operator==(const SpeakerChange&, const SpeakerChange&) = default;
};

// What Halt and RunError throw to unwind the program; only Machine::Run
// catches it.
struct RunEnd {
  std::uint16_t exit_code = 0;
  bool run_time_error = false;
  std::uint16_t error_segment = 0;  // where a run-time error happened
  std::uint16_t error_offset = 0;
};

class Machine {
 public:
  // A mouse status call costs this much program time, so that a busy wait
  // moves the clock on even where the host does not wait.
  static constexpr ProgramTime kMouseCallCost_us = 50;

  explicit Machine(Host& host);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // The machine the PC's API acts on. Only valid inside Run or a scope.
  static Machine& Current();

  // Runs a program from power-on to its end and gives its exit code. The
  // program ends by returning (exit code 0), by Halt or by a run-time error;
  // the exit steps run in every case.
  int Run(const std::function<void()>& program);

  // Where things are, for the API's implementation and for tests.
  Host& host() { return host_; }
  const MachineSetup& setup() const { return setup_; }
  ProgramTime now() const { return now_; }
  Frame& frame() { return frame_; }
  const Frame& frame() const { return frame_; }
  TextScreen& text_screen() { return text_screen_; }
  const TextScreen& text_screen() const { return text_screen_; }
  GraphicsLibrary& graphics() { return *graphics_; }
  MouseDriver& mouse() { return mouse_; }
  const MouseDriver& mouse() const { return mouse_; }
  std::uint8_t text_attribute() const { return text_attribute_; }
  bool graphics_on() const { return graphics_on_; }
  bool printer_open() const { return printer_open_; }
  std::uint8_t bios_video_mode() const { return bios_mode_; }
  CodePage code_page() const { return code_page_; }
  ExitStep& exit_proc() { return exit_proc_; }

  // The clock.
  void Pause(ProgramTime delta_us);  // advances, shows the page, lets real time catch up

  // The page changed; it is offered to the host at the next poll or pause.
  void MarkFrameDirty() {
    frame_.CountChange();
    frame_dirty_ = true;
    busy_since_poll_ = true;
  }
  void SetGraphicsOn(bool on);
  // The screen description: a change goes to the host with the next frame.
  void TextChanged(TextSource source) { text_source_ = source; }
  void DescribeChoices(std::vector<Choice> choices);

  // The console.
  void ConsoleClear();
  void ConsoleGoto(int column, int row);
  // False when the host could not show the text (its output failed).
  bool ConsoleWrite(std::string_view text);
  bool ConsoleLineEnd();
  void SetTextAttribute(std::uint8_t attribute) { text_attribute_ = attribute; }
  // Console start-up: any mode but 0..3 or 7 becomes 80 x 25 colour text, and
  // the attribute is the one under the cursor without its blink bit.
  void StartConsole();

  // The active code page (DOS function 66h): the host hears of a change
  // before any text in the new one reaches it.
  void SetCodePage(CodePage code_page);

  // The speaker: 0 turns it off. Each change goes to the host stamped with
  // the program's clock; the machine keeps no record of its own, which
  // would grow with every click.
  void SetSpeaker(double freq_hz);

  // The printer port. A write and a flush give the device's run-time error
  // number when they fail, 0 when they succeed; the I/O check is the
  // caller's (system.cpp). A failed write ends the job it was in.
  void SetPrinterOpen() { printer_open_ = true; }
  std::uint16_t PrinterWrite(const std::string& bytes, CodeLocation where);
  // The host finishes the job of the lines written since the last flush.
  std::uint16_t PrinterFlush();
  // The last write or flush failed, and the host said that a job that failed
  // may still be printed.
  bool printer_may_still_print() const { return printer_may_still_print_; }
  // I/O checking and the error that waits for IOResult.
  bool io_checking() const { return io_checking_; }
  void set_io_checking(bool on) { io_checking_ = on; }
  std::uint16_t io_result() const { return io_result_; }
  void set_io_result(std::uint16_t error) { io_result_ = error; }

  // One mouse status call: time, the host's events, the page and pointer.
  // The driver takes the events one change at a time while the program
  // polls; when it was busy since its last status call, the events from
  // before this call began only as they left the buttons.
  void PollHost();
  // The mouse driver's pointer changed (position or visibility).
  void PointerChanged();

  // The exit step PollHost runs when the host says the user closed the
  // window; null (as at power-on): the request is ignored.
  void SetCloseHandler(ExitStep handler) { close_handler_ = handler; }

 private:
  void OfferFrame();
  // The text from the source a change left (there is one), if it differs
  // from the frame's.
  void ReadChangedText();
  bool ConsoleChanged(const ConsoleOp& op);

  Host& host_;
  MachineSetup setup_;
  ProgramTime now_ = 0;
  Frame frame_;
  bool frame_dirty_ = false;
  // The program paused, sounded or drew since its last mouse status call.
  bool busy_since_poll_ = false;
  TextSource text_source_ = nullptr;  // the screen's text changed since the last frame
  bool graphics_on_ = false;
  std::uint8_t bios_mode_;
  std::uint8_t text_mode_ = 3;  // the text mode graphics return to
  TextScreen text_screen_;
  std::uint8_t text_attribute_ = 7;
  CodePage code_page_ = CodePage::k437;
  std::unique_ptr<GraphicsLibrary> graphics_;
  MouseDriver mouse_;
  double speaker_freq_hz_ = 0;
  bool printer_open_ = false;
  bool printer_busy_ = false;  // written to since the job was last finished
  bool printer_may_still_print_ = false;
  CodeLocation printer_where_ = CodeLocation::Current();  // the program's last write to it
  bool io_checking_ = true;
  std::uint16_t io_result_ = 0;
  ExitStep exit_proc_ = nullptr;
  ExitStep close_handler_ = nullptr;
  std::vector<PointerEvent> events_;  // scratch for PollHost
};

// Makes a machine current for the lifetime of the scope (tests drive single
// modules this way).
class MachineScope {
 public:
  explicit MachineScope(Machine& machine);
  ~MachineScope();
  MachineScope(const MachineScope&) = delete;
  MachineScope& operator=(const MachineScope&) = delete;

 private:
  Machine* previous_;
};

}  // namespace pc
