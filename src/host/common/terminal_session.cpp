#include "host/common/terminal_session.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "host/common/end_request.h"
#include "host/common/terminal_kind.h"

namespace pastorion::host {
namespace {

// Everything here is touched by signal handlers, so it is plain data and the
// restore uses async-signal-safe calls only.
volatile std::sig_atomic_t session_active = 0;
bool ansi = false;  // the terminal was sent ANSI sequences, and gets them reset
bool have_settings = false;
termios saved_settings{};
volatile std::sig_atomic_t cursor_hidden = 0;
volatile std::sig_atomic_t taken_back_count = 0;

// Requests to end are taken with or without a terminal, so that what must be
// closed first is; faults only to give the terminal back.
constexpr int kRequestSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr int kFaultSignals[] = {SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS};
// Ctrl+Z and fg: the terminal is the user's while the process is stopped.
constexpr int kStopSignals[] = {SIGTSTP, SIGCONT};
// The actions found when the session began, given back when it ends.
std::array<struct sigaction, NSIG> previous_actions{};
std::array<bool, NSIG> replaced{};
struct sigaction previous_pipe_action {};

// The process owns the terminal now: a process in the background that set
// its settings would be stopped for it.
bool InForeground() { return tcgetpgrp(STDOUT_FILENO) == getpgrp(); }

// The terminal as the session found it; the session stays on.
void GiveBackTerminal() {
  static constexpr char kReset[] = "\x1b[0m\x1b[?25h";
  if (ansi) {
    ssize_t written = write(STDOUT_FILENO, kReset, sizeof kReset - 1);
    (void)written;  // nothing more can be done about a terminal that fails here
  }
  if (have_settings) tcsetattr(STDOUT_FILENO, TCSANOW, &saved_settings);
}

void TakeTerminal() {
  if (!have_settings) return;
  termios quiet = saved_settings;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(STDOUT_FILENO, TCSANOW, &quiet);
}

void RestoreTerminal() {
  if (session_active == 0) return;
  session_active = 0;
  GiveBackTerminal();
}

void OnEndingSignal(int signal_number, siginfo_t* info, void* context) {
  if (NoteEndRequest(signal_number)) return;
  RestoreTerminal();
  const struct sigaction& previous = previous_actions[static_cast<std::size_t>(signal_number)];
  if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
    previous.sa_sigaction(signal_number, info, context);
    return;
  }
  if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler != SIG_DFL &&
      previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal_number);
    return;
  }
  // The default action, taken as soon as this handler returns.
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void Install(int signal_number, void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction previous {};
  sigaction(signal_number, nullptr, &previous);
  // A signal the user chose to ignore stays ignored.
  if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) return;
  previous_actions[static_cast<std::size_t>(signal_number)] = previous;
  replaced[static_cast<std::size_t>(signal_number)] = true;
  struct sigaction action {};
  action.sa_sigaction = handler;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

void OnStopSignal(int signal_number, siginfo_t*, void*) {
  const int saved_errno = errno;
  if (signal_number == SIGCONT) {
    if (session_active != 0 && InForeground()) {
      TakeTerminal();
      static constexpr char kHideCursor[] = "\x1b[?25l";
      if (ansi && cursor_hidden != 0) {
        ssize_t written = write(STDOUT_FILENO, kHideCursor, sizeof kHideCursor - 1);
        (void)written;
      }
      taken_back_count = taken_back_count + 1;
    }
    errno = saved_errno;
    return;
  }
  if (session_active != 0 && InForeground()) GiveBackTerminal();
  // Stopped here, by the default action; SIGCONT's handler takes the
  // terminal again before this one goes on.
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  raise(SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &tstp, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  errno = saved_errno;
}

void RestoreSignalActions() {
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    const auto index = static_cast<std::size_t>(signal_number);
    if (!replaced[index]) continue;
    sigaction(signal_number, &previous_actions[index], nullptr);
    replaced[index] = false;
  }
  sigaction(SIGPIPE, &previous_pipe_action, nullptr);
}

}  // namespace

void NoteTerminalCursorHidden(bool hidden) { cursor_hidden = hidden ? 1 : 0; }

int TerminalTakenBackCount() { return taken_back_count; }

TerminalSession::TerminalSession() {
  // A console write to a closed pipe is a failed write, not the end of the
  // process.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previous_pipe_action);
  for (const int signal_number : kRequestSignals) Install(signal_number, OnEndingSignal);
  if (isatty(STDOUT_FILENO) != 1) return;
  ansi = StandardOutputTakesAnsi();
  have_settings = tcgetattr(STDOUT_FILENO, &saved_settings) == 0;
  TakeTerminal();
  session_active = 1;
  for (const int signal_number : kFaultSignals) Install(signal_number, OnEndingSignal);
  for (const int signal_number : kStopSignals) Install(signal_number, OnStopSignal);
  std::atexit(RestoreTerminal);
}

TerminalSession::~TerminalSession() {
  RestoreTerminal();
  RestoreSignalActions();
}

}  // namespace pastorion::host
