/*
 * Checks that a TerminalSession takes over signal actions and terminal settings while it lives and
 * puts them back afterwards. The tests run a session with standard output on a pseudo-terminal or
 * a pipe, take snapshots of the signal actions before, during and after it, and read the
 * terminal's echo flag. The fixture installs its own counting handler beforehand, which shows
 * whether a signal reaches the action that was there before. Results are recorded in local
 * variables and compared once standard output is back.
 */
#include "host/common/terminal_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include "host/common/end_request.h"

namespace pastorion::host {
namespace {

// The type that a signal handler may write and the test may read; the handler does nothing but
// count.
volatile std::sig_atomic_t terminations_seen = 0;
void CountTermination(int) { terminations_seen = terminations_seen + 1; }

using SignalActions = std::array<struct sigaction, NSIG>;

SignalActions CurrentActions() {
  SignalActions actions{};
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    // A null new action makes this a pure query. A number that sigaction refuses keeps its zeroed
    // entry and so compares equal in two snapshots.
    sigaction(signal_number, nullptr, &actions[static_cast<std::size_t>(signal_number)]);
  }
  return actions;
}

// The kernel marks an action once it has been set through the C library, so
// only the flags a program chooses are compared.
bool SameAction(const struct sigaction& a, const struct sigaction& b) {
  constexpr int kChosenFlags = SA_SIGINFO | SA_RESTART | SA_ONSTACK | SA_NODEFER | SA_RESETHAND;
  if ((a.sa_flags & kChosenFlags) != (b.sa_flags & kChosenFlags)) return false;
  // SA_SIGINFO tells which of the two handler fields is in use. Looking at one side is enough, as
  // the flags were found equal above.
  return (a.sa_flags & SA_SIGINFO) != 0 ? a.sa_sigaction == b.sa_sigaction
                                        : a.sa_handler == b.sa_handler;
}

// Signals whose action differs between two snapshots, as "SIGINT SIGTERM".
std::string Changed(const SignalActions& before, const SignalActions& after) {
  // The names come without their SIG prefix, as in "INT TERM", and in ascending signal number, so
  // the expected strings have to follow that order.
  std::string changed;
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    const auto index = static_cast<std::size_t>(signal_number);
    if (!SameAction(before[index], after[index])) {
      changed += std::string(changed.empty() ? "" : " ") + sigabbrev_np(signal_number);
    }
  }
  return changed;
}

// A pseudo-terminal: what a session sees when it runs in a terminal window.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    leader_ = posix_openpt(O_RDWR | O_NOCTTY);
    // The follower can be opened only after the leader is granted and unlocked. On failure
    // follower_ stays -1, which the tests take as a reason to skip.
    if (leader_ < 0 || grantpt(leader_) != 0 || unlockpt(leader_) != 0) return;
    follower_ = open(ptsname(leader_), O_RDWR | O_NOCTTY);
  }
  ~PseudoTerminal() {
    if (follower_ >= 0) close(follower_);
    if (leader_ >= 0) close(leader_);
  }
  // A copy would close the same descriptors a second time.
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int follower() const { return follower_; }
  // The settings belong to the device, not to a descriptor, so changes a session makes through
  // standard output are seen here.
  bool Echoes() const {
    termios settings{};
    return tcgetattr(follower_, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
  }

 private:
  int leader_ = -1;
  int follower_ = -1;
};

// Runs `body` with standard output on `fd`; gtest writes nothing meanwhile,
// so the test looks at what it recorded afterwards.
void WithStandardOutputOn(int fd, const std::function<void()>& body) {
  // The duplicate keeps the real output open while dup2 puts another file in its place.
  const int saved = dup(STDOUT_FILENO);
  dup2(fd, STDOUT_FILENO);
  body();
  dup2(saved, STDOUT_FILENO);
  close(saved);
}

// The test's own actions, so that a session that restored the defaults
// instead of what it found would show.
class TerminalSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The actions found here are kept for TearDown, since handlers belong to the whole process.
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
      struct sigaction action {};
      action.sa_handler = CountTermination;
      sigemptyset(&action.sa_mask);
      sigaction(signal_number, &action, &saved_[static_cast<std::size_t>(signal_number)]);
    }
    terminations_seen = 0;
  }
  void TearDown() override {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
      sigaction(signal_number, &saved_[static_cast<std::size_t>(signal_number)], nullptr);
    }
  }

 private:
  SignalActions saved_{};
};

TEST_F(TerminalSessionTest, InATerminalTakesTheEndingSignalsAndGivesThemBackAtTheEnd) {
  PseudoTerminal terminal;
  if (terminal.follower() < 0) GTEST_SKIP() << "no pseudo-terminal here";
  // Taken after SetUp, so it already contains the counting handlers that the session has to give
  // back.
  const SignalActions before = CurrentActions();
  SignalActions during{};
  // Starts out as the opposite of what is expected, so a body that recorded nothing would fail the
  // test.
  bool echoed_during = true;
  WithStandardOutputOn(terminal.follower(), [&] {
    // The session ends with the body, while standard output is still the pseudo-terminal whose
    // settings it has to restore.
    const TerminalSession session;
    during = CurrentActions();
    echoed_during = terminal.Echoes();
  });
  EXPECT_EQ(Changed(before, during), "HUP INT QUIT ILL ABRT BUS FPE SEGV PIPE TERM CONT TSTP SYS");
  // With the signal ignored, writing to a closed pipe returns an error instead of ending the
  // process.
  EXPECT_EQ(during[SIGPIPE].sa_handler, SIG_IGN);
  EXPECT_FALSE(echoed_during) << "typed keys would show over the mirrored screen";
  EXPECT_EQ(Changed(before, CurrentActions()), "");
  EXPECT_TRUE(terminal.Echoes());
}

// A print job is closed on a request to end whether or not there is a terminal.
TEST_F(TerminalSessionTest, OnAPipeTakesOnlyRequestsToEndAndBrokenPipesAndGivesThemBack) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const SignalActions before = CurrentActions();
  SignalActions during{};
  WithStandardOutputOn(pipe_ends[1], [&] {
    const TerminalSession session;
    during = CurrentActions();
  });
  close(pipe_ends[0]);
  close(pipe_ends[1]);
  EXPECT_EQ(Changed(before, during), "HUP INT PIPE TERM");
  EXPECT_EQ(Changed(before, CurrentActions()), "");
}

TEST_F(TerminalSessionTest, AnEndingSignalRestoresTheTerminalThenReachesTheActionBefore) {
  PseudoTerminal terminal;
  if (terminal.follower() < 0) GTEST_SKIP() << "no pseudo-terminal here";
  bool echoed_after_signal = false;
  WithStandardOutputOn(terminal.follower(), [&] {
    const TerminalSession session;
    raise(SIGTERM);
    // Read while the session still exists, so the echo can only have been restored by the signal
    // and not by the destructor. raise returns after the handler has run.
    echoed_after_signal = terminal.Echoes();
  });
  EXPECT_EQ(terminations_seen, 1);
  EXPECT_TRUE(echoed_after_signal);
}

TEST_F(TerminalSessionTest, ARequestToEndWaitsWhileHeldAndIsActedOnWhenTheHoldEnds) {
  PseudoTerminal terminal;
  if (terminal.follower() < 0) GTEST_SKIP() << "no pseudo-terminal here";
  int seen_while_held = -1;
  bool requested_while_held = false;
  bool echoed_while_held = true;
  bool echoed_after = false;
  WithStandardOutputOn(terminal.follower(), [&] {
    const TerminalSession session;
    {
      // The inner block ends the hold before the session, so the echo read after it shows the
      // effect of the delayed request alone.
      const EndRequestHold hold;
      raise(SIGHUP);
      seen_while_held = terminations_seen;
      requested_while_held = EndRequested();
      echoed_while_held = terminal.Echoes();
    }
    echoed_after = terminal.Echoes();
  });
  EXPECT_EQ(seen_while_held, 0);
  EXPECT_TRUE(requested_while_held);
  EXPECT_FALSE(echoed_while_held);
  EXPECT_EQ(terminations_seen, 1) << "the request was lost";
  // Acting on the request also withdraws it, so it is not carried out a second time.
  EXPECT_FALSE(EndRequested());
  EXPECT_TRUE(echoed_after);
}

}  // namespace
}  // namespace pastorion::host
