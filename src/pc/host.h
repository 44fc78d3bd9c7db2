// The one narrow seam between the emulated PC and the real world.
//
// The machine (src/pc) owns every piece of PC state; a host only answers the
// questions the machine asks and shows what the machine hands it. Hosts live
// in src/host/*; nothing in src/pc knows which one it runs on.
//
// The contract, for every host:
// - One thread. The machine calls the host from the program's thread, in
//   program order, and the host never calls back into the machine. Program
//   time handed to the host never goes backwards.
// - Setup() starts a machine. A host may serve several machines one after
//   another (the browser page does, and tests); at Setup() it forgets what it
//   knew of the last machine: its clock, its page, its pointer, the choices
//   it described, the times of its events, a close it was not told of, the
//   code page it was told of (437 again). What
//   belongs to the world outside the machine it keeps: a window still open
//   (the next machine's pages go to it), what the terminal shows, the print
//   system; a scripted host keeps its records of every run for the test.
// - Calls that may block: WaitUntil (until real time reaches the program's
//   clock), Poll (briefly, while nothing happens), Console (a slow terminal),
//   PrinterWrite and PrinterIdle (a print system; bounded by the host, never
//   for ever, and a desktop host keeps its window answering meanwhile),
//   GraphicsMode (a desktop host opens its window, about a tenth of a
//   second), RunEnded (until the user has seen the last text screen). Each of
//   them may also return at once (a scripted host has no real time to wait
//   for): the machine never assumes that real time passed.
// - Calls that return at once: Now, ReadFile, WarpPointer, Present, Speaker,
//   UnshownReport, CodePageChanged.
// - Present may decline a page (false). The machine keeps it dirty and offers
//   it again at its next poll or pause, so a host never needs to keep the page
//   beyond the call; references handed to the host are valid for the call only.
//   While a page it declined waits, WaitUntil may come back early (false), at
//   the moment the host can show it; the machine offers the page and waits
//   again, so a pause still ends when the program's clock says.
// - Text crosses in the machine's active code page, byte for byte: the
//   console's writes and its cells, the printer's bytes, the screen's
//   description. It is 437 when a machine starts, and the machine calls
//   CodePageChanged when the program makes another active (DOS function 66h),
//   before any text in it reaches the host; the host shows and hands on that
//   text by the code page's characters from then on. The graphics page needs
//   nothing: its text is drawn in the machine.
// - Frame::changes() grows with every change of the page, so a host can tell
//   a page it has shown by that count and the pointer's fields alone.
// - Every pointer event carries the time it happened, on the host's own real
//   clock as program time (the display server's time of a desktop event, a
//   page event's time stamp, a scripted hand's program time), and every poll
//   says when it began on the same clock (PollResult::began). The mouse
//   driver decides by these, not by when a poll returns, which of a busy
//   program's events came before it began waiting.
// - A host that cannot do something (move a real pointer, play a sound, print)
//   says so through the results below, or quietly does without; it never
//   throws into the machine. The one exception is for tests: the scripted
//   host (src/host/script) throws ScriptExhausted from Poll to stop a run
//   whose script has ended or gone past its limits. Machine::Run lets it
//   through, so the run's exit steps do not run and the machine stays as the
//   program left it, for the test to read.
// - A print job reported as failed is not printed later: a host that gives a
//   job up leaves its print system nothing whole to print, and cancels the
//   job when it next reaches that system. Where it cannot make sure of this,
//   its failure says so (PrinterReply::may_still_print).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pc {

class Frame;
class TextScreen;

// Program time, in microseconds since the machine was switched on.
using ProgramTime = std::int64_t;

// The display adapter fitted, as the video BIOS and the graphics library
// report it.
enum class Adapter : std::uint8_t {
  kNone,
  kMda,
  kCga,
  kEgaMono,
  kEgaColour,
  kVgaMono,
  kVgaColour,
  kMcgaMono,
  kMcgaColour,
  kHercules,
  kIbm8514,
};

// The user's language, as the host decided it (MachineSetup::language); the
// program asks for it through UserLanguage (user_language.h).
enum class Language : std::uint8_t { kEnglish, kSpanish };

// A code page the machine can make active, by its number (DOS function 66h):
// the PC's own, and the PC's for Western Europe (code_page_850.h).
enum class CodePage : std::uint16_t { k437 = 437, k850 = 850 };

struct CivilTime {
  int year = 2026;
  int month = 1;
  int day = 1;
  int day_of_week = 4;  // 0 = Sunday
  int hour = 9;
  int minute = 0;
  int second = 0;
};

// What the machine is made of; asked once, when the machine is built.
struct MachineSetup {
  Adapter adapter = Adapter::kVgaColour;
  int font_height = 16;        // scan lines of a text character
  std::uint8_t bios_mode = 3;  // the BIOS video mode byte at 0040:0049
  int text_columns = 80;
  int text_rows = 25;
  bool mouse_present = true;
  std::uint16_t mouse_buttons = 2;  // BX as the driver's reset reports it
  // The display combination code the video BIOS reports (function 1Ah, BL);
  // -1: the code of `adapter`.
  int display_code = -1;
  // A linked font or driver ("SansSerif", "EGA-VGA", ...) that the graphics
  // library refuses to register; empty for none. For testing that failure.
  std::string refused_registration;
  // The user's language, as the host decided it from the user's settings.
  Language language = Language::kEnglish;
};

struct PointerEvent {
  // The browser page queues these as numbers (kMotion, kDown, kUp in
  // src/host/web/page/page.js) which src/host/web/page_bridge.cpp casts back;
  // tests/page_event_kinds_test.cpp holds the two to the same numbers.
  enum class Kind : std::uint8_t { kMotion, kButtonDown, kButtonUp };
  Kind kind = Kind::kMotion;
  int x = 0;  // 640 x 480 logical coordinates
  int y = 0;
  int button = 0;  // 1 left, 2 right (for button events)
  // When it happened: the host's clock as program time, which a poll's
  // `began` is compared with. Not later than the poll that hands it over.
  ProgramTime at = 0;
};

// What a host tells the machine when it is polled.
struct PollResult {
  ProgramTime now = 0;  // the program clock after the poll (never earlier)
  // The host's clock, as program time, when the poll began: the moment a
  // program back from a pause, a sound or drawing began to wait. Events from
  // before it were made while the program was not looking.
  ProgramTime began = 0;
  bool close_requested = false;  // the user closed the window
};

// Failures a printer write can report, with the device's critical-error code.
enum class PrinterStatus : std::uint8_t {
  kOk = 0,
  kNotReady = 2,
  kWriteFault = 10,
  kGeneralFailure = 12,
  kOutOfPaper = 9,
};

// What a printer write or flush reports.
struct PrinterReply {
  PrinterStatus status = PrinterStatus::kOk;
  // With a failure: the print system may still print a job that failed, as
  // a host that handed a whole job over and then heard nothing more of it
  // cannot make sure it was cancelled. The program then tells the user that
  // the page may still come out. Every other failure leaves nothing to print.
  bool may_still_print = false;
  friend bool operator==(const PrinterReply&, const PrinterReply&) = default;
};

// A change of the text console, handed to the host in the order it happened
// so that a terminal or a pipe can follow along.
struct ConsoleOp {
  enum class Kind : std::uint8_t { kClear, kGoto, kWrite, kLineEnd };
  Kind kind = Kind::kWrite;
  int column = 1;  // kGoto: 1-based target; kWrite: where the text began
  int row = 1;
  std::uint8_t attribute = 7;
  std::string text;  // kWrite: bytes of the active code page
};

class Host {
 public:
  virtual ~Host() = default;

  virtual MachineSetup Setup() = 0;

  // The wall-clock date and time, for GetDate and GetTime.
  virtual CivilTime Now() = 0;

  // Reads a file of the current directory, or nothing when there is none.
  // A file larger than max_bytes comes back cut to max_bytes + 1 bytes, so the
  // caller can tell it is too large without the host reading it whole.
  virtual std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                            std::size_t max_bytes) = 0;

  // The program's clock has reached `now` in a pause; the host waits until
  // real time has caught up (or not at all) and returns true. False: it came
  // back before, to be offered the page it declined.
  virtual bool WaitUntil(ProgramTime now) = 0;

  // A mouse status call at program time `now`: the host hands over the
  // pointer events that have happened since the last poll, in order, each
  // with its time, and may block briefly when nothing is going on; an event
  // made while it blocks is stamped after `began`.
  virtual PollResult Poll(ProgramTime now, std::vector<PointerEvent>& events) = 0;

  // The mouse driver placed the pointer.
  virtual void WarpPointer(int x, int y) = 0;

  // Graphics: the page changed (or the pointer moved or its visibility
  // changed, or only the screen's description, Frame::description). Returns
  // false when the host chose not to show it yet; the machine offers it again
  // later.
  virtual bool Present(const Frame& frame) = 0;

  // Graphics mode was switched on (true) or back to text (false).
  virtual void GraphicsMode(bool on) = 0;

  // The program made `active` the active code page: the text that reaches
  // the host from now on is in it, and the text screen shows its glyphs.
  virtual void CodePageChanged(CodePage active) = 0;

  // The text console changed. False when the host could not show it (a
  // write to its standard output failed).
  virtual bool Console(const ConsoleOp& op, const TextScreen& screen) = 0;

  // The run-time error report (one line) could not be written to the
  // console: a host with another way to the user (standard error) says it
  // there, so that the end of the run is not silent.
  virtual void UnshownReport(const std::string& report) = 0;

  // The speaker turned on at freq_hz (0 = off) at program time `at`.
  virtual void Speaker(ProgramTime at, double freq_hz) = 0;

  // One write to the printer port; the whole of `bytes` or a failure. A
  // failed write ends the job it was in (a print system cancels it), so the
  // next write begins a new one. A failure says, in may_still_print, whether
  // a job that failed may still be printed.
  virtual PrinterReply PrinterWrite(const std::string& bytes) = 0;

  // The program flushed the printer device at the end of a print pass, or
  // the run ended with lines written since: a host that batches writes into
  // jobs finishes the job here, and says how that went. A print system may
  // refuse a job only when it is finished (too large, say); that is a failure
  // of the print pass, reported to the program as a failed write is. kOk when
  // no job was open.
  virtual PrinterReply PrinterIdle() = 0;

  // The run is over: its exit steps have run and, after a run-time error, its
  // report is on the text screen. A host whose user cannot see the console
  // (no terminal) may show that screen here until the user has read it; a
  // host that shows the console all along has nothing to do.
  virtual void RunEnded(bool /*run_time_error*/, const TextScreen& /*screen*/) {}
};

}  // namespace pc
