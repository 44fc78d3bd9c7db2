// The run-time support: ending a run, its exit steps and the run-time error
// stop, and the printer device.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/code_location.h"

namespace pc {

using ExitStep = void (*)();

// The head of the chain of exit steps. An installer saves the value it finds
// and puts its own step here; the step puts the saved value back first thing,
// so the chain goes on after it.
ExitStep& ExitProc();

// Ends the run with an exit code, after the exit steps.
[[noreturn]] void Halt(std::uint16_t exit_code);

// Ends the run with a run-time error: the exit steps run, then the report
// "Runtime error NNN at XXXX:YYYY." is written and NNN is the exit code.
[[noreturn]] void RunError(std::uint16_t error_number,
                           CodeLocation where = CodeLocation::Current());

// The break handler: what runs when the user asks the run to stop (the PC's
// Ctrl-Break; here, closing the window). It runs inside the mouse status call
// that hears of the request; none is set at power-on, and then the request is
// ignored.
void SetBreakHandler(ExitStep handler);

// I/O checking, on at power-on: a failed printer operation then ends the run
// with its run-time error. Off, the run goes on: the error number waits for
// IOResult, and every printer operation after it does nothing until
// IOResult has been read.
void SetIOChecking(bool on);
// The error number of the last failed operation done with I/O checking off,
// or 0; reading it clears it.
std::uint16_t IOResult();

// The printer device LPT1: opened for output in raw mode at start-up.
void OpenPrinter();
// Writes one line (ended by CR LF) to the printer, then its I/O check.
void PrinterWriteLn(std::string_view text, CodeLocation where = CodeLocation::Current());
// Flushes the printer device, then its I/O check: the print system takes the
// lines written since the last flush as one job, and may refuse it only now.
void FlushPrinter(CodeLocation where = CodeLocation::Current());
// After a printer write or flush that failed: whether the print system may
// still print a job that failed, as the printer device reports it. False
// after one that succeeded.
bool PrinterMayStillPrint();

}  // namespace pc
