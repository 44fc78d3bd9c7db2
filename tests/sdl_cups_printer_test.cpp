#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "case_names.h"
#include "host/common/terminal_session.h"
#include "host/sdl/cups_printer.h"
#include "sdl_private_cupsd.h"

namespace pastorion::sdl {
namespace {

using pc::PrinterStatus;
using testing::PrivateCupsd;

struct IppCase {
  int ipp_status;
  const char* ipp_name;
  PrinterStatus expected;
};

void PrintTo(const IppCase& c, std::ostream* out) {
  *out << c.ipp_name << " (";
  if (c.ipp_status < 0) {
    *out << c.ipp_status << ")";
  } else {
    *out << "0x" << std::hex << c.ipp_status << std::dec << ")";
  }
}
std::string CaseName(const IppCase& c) { return case_names::FromWords(c.ipp_name); }

class RefusedJob : public ::testing::TestWithParam<IppCase> {};

TEST_P(RefusedJob, StandsForTheFailureOfTheWrite) {
  EXPECT_EQ(StatusOfRefusedJob(GetParam().ipp_status), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    IppStatus, RefusedJob,
    ::testing::Values(IppCase{0x0000, "successful-ok", PrinterStatus::kOk},
                      IppCase{0x0001, "successful-ok-ignored-or-substituted", PrinterStatus::kOk},
                      IppCase{0x0007, "successful-ok-events-complete", PrinterStatus::kOk},
                      IppCase{0x0200, "redirection-other-site", PrinterStatus::kGeneralFailure},
                      IppCase{0x0280, "cups-see-other", PrinterStatus::kGeneralFailure},
                      IppCase{-1, "cups-invalid", PrinterStatus::kGeneralFailure},
                      IppCase{0x0400, "bad-request", PrinterStatus::kGeneralFailure},
                      IppCase{0x0502, "service-unavailable", PrinterStatus::kNotReady},
                      IppCase{0x0406, "not-found", PrinterStatus::kNotReady},
                      IppCase{0x0407, "gone", PrinterStatus::kNotReady},
                      IppCase{0x0506, "not-accepting-jobs", PrinterStatus::kNotReady},
                      IppCase{0x050A, "printer-is-deactivated", PrinterStatus::kNotReady},
                      IppCase{0x0401, "forbidden", PrinterStatus::kGeneralFailure},
                      IppCase{0x0403, "not-authorized", PrinterStatus::kGeneralFailure},
                      IppCase{0x040A, "document-format-not-supported",
                              PrinterStatus::kGeneralFailure},
                      IppCase{0x0409, "request-entity-too-large", PrinterStatus::kGeneralFailure},
                      IppCase{0x0500, "internal-error", PrinterStatus::kGeneralFailure},
                      IppCase{0x1000, "authentication-canceled", PrinterStatus::kGeneralFailure}),
    case_names::ByCaseName());

// libcups keeps its server and settings per thread, read when first used:
// each print session runs in a thread of its own, after the test has set the
// environment up.
void InFreshThread(const std::function<void()>& session) { std::thread(session).join(); }

class LivePrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cupsd_.running()) GTEST_SKIP() << "cupsd could not be started here";
  }

  PrivateCupsd cupsd_;
};

TEST_F(LivePrinter, APrintPassIsOneJobOfItsLinesAsUtf8Text) {
  ASSERT_TRUE(cupsd_.AddQueue("desk"));
  ASSERT_TRUE(PrivateCupsd::Run({"lpadmin", "-d", "desk"}));
  InFreshThread([] {
    CupsPrinter printer;
    EXPECT_EQ(printer.Write("Line one\r\n").status, PrinterStatus::kOk);
    EXPECT_EQ(printer.Write("\xC9\xCD\xBB caf\x82\r\n").status, PrinterStatus::kOk);
    printer.Finish();
  });
  const std::string expected = "Line one\r\n\u2554\u2550\u2557 caf\u00E9\r\n";
  EXPECT_EQ(cupsd_.Printed("desk", expected.size()), expected);
  EXPECT_EQ(cupsd_.JobsCreated(), 1);
  // The next pass is a job of its own.
  InFreshThread([] {
    CupsPrinter printer;
    EXPECT_EQ(printer.Write("Again\r\n").status, PrinterStatus::kOk);
    printer.Finish();
  });
  EXPECT_EQ(cupsd_.Printed("desk", 7), "Again\r\n");
  EXPECT_EQ(cupsd_.JobsCreated(), 2);
}

TEST_F(LivePrinter, UnderCodePage850ThePrintServerGetsItsLettersAsUtf8) {
  ASSERT_TRUE(cupsd_.AddQueue("desk"));
  ASSERT_TRUE(PrivateCupsd::Run({"lpadmin", "-d", "desk"}));
  InFreshThread([] {
    CupsPrinter printer;
    printer.SetCodePage(pc::CodePage::k850);
    EXPECT_EQ(printer
                  .Write("\xA8"
                         "Direcci\xA2n? \xB5nimo, se\xA4or \xD6\xE0\xE9\r\n")
                  .status,
              PrinterStatus::kOk);
    printer.Finish();
  });
  const std::string expected =
      "\u00BFDirecci\u00F3n? \u00C1nimo, se\u00F1or \u00CD\u00D3\u00DA\r\n";
  EXPECT_EQ(cupsd_.Printed("desk", expected.size()), expected);
}

TEST_F(LivePrinter, PrinterVariableChoosesTheDestination) {
  ASSERT_TRUE(cupsd_.AddQueue("desk"));
  ASSERT_TRUE(cupsd_.AddQueue("hall"));
  ASSERT_TRUE(PrivateCupsd::Run({"lpadmin", "-d", "desk"}));
  setenv("PRINTER", "hall", 1);
  InFreshThread([] {
    CupsPrinter printer;
    EXPECT_EQ(printer.Write("To the hall\r\n").status, PrinterStatus::kOk);
  });  // finished when the printer goes away
  EXPECT_EQ(cupsd_.Printed("hall", 13), "To the hall\r\n");
}

struct NotReadyCase {
  const char* name;
  std::function<void(PrivateCupsd&)> arrange;
};

void PrintTo(const NotReadyCase& c, std::ostream* out) { *out << c.name; }

class PrinterNotReady : public ::testing::TestWithParam<NotReadyCase> {};

TEST_P(PrinterNotReady, FailsTheFirstWriteAndMakesNoJob) {
  PrivateCupsd cupsd;
  if (!cupsd.running()) GTEST_SKIP() << "cupsd could not be started here";
  ASSERT_TRUE(cupsd.AddQueue("desk"));
  GetParam().arrange(cupsd);
  InFreshThread([] {
    CupsPrinter printer;
    EXPECT_EQ(printer.Write("Line one\r\n").status, PrinterStatus::kNotReady);
  });
  EXPECT_EQ(cupsd.JobsCreated(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PrinterNotReady,
    ::testing::Values(NotReadyCase{"NoServer",
                                   [](PrivateCupsd& cupsd) {
                                     setenv("PRINTER", "desk", 1);
                                     cupsd.Kill();
                                   }},
                      NotReadyCase{"NoDefaultDestination", [](PrivateCupsd&) {}},
                      NotReadyCase{"NoSuchDestination",
                                   [](PrivateCupsd&) { setenv("PRINTER", "attic", 1); }},
                      NotReadyCase{"RejectingJobs",
                                   [](PrivateCupsd&) {
                                     setenv("PRINTER", "desk", 1);
                                     ASSERT_TRUE(PrivateCupsd::Run({"cupsreject", "desk"}));
                                   }},
                      NotReadyCase{"Stopped",
                                   [](PrivateCupsd&) {
                                     setenv("PRINTER", "desk", 1);
                                     ASSERT_TRUE(PrivateCupsd::Run({"cupsdisable", "desk"}));
                                   }}),
    [](const ::testing::TestParamInfo<NotReadyCase>& info) { return info.param.name; });

TEST_F(LivePrinter, AQueueThatRefusesTheUserIsAGeneralFailure) {
  ASSERT_TRUE(cupsd_.AddQueue("desk"));
  const passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  ASSERT_TRUE(
      PrivateCupsd::Run({"lpadmin", "-p", "desk", "-u", std::string("deny:") + user->pw_name}));
  setenv("PRINTER", "desk", 1);
  InFreshThread([] {
    CupsPrinter printer;
    EXPECT_EQ(printer.Write("Line one\r\n").status, PrinterStatus::kGeneralFailure);
  });
}

TEST_F(LivePrinter, AServerLostWhileSendingIsAWriteFault) {
  ASSERT_TRUE(cupsd_.AddQueue("desk"));
  setenv("PRINTER", "desk", 1);
  InFreshThread([this] {
    CupsPrinter printer;
    ASSERT_EQ(printer.Write("Line one\r\n").status, PrinterStatus::kOk);
    cupsd_.Kill();
    // Lines go into libcups's buffer until it has to send them.
    const std::string line(200, 'x');
    PrinterStatus status = PrinterStatus::kOk;
    for (int i = 0; i < 10000 && status == PrinterStatus::kOk; ++i) {
      status = printer.Write(line).status;
    }
    EXPECT_EQ(status, PrinterStatus::kWriteFault);
  });
}

// One page of the printout: 19 lines of a 61-character row.
void WriteAPage(CupsPrinter& printer) {
  const std::string line = std::string(61, 'x') + "\r\n";
  for (int i = 0; i < 19; ++i) ASSERT_EQ(printer.Write(line).status, PrinterStatus::kOk) << i;
}

TEST(PrinterRefusingTheJob, FailsItWhenItIsFinished) {
  // Room for the requests that open a job, not for a page of 1197 bytes,
  // whose lines wait in libcups until the job is finished.
  PrivateCupsd cupsd("MaxRequestSize 1000\n", "desk");
  if (!cupsd.running()) GTEST_SKIP() << "cupsd could not be started here";
  setenv("PRINTER", "desk", 1);
  InFreshThread([] {
    CupsPrinter printer;
    WriteAPage(printer);
    EXPECT_EQ(printer.Finish().status, PrinterStatus::kGeneralFailure);
  });
  EXPECT_EQ(cupsd.JobsCreated(), 1);
  EXPECT_EQ(cupsd.JobsNotCompleted(), 0) << "the refused job was left on the server";
}

// The server fails in the middle of a job: it hangs (SIGSTOP), or it ends
// cleanly (SIGTERM), as a restart or an upgrade ends it. Finishing the job
// fails, and once the server is back, nothing of that job is printed and
// nothing of it is left: it is cancelled before the page is sent again, or
// when the run ends.
struct MidJobCase {
  const char* name;
  bool terminated;     // or stopped
  bool printed_again;  // or the run ends
};
std::string CaseName(const MidJobCase& c) { return case_names::FromWords(c.name); }
void PrintTo(const MidJobCase& c, std::ostream* out) { *out << c.name; }

class ServerFailingMidJob : public ::testing::TestWithParam<MidJobCase> {};

TEST_P(ServerFailingMidJob, LeavesNothingOfTheJobItFailed) {
  const MidJobCase c = GetParam();
  PrivateCupsd cupsd;
  if (!cupsd.running()) GTEST_SKIP() << "cupsd could not be started here";
  ASSERT_TRUE(cupsd.AddQueue("desk"));
  setenv("PRINTER", "desk", 1);
  const std::string line = std::string(61, 'x') + "\r\n";
  InFreshThread([&] {
    CupsPrinter printer(nullptr, std::chrono::milliseconds(500));
    ASSERT_EQ(printer.Write(line).status, PrinterStatus::kOk);
    if (c.terminated) {
      cupsd.Terminate();
    } else {
      cupsd.Stop();
    }
    // The rest of the page waits in libcups, to go with the job's end.
    for (int i = 1; i < 19; ++i) ASSERT_EQ(printer.Write(line).status, PrinterStatus::kOk) << i;
    const pc::PrinterReply failed = printer.Finish();
    EXPECT_EQ(failed.status, PrinterStatus::kNotReady);
    EXPECT_FALSE(failed.may_still_print) << "the server never had the whole job";
    if (c.terminated) {
      cupsd.Restart();
    } else {
      cupsd.Resume();
    }
    if (c.printed_again) {
      WriteAPage(printer);
      EXPECT_EQ(printer.Finish().status, PrinterStatus::kOk);
    }
  });
  EXPECT_EQ(cupsd.JobsNotCompleted(), 0) << "a job was left on the server";
  EXPECT_EQ(cupsd.JobsPrinted(), c.printed_again ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ServerFailingMidJob,
                         ::testing::Values(MidJobCase{"stopped, then printed again", false, true},
                                           MidJobCase{"stopped, then the run ends", false, false},
                                           MidJobCase{"restarted, then printed again", true, true},
                                           MidJobCase{"restarted, then the run ends", true, false}),
                         case_names::ByCaseName());

// A signal asking the process to end comes during a print pass: the process
// ends by it, and leaves no job on the server waiting for its document. A
// job whose every line is written is finished first, even on a server slow
// to answer.
struct EndCase {
  const char* name;
  int signal_number;
  int lines_before;  // written before the signal; a whole page is finished after it
  int lines_printed;
  bool slow_server = false;  // stopped before the finish, until the printer waits on it
};
std::string CaseName(const EndCase& c) { return case_names::FromWords(c.name); }
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class EndRequestWhilePrinting : public ::testing::TestWithParam<EndCase> {};

const std::string kPageLine = std::string(61, 'x') + "\r\n";

TEST_P(EndRequestWhilePrinting, ClosesTheJobThenEndsByTheSignal) {
  const EndCase c = GetParam();
  PrivateCupsd cupsd;
  if (!cupsd.running()) GTEST_SKIP() << "cupsd could not be started here";
  ASSERT_TRUE(cupsd.AddQueue("desk"));
  setenv("PRINTER", "desk", 1);
  EXPECT_EXIT(InFreshThread([&] {
                const host::TerminalSession session;
                CupsPrinter printer([&] {
                  cupsd.Resume();
                  return true;
                });
                for (int i = 0; i < c.lines_before; ++i) printer.Write(kPageLine);
                if (c.slow_server) cupsd.Stop();
                raise(c.signal_number);
                if (c.lines_before < 19) {
                  printer.Write(kPageLine);
                } else {
                  printer.Finish();
                }
                std::_Exit(0);
              }),
              ::testing::KilledBySignal(c.signal_number), "");
  // A job the process did not wait for leaves the server stopped.
  cupsd.Resume();
  EXPECT_EQ(cupsd.JobsNotCompleted(), 0) << "a job was left on the server";
  EXPECT_EQ(cupsd.JobsCreated(), 1);
  std::string printed;
  for (int i = 0; i < c.lines_printed; ++i) printed += kPageLine;
  EXPECT_EQ(cupsd.Printed("desk", printed.size()), printed);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndRequestWhilePrinting,
                         ::testing::Values(EndCase{"TERM after line 5", SIGTERM, 5, 0},
                                           EndCase{"INT after line 5", SIGINT, 5, 0},
                                           EndCase{"HUP after line 1", SIGHUP, 1, 0},
                                           EndCase{"TERM after the last line", SIGTERM, 19, 19},
                                           EndCase{"TERM after the last line, slow server", SIGTERM,
                                                   19, 19, true}),
                         case_names::ByCaseName());

// A server that has stopped answering: the calls that wait on it come back
// to the caller's function all along, and give up at the limit or when that
// function says so.
struct HungCase {
  const char* name;
  bool stopped_before_the_job;  // or after its first line, so that finishing it waits
  int calls_before_giving_up;   // 0: never, the limit ends the wait
};
std::string CaseName(const HungCase& c) { return case_names::FromWords(c.name); }
void PrintTo(const HungCase& c, std::ostream* out) { *out << c.name; }

class HungServer : public ::testing::TestWithParam<HungCase> {};

TEST_P(HungServer, FailsTheWaitingCallAsNotReady) {
  const HungCase c = GetParam();
  PrivateCupsd cupsd;
  if (!cupsd.running()) GTEST_SKIP() << "cupsd could not be started here";
  ASSERT_TRUE(cupsd.AddQueue("desk"));
  setenv("PRINTER", "desk", 1);
  if (c.stopped_before_the_job) cupsd.Stop();
  InFreshThread([&] {
    int calls = 0;
    // A caller that gives up never meets the limit: were its answer not
    // heard, the test would wait for an hour. Once given up it goes on giving
    // up, as a closed window stays closed.
    const std::chrono::milliseconds limit =
        c.calls_before_giving_up > 0 ? std::chrono::hours(1) : std::chrono::milliseconds(500);
    CupsPrinter printer(
        [&] { return ++calls < c.calls_before_giving_up || c.calls_before_giving_up == 0; }, limit);
    if (c.stopped_before_the_job) {
      EXPECT_EQ(printer.Write("Line one\r\n").status, PrinterStatus::kNotReady);
    } else {
      ASSERT_EQ(printer.Write("Line one\r\n").status, PrinterStatus::kOk);
      cupsd.Stop();
      WriteAPage(printer);
      EXPECT_EQ(printer.Finish(), (pc::PrinterReply{PrinterStatus::kNotReady, false}))
          << "the server never had the whole job";
    }
    // libcups first waits a second for the server to take the request,
    // without asking; then it asks a few times a second.
    EXPECT_GT(calls, 0) << "the caller heard of the wait";
    if (c.calls_before_giving_up > 0) {
      EXPECT_EQ(calls, c.calls_before_giving_up);
    }
  });
  cupsd.Resume();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HungServer,
    ::testing::Values(HungCase{"before the job, to the limit", true, 0},
                      HungCase{"before the job, until the caller gives up", true, 3},
                      HungCase{"while finishing, to the limit", false, 0},
                      HungCase{"while finishing, until the caller gives up", false, 3}),
    case_names::ByCaseName());

}  // namespace
}  // namespace pastorion::sdl
