#include "host/common/terminal_session.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

#include "host/common/terminal_kind.h"

namespace pastorion::host {
namespace {

// Everything here is touched by signal handlers, so it is plain data and the
// restore uses async-signal-safe calls only.
volatile std::sig_atomic_t session_active = 0;
bool ansi = false;  // the terminal was sent ANSI sequences, and gets them reset
bool have_settings = false;
termios saved_settings{};

constexpr int kEndingSignals[] = {SIGHUP, SIGINT,  SIGQUIT, SIGTERM, SIGABRT,
                                  SIGSEGV, SIGBUS, SIGFPE,  SIGILL,  SIGSYS};
// The actions found when the session began, given back when it ends.
std::array<struct sigaction, NSIG> previous_actions{};
std::array<bool, NSIG> replaced{};
struct sigaction previous_pipe_action {};

void RestoreTerminal() {
  if (session_active == 0) return;
  session_active = 0;
  static constexpr char kReset[] = "\x1b[0m\x1b[?25h";
  if (ansi) {
    ssize_t written = write(STDOUT_FILENO, kReset, sizeof kReset - 1);
    (void)written;  // nothing more can be done about a terminal that fails here
  }
  if (have_settings) tcsetattr(STDOUT_FILENO, TCSANOW, &saved_settings);
}

void OnEndingSignal(int signal_number, siginfo_t* info, void* context) {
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

void InstallHandlers() {
  for (const int signal_number : kEndingSignals) {
    struct sigaction previous {};
    sigaction(signal_number, nullptr, &previous);
    // A signal the user chose to ignore stays ignored.
    if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) continue;
    previous_actions[static_cast<std::size_t>(signal_number)] = previous;
    replaced[static_cast<std::size_t>(signal_number)] = true;
    struct sigaction action {};
    action.sa_sigaction = OnEndingSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }
}

void RestoreSignalActions() {
  for (const int signal_number : kEndingSignals) {
    const auto index = static_cast<std::size_t>(signal_number);
    if (!replaced[index]) continue;
    sigaction(signal_number, &previous_actions[index], nullptr);
    replaced[index] = false;
  }
  sigaction(SIGPIPE, &previous_pipe_action, nullptr);
}

}  // namespace

TerminalSession::TerminalSession() {
  // A console write to a closed pipe is a failed write, not the end of the
  // process.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previous_pipe_action);
  if (isatty(STDOUT_FILENO) != 1) return;
  ansi = StandardOutputTakesAnsi();
  have_settings = tcgetattr(STDOUT_FILENO, &saved_settings) == 0;
  if (have_settings) {
    termios quiet = saved_settings;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDOUT_FILENO, TCSANOW, &quiet);
  }
  session_active = 1;
  InstallHandlers();
  std::atexit(RestoreTerminal);
}

TerminalSession::~TerminalSession() {
  RestoreTerminal();
  RestoreSignalActions();
}

}  // namespace pastorion::host
