// The user's terminal, lent to the program for one run. While the run lasts
// typed keys are not echoed over the mirrored screen; on every way out (a
// return, exit(), a signal that ends the process, a crash that can be caught)
// the terminal gets its attributes reset, its cursor shown and its settings
// back, and so it does while the process is stopped (Ctrl+Z), taking its
// settings again when it goes on in the foreground. A request to end
// (SIGHUP, SIGINT, SIGTERM) is taken with or without a terminal, and waits
// while the program holds something open (see end_request.h). When the
// session ends, every signal action it changed is given back as it found it.
#pragma once

namespace pastorion::host {

class TerminalSession {
 public:
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;
};

// What a mirror of the screen on the terminal tells the session and learns
// from it: whether it has hidden the terminal's cursor, which is hidden again
// when the terminal is taken back; and how many times it has been taken back,
// after which the terminal shows what others wrote while the process was
// stopped.
void NoteTerminalCursorHidden(bool hidden);
int TerminalTakenBackCount();

}  // namespace pastorion::host
