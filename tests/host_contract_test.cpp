// The contract of pc::Host (src/pc/host.h), held to by every host: one
// program that makes every call of the contract runs on a real machine over
// each host, through a RecordingHost, while a hand makes pointer events on
// the host's own input; the record is checked against the contract's rules
// from outside. A new host adds one line to the list at the end, naming its
// world: fresh hosts over their surroundings, and a hand on their input.
// The browser's host is not on it: it is built only as WebAssembly, its
// waits suspending into the page (src/host/web/page_bridge.cpp), and the
// browser tests (tests/web) hold it to the page.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "case_names.h"
#include "host/script/script_host.h"
#include "host/sdl/sdl_host.h"
#include "pc/crt.h"
#include "pc/describe_screen.h"
#include "pc/dos.h"
#include "pc/graphics.h"
#include "pc/machine.h"
#include "pc/system.h"
#include "recording_host.h"
#include "sdl_private_cupsd.h"

namespace {

using host_contract::Call;
using host_contract::CallName;
using host_contract::RecordingHost;
using CallKind = Call::Kind;
using EventKind = pc::PointerEvent::Kind;
using Files = std::map<std::string, std::vector<std::uint8_t>>;
using Faults = std::vector<std::string>;

constexpr pc::ProgramTime kMs = 1000;

// The files of the current directory the program asks for: a graphics
// driver's file larger than the library reads (it asks for 64 KiB), so that
// it comes back cut; IBM8514.BGI, which it also asks for, is not there.
Files DirectoryFiles() {
  std::vector<std::uint8_t> large(70'000);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
  return {{"EGAVGA.BGI", large}};
}

// What the user does, each event from the program time in its `at` on: a
// slow click, a move, a quick click of the right button, a press and a
// release together, and a last move to where the program stops waiting.
constexpr int kLastX = 600;
constexpr int kLastY = 40;
const std::vector<pc::PointerEvent> kPlan = {
    {EventKind::kMotion, 200, 150, 0, 40 * kMs},
    {EventKind::kButtonDown, 200, 150, 1, 50 * kMs},
    {EventKind::kButtonUp, 200, 150, 1, 90 * kMs},
    {EventKind::kMotion, 420, 300, 0, 110 * kMs},
    {EventKind::kButtonDown, 420, 300, 2, 120 * kMs},
    {EventKind::kButtonUp, 420, 300, 2, 125 * kMs},
    {EventKind::kButtonDown, 420, 300, 1, 140 * kMs},
    {EventKind::kButtonUp, 420, 300, 1, 140 * kMs},
    {EventKind::kMotion, kLastX, kLastY, 0, 170 * kMs},
};

// The user's hand on a host's own input.
class UserHand {
 public:
  virtual ~UserHand() = default;
  // The events of the next run, once its machine is built.
  virtual void Plan(const std::vector<pc::PointerEvent>& events) = 0;
  // The program's clock has reached `now`, and the machine is about to call
  // the host: the events planned for then are made.
  virtual void Reach(pc::ProgramTime now) = 0;
  // The earliest time on the host's clock that the i-th event of the plan
  // may carry: when it was made (the latest time there is, if it was not).
  virtual pc::ProgramTime Made(std::size_t i) const = 0;
};

// Surroundings made once for a test (the current directory's files, a print
// system), and fresh hosts over them.
class HostWorld {
 public:
  struct Subject {
    std::unique_ptr<pc::Host> host;
    std::unique_ptr<UserHand> hand;
  };
  virtual ~HostWorld() = default;
  // Why the world cannot be made here, or nothing.
  virtual std::string missing() const { return {}; }
  // The host holds the program's clock to the real one, so that its clock
  // and its waits can be held to real time.
  virtual bool real_clock() const = 0;
  virtual Subject NewHost() = 0;
};

// The script host's hand is its script, whose steps it takes as the program
// polls; its times count from the first poll.
class ScriptHand final : public UserHand {
 public:
  explicit ScriptHand(script::ScriptedHand& hand) : hand_(hand) {}
  void Plan(const std::vector<pc::PointerEvent>& events) override {
    plan_ = events;
    hand_.Mark();
    for (const pc::PointerEvent& event : events) {
      hand_.WaitSinceMark(static_cast<int>(event.at / kMs));
      switch (event.kind) {
        case EventKind::kMotion:
          hand_.Move(event.x, event.y);
          break;
        case EventKind::kButtonDown:
          hand_.Press(event.button);
          break;
        case EventKind::kButtonUp:
          hand_.Release(event.button);
          break;
      }
    }
  }
  void Reach(pc::ProgramTime) override {}
  pc::ProgramTime Made(std::size_t i) const override { return plan_[i].at; }

 private:
  script::ScriptedHand& hand_;
  std::vector<pc::PointerEvent> plan_;
};

class ScriptWorld final : public HostWorld {
 public:
  ScriptWorld(const Files& files, std::optional<pc::PrinterReply> refusal) {
    config_.files.insert(files.begin(), files.end());
    config_.printer_refuses_jobs = refusal;
  }
  bool real_clock() const override { return false; }
  Subject NewHost() override {
    auto host = std::make_unique<script::ScriptHost>(config_);
    auto hand = std::make_unique<ScriptHand>(host->hand());
    return {std::move(host), std::move(hand)};
  }

 private:
  script::ScriptConfig config_;
};

// SDL's queue is the desktop host's input: a pushed event is taken as the
// display server's would be, at its next poll.
class SdlHand final : public UserHand {
 public:
  void Plan(const std::vector<pc::PointerEvent>& events) override {
    plan_ = events;
    made_.clear();
    // The host's clock started in Setup, before this: it reads at least the
    // time since.
    origin_ = std::chrono::steady_clock::now();
  }
  void Reach(pc::ProgramTime now) override {
    while (made_.size() < plan_.size() && plan_[made_.size()].at <= now) {
      const pc::PointerEvent& planned = plan_[made_.size()];
      made_.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - origin_)
                          .count());
      SDL_Event event{};
      if (planned.kind == EventKind::kMotion) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = planned.x;
        event.motion.y = planned.y;
      } else {
        const bool down = planned.kind == EventKind::kButtonDown;
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = planned.button == 1 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = planned.x;
        event.button.y = planned.y;
      }
      EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
  }
  pc::ProgramTime Made(std::size_t i) const override {
    return i < made_.size() ? made_[i] : std::numeric_limits<pc::ProgramTime>::max();
  }

 private:
  std::vector<pc::PointerEvent> plan_;
  std::vector<pc::ProgramTime> made_;
  std::chrono::steady_clock::time_point origin_;
};

// The desktop host on SDL's offscreen display and dummy sound, a print server
// of the test's own, and a current directory of the test's own.
class SdlWorld final : public HostWorld {
 public:
  explicit SdlWorld(const Files& files)
      : cupsd_("", "contract"), home_(std::filesystem::current_path()) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string pattern = std::filesystem::temp_directory_path() / "pastorion-contract-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    directory_ = pattern;
    for (const auto& [name, bytes] : files) {
      std::ofstream(directory_ / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::current_path(directory_);
  }
  ~SdlWorld() override {
    std::filesystem::current_path(home_);
    if (!directory_.empty()) std::filesystem::remove_all(directory_);
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
  }
  SdlWorld(const SdlWorld&) = delete;
  SdlWorld& operator=(const SdlWorld&) = delete;

  std::string missing() const override {
    if (!cupsd_.running()) return "cupsd could not be started here";
    if (directory_.empty()) return "no folder could be made for the current directory";
    return {};
  }
  bool real_clock() const override { return true; }
  Subject NewHost() override {
    return {std::make_unique<pastorion::sdl::SdlHost>(), std::make_unique<SdlHand>()};
  }

 private:
  pastorion::sdl::testing::PrivateCupsd cupsd_;
  std::filesystem::path home_;
  std::filesystem::path directory_;
};

// The program every host runs: every call of the contract, in the order a
// program makes them.
void Mouse(std::uint16_t function) {
  pc::Registers r;
  r.ax = function;
  pc::Intr(0x33, r);
}

bool PointerAt(int x, int y) {
  pc::Registers r;
  r.ax = 3;
  pc::Intr(0x33, r);
  return r.cx == x && r.dx == y;
}

void MakeCodePageActive(std::uint16_t code_page) {
  pc::Registers r;
  r.ax = 0x6602;
  r.bx = code_page;
  pc::MsDos(r);
}

void StartGraphics(std::int16_t driver) {
  std::int16_t mode = driver == pc::kVgaDriver ? 2 : 0;
  pc::InitGraph(driver, mode, "");
  pc::GraphResult();
}

void Workout() {
  pc::ClrScr();
  pc::WriteLn("The host contract");
  MakeCodePageActive(850);
  pc::WriteLn("Code page 850: \x9B\x9D");
  pc::Sound(440);
  pc::Delay(20);
  pc::NoSound();
  // Two print passes, which go on when a line fails.
  pc::OpenPrinter();
  pc::SetIOChecking(false);
  pc::PrinterWriteLn("A first pass \x9B");
  pc::PrinterWriteLn("of two lines");
  pc::FlushPrinter();
  pc::IOResult();
  pc::PrinterWriteLn("A second pass");
  pc::FlushPrinter();
  pc::IOResult();
  // The driver from its file, too large; one whose file is not there; then
  // the linked one.
  StartGraphics(pc::kVgaDriver);
  StartGraphics(pc::kIbm8514Driver);
  pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga);
  StartGraphics(pc::kVgaDriver);
  pc::TextChanged([] { return std::vector<std::string>{"Choose \x9B"}; });
  pc::DescribeChoices({{"Go", 100, 100, 200, 140}});
  Mouse(0);
  Mouse(1);
  pc::Registers at;
  at.ax = 4;
  at.cx = 320;
  at.dx = 100;
  pc::Intr(0x33, at);
  // The page changes while the user's events come; now and then it changes
  // just before a pause, so that a host that paces its pages declines it and
  // comes back early from the pause to show it. When the last event does
  // not come, the program gives up a while after its time.
  const pc::ProgramTime give_up = kPlan.back().at + 2'000 * kMs;
  for (int i = 0; !PointerAt(kLastX, kLastY) && pc::Machine::Current().now() < give_up; ++i) {
    if (i % 10 == 0) {
      pc::SetFillStyle(pc::kSolidFill, static_cast<std::uint16_t>(i / 10 % 15 + 1));
      pc::Bar(static_cast<std::int16_t>(i % 600), 300, static_cast<std::int16_t>(i % 600 + 30),
              330);
    }
    if (i % 200 == 100) pc::Delay(25);
  }
  Mouse(2);
  pc::RestoreCrtMode();
  MakeCodePageActive(437);
  pc::WriteLn("Code page 437: \x9B\x9D");
}

// One run of the workout, as it crossed the seam.
struct RunRecord {
  std::vector<Call> calls;
  std::vector<std::string> troubles;  // what the recorder saw go wrong
  std::vector<pc::ProgramTime> made;  // when the hand made each planned event
  std::string thrown;                 // what came out of Machine::Run
};

RunRecord RunWorkout(HostWorld::Subject& subject) {
  UserHand& hand = *subject.hand;
  RecordingHost recorder(*subject.host, [&hand](pc::ProgramTime now) { hand.Reach(now); });
  RunRecord run;
  {
    pc::Machine machine(recorder);
    recorder.Watch(&machine);
    hand.Plan(kPlan);
    try {
      machine.Run(Workout);
    } catch (const std::exception& thrown) {
      run.thrown = thrown.what();
    }
    recorder.Watch(nullptr);
  }
  run.calls = recorder.calls();
  run.troubles = recorder.troubles();
  for (std::size_t i = 0; i < kPlan.size(); ++i) run.made.push_back(hand.Made(i));
  return run;
}

// libcups keeps its server and settings per thread, read when first used:
// each host lives in a thread of its own, after its world is set up.
void InFreshThread(const std::function<void()>& work) { std::thread(work).join(); }

std::string Bytes(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
      shown += escaped;
    }
  }
  return shown;
}

std::string EventText(const pc::PointerEvent& event) {
  const char* kind = event.kind == EventKind::kMotion       ? "move"
                     : event.kind == EventKind::kButtonDown ? "down"
                                                            : "up";
  std::string text = kind;
  if (event.kind != EventKind::kMotion) text += std::to_string(event.button);
  return text + " " + std::to_string(event.x) + "," + std::to_string(event.y);
}

std::string ReplyText(const pc::PrinterReply& reply) {
  return "status " + std::to_string(static_cast<int>(reply.status)) +
         (reply.may_still_print ? ", may still print" : "");
}

// The record as lines to compare. With `times`, all of it but real time;
// without, only what does not depend on how fast real time went: no waits,
// no pages (their pacing), and the events without their times and polls.
std::vector<std::string> Transcript(const std::vector<Call>& calls, bool times) {
  std::vector<std::string> lines;
  for (const Call& call : calls) {
    std::string line = CallName(call.kind);
    const std::string at = times ? " at " + std::to_string(call.time) : "";
    switch (call.kind) {
      case CallKind::kSetup:
        line += ": adapter " + std::to_string(static_cast<int>(call.setup.adapter)) +
                ", language " + std::to_string(static_cast<int>(call.setup.language)) + ", mouse " +
                std::to_string(call.setup.mouse_present) + " " +
                std::to_string(call.setup.mouse_buttons) + ", text " +
                std::to_string(call.setup.text_columns) + "x" +
                std::to_string(call.setup.text_rows);
        break;
      case CallKind::kReadFile:
        line += " " + call.text + ": " +
                (call.file ? std::to_string(call.file->size()) + " bytes" : "nothing");
        break;
      case CallKind::kWaitUntil:
      case CallKind::kPresent:
        if (!times) continue;
        line += at + (call.accepted ? ": yes" : ": no");
        break;
      case CallKind::kPoll:
        if (times) {
          line += at + ": now " + std::to_string(call.poll.now) + ", began " +
                  std::to_string(call.poll.began);
          for (const pc::PointerEvent& event : call.events) {
            line += "; " + EventText(event) + " at " + std::to_string(event.at);
          }
        } else {
          for (const pc::PointerEvent& event : call.events) lines.push_back(EventText(event));
          if (!call.poll.close_requested) continue;
        }
        if (call.poll.close_requested) line += ", close";
        break;
      case CallKind::kWarpPointer:
        line += " " + std::to_string(call.x) + "," + std::to_string(call.y);
        break;
      case CallKind::kGraphicsMode:
      case CallKind::kRunEnded:
        line += call.on ? " on" : " off";
        break;
      case CallKind::kCodePageChanged:
        line += " " + std::to_string(static_cast<int>(call.told));
        break;
      case CallKind::kConsole:
        line += " " + std::to_string(static_cast<int>(call.op.kind)) + " " +
                std::to_string(call.op.column) + "," + std::to_string(call.op.row) + " \"" +
                Bytes(call.text) + "\"" + (call.accepted ? "" : ": refused");
        break;
      case CallKind::kSpeaker:
        line += at + " " + std::to_string(call.freq_hz) + " Hz";
        break;
      case CallKind::kPrinterWrite:
        line += " \"" + Bytes(call.text) + "\": " + ReplyText(call.reply);
        break;
      case CallKind::kPrinterIdle:
        line += ": " + ReplyText(call.reply);
        break;
      case CallKind::kNow:
      case CallKind::kUnshownReport:
        line += " " + Bytes(call.text);
        break;
    }
    lines.push_back(line);
  }
  return lines;
}

std::string Where(const Call& call) {
  return std::string(CallName(call.kind)) + "(" + std::to_string(call.time) + ")";
}

// The rules, each over one run's record: what broke them, in words.

// Program time handed to the host never goes backwards, and a poll never
// sets the program's clock back.
Faults TimeGoesBack(const RunRecord& run) {
  Faults faults;
  pc::ProgramTime latest = 0;
  for (const Call& call : run.calls) {
    if (call.kind != CallKind::kWaitUntil && call.kind != CallKind::kPoll &&
        call.kind != CallKind::kSpeaker) {
      continue;
    }
    if (call.time < latest) {
      faults.push_back(Where(call) + " came after program time " + std::to_string(latest));
    }
    latest = std::max(latest, call.time);
    if (call.kind != CallKind::kPoll) continue;
    if (call.poll.now < call.time) {
      faults.push_back(Where(call) + " said the program's clock is at " +
                       std::to_string(call.poll.now));
    }
    latest = std::max(latest, call.poll.now);
  }
  return faults;
}

// Every event the hand made comes once, in the order made; a host may add
// moves of its own (the report of a pointer it placed), nothing else.
Faults EventsLostOrAdded(const RunRecord& run) {
  Faults faults;
  std::size_t next = 0;
  for (const Call& call : run.calls) {
    for (const pc::PointerEvent& event : call.events) {
      if (next < kPlan.size() && EventText(event) == EventText(kPlan[next])) {
        ++next;
      } else if (event.kind != EventKind::kMotion) {
        faults.push_back(Where(call) + " handed over " + EventText(event) +
                         (next < kPlan.size() ? " while " + EventText(kPlan[next]) + " was due"
                                              : " after every event made"));
      }
    }
  }
  if (next < kPlan.size()) faults.push_back(EventText(kPlan[next]) + " never came");
  return faults;
}

// Every event is stamped no earlier than it was made, no later than the
// poll that hands it over began (the hand makes every event before the
// call that hands it over), and in the order they came.
Faults EventsMistimed(const RunRecord& run) {
  Faults faults;
  std::size_t next = 0;
  pc::ProgramTime last_at = 0;
  for (const Call& call : run.calls) {
    for (const pc::PointerEvent& event : call.events) {
      const std::string what =
          Where(call) + ": " + EventText(event) + " at " + std::to_string(event.at);
      if (event.at > call.poll.began) {
        faults.push_back(what + ", after the poll began at " + std::to_string(call.poll.began));
      }
      if (event.at > call.poll.now) {
        faults.push_back(what + ", after the poll's end at " + std::to_string(call.poll.now));
      }
      if (event.at < last_at) {
        faults.push_back(what + ", before the event ahead of it at " + std::to_string(last_at));
      }
      last_at = std::max(last_at, event.at);
      if (next < kPlan.size() && EventText(event) == EventText(kPlan[next])) {
        if (event.at < run.made[next]) {
          faults.push_back(what + ", made at " + std::to_string(run.made[next]));
        }
        ++next;
      }
    }
  }
  return faults;
}

// A poll begins no later than it ends, and no earlier than the one before
// it began.
Faults PollsMistimed(const RunRecord& run) {
  Faults faults;
  pc::ProgramTime last_began = 0;
  for (const Call& call : run.calls) {
    if (call.kind != CallKind::kPoll) continue;
    const std::string what = Where(call) + " began at " + std::to_string(call.poll.began);
    if (call.poll.began > call.poll.now) {
      faults.push_back(what + ", after its end at " + std::to_string(call.poll.now));
    }
    if (call.poll.began < last_began) {
      faults.push_back(what + ", before the poll ahead of it began at " +
                       std::to_string(last_began));
    }
    last_began = std::max(last_began, call.poll.began);
  }
  return faults;
}

// The host's clock starts in Setup, and reads no more than what it is held
// to: the real time since Setup began, on real time; the program's clock
// as the poll was called, for a host that keeps that clock alone. A pause
// waited out on real time ends no sooner than the program's clock says.
Faults ClockAhead(const RunRecord& run, bool real_clock) {
  Faults faults;
  for (const Call& call : run.calls) {
    const pc::ProgramTime bound = real_clock ? call.returned_us : call.time;
    const std::string held = real_clock ? " with " + std::to_string(bound) + " us since Setup began"
                                        : ", ahead of the program's clock";
    if (real_clock && call.kind == CallKind::kWaitUntil && call.accepted &&
        call.returned_us < call.time) {
      faults.push_back(Where(call) + " ended the pause" + held);
    }
    if (call.kind != CallKind::kPoll) continue;
    if (call.poll.began > bound) {
      faults.push_back(Where(call) + " began at " + std::to_string(call.poll.began) + held);
    }
    for (const pc::PointerEvent& event : call.events) {
      if (event.at > bound) {
        faults.push_back(Where(call) + ": " + EventText(event) + " at " + std::to_string(event.at) +
                         held);
      }
    }
  }
  return faults;
}

// A pause comes back early only while a page the host declined waits, and
// the page it came back for is shown then, so the pause goes on to its end.
Faults EarlyWithoutAPage(const RunRecord& run) {
  Faults faults;
  bool page_waiting = false;
  bool came_back_for_it = false;
  for (const Call& call : run.calls) {
    if (call.kind == CallKind::kPresent) {
      if (came_back_for_it && !call.accepted) {
        faults.push_back("the page a pause came back early for was declined again");
      }
      page_waiting = !call.accepted;
      came_back_for_it = false;
    } else if (call.kind == CallKind::kWaitUntil && !call.accepted) {
      if (!page_waiting) faults.push_back(Where(call) + " came back early with no page waiting");
      came_back_for_it = true;
    }
  }
  return faults;
}

// A file larger than asked for comes back cut to one byte more; one that is
// not there comes back as nothing.
Faults FilesMisread(const RunRecord& run) {
  const Files files = DirectoryFiles();
  Faults faults;
  for (const Call& call : run.calls) {
    if (call.kind != CallKind::kReadFile) continue;
    const auto file = files.find(call.text);
    std::optional<std::vector<std::uint8_t>> expected;
    if (file != files.end()) {
      const std::size_t kept = std::min(file->second.size(), call.max_bytes + 1);
      expected.emplace(file->second.begin(),
                       file->second.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    if (call.file == expected) continue;
    faults.push_back(
        "ReadFile(" + call.text + ", " + std::to_string(call.max_bytes) + ") gave " +
        (call.file ? std::to_string(call.file->size()) + " bytes" : std::string("nothing")) +
        (expected ? ", not the first " + std::to_string(expected->size()) : ", not nothing"));
  }
  return faults;
}

// Text reaches the host only in a code page it was told of.
Faults TextBeforeItsCodePage(const RunRecord& run) {
  Faults faults;
  for (const Call& call : run.calls) {
    const bool text = (call.kind == CallKind::kConsole || call.kind == CallKind::kPresent ||
                       call.kind == CallKind::kPrinterWrite) &&
                      !call.text.empty();
    if (text && call.told != call.active) {
      faults.push_back(std::string(CallName(call.kind)) + " \"" + Bytes(call.text) + "\" in " +
                       std::to_string(static_cast<int>(call.active)) + ", the host told of " +
                       std::to_string(static_cast<int>(call.told)));
    }
  }
  return faults;
}

// A printer's reply is one of its statuses, and only a failure may still
// print.
Faults RepliesMalformed(const RunRecord& run) {
  Faults faults;
  for (const Call& call : run.calls) {
    if (call.kind != CallKind::kPrinterWrite && call.kind != CallKind::kPrinterIdle) continue;
    switch (call.reply.status) {
      case pc::PrinterStatus::kOk:
      case pc::PrinterStatus::kNotReady:
      case pc::PrinterStatus::kWriteFault:
      case pc::PrinterStatus::kGeneralFailure:
      case pc::PrinterStatus::kOutOfPaper:
        if (call.reply.status != pc::PrinterStatus::kOk || !call.reply.may_still_print) continue;
        break;
    }
    faults.push_back(std::string(CallName(call.kind)) + " \"" + Bytes(call.text) + "\" replied " +
                     ReplyText(call.reply));
  }
  return faults;
}

Faults EveryFault(const RunRecord& run, bool real_clock) {
  Faults faults = run.troubles;
  if (!run.thrown.empty()) faults.push_back("the run ended by an exception: " + run.thrown);
  for (const auto check :
       {TimeGoesBack, EventsLostOrAdded, EventsMistimed, PollsMistimed, EarlyWithoutAPage,
        FilesMisread, TextBeforeItsCodePage, RepliesMalformed}) {
    const Faults found = check(run);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  const Faults found = ClockAhead(run, real_clock);
  faults.insert(faults.end(), found.begin(), found.end());
  return faults;
}

bool Called(const RunRecord& run, CallKind kind) {
  return std::ranges::any_of(run.calls, [kind](const Call& call) { return call.kind == kind; });
}

struct HostCase {
  const char* name;
  std::unique_ptr<HostWorld> (*world)(const Files& files);
};

void PrintTo(const HostCase& c, std::ostream* out) { *out << c.name; }
std::string CaseName(const HostCase& c) { return c.name; }

class HostContract : public ::testing::TestWithParam<HostCase> {
 protected:
  void SetUp() override {
    world_ = GetParam().world(DirectoryFiles());
    if (const std::string missing = world_->missing(); !missing.empty()) GTEST_SKIP() << missing;
  }

  // The workout on a fresh host, `runs` times one after another.
  std::vector<RunRecord> RunsOnAFreshHost(int runs = 1) {
    std::vector<RunRecord> done;
    InFreshThread([&] {
      HostWorld::Subject subject = world_->NewHost();
      for (int i = 0; i < runs; ++i) done.push_back(RunWorkout(subject));
    });
    return done;
  }
  RunRecord RunOnAFreshHost() { return RunsOnAFreshHost().front(); }

  std::unique_ptr<HostWorld> world_;
};

TEST_P(HostContract, NoCallThrowsOrCallsBackIntoTheMachine) {
  const RunRecord run = RunOnAFreshHost();
  EXPECT_EQ(run.thrown, "");
  EXPECT_EQ(run.troubles, Faults{});
}

TEST_P(HostContract, ProgramTimeNeverGoesBack) {
  EXPECT_EQ(TimeGoesBack(RunOnAFreshHost()), Faults{});
}

TEST_P(HostContract, EveryEventComesOnceInTheOrderMade) {
  EXPECT_EQ(EventsLostOrAdded(RunOnAFreshHost()), Faults{});
}

TEST_P(HostContract, AnEventIsStampedAfterItWasMadeAndBeforeItsPollBegan) {
  EXPECT_EQ(EventsMistimed(RunOnAFreshHost()), Faults{});
}

TEST_P(HostContract, APollBeginsBeforeItEndsAndAfterTheLastBegan) {
  EXPECT_EQ(PollsMistimed(RunOnAFreshHost()), Faults{});
}

TEST_P(HostContract, TheClockStartsAtSetupAndAPauseEndsNoSooner) {
  EXPECT_EQ(ClockAhead(RunOnAFreshHost(), world_->real_clock()), Faults{});
}

TEST_P(HostContract, APauseComesBackEarlyOnlyToShowADeclinedPage) {
  EXPECT_EQ(EarlyWithoutAPage(RunOnAFreshHost()), Faults{});
}

TEST_P(HostContract, AFileTooLargeComesBackCutToOneByteMore) {
  const RunRecord run = RunOnAFreshHost();
  ASSERT_TRUE(Called(run, CallKind::kReadFile));
  EXPECT_EQ(FilesMisread(run), Faults{});
}

TEST_P(HostContract, TextComesOnlyInACodePageTheHostWasToldOf) {
  const RunRecord run = RunOnAFreshHost();
  ASSERT_TRUE(Called(run, CallKind::kCodePageChanged));
  EXPECT_EQ(TextBeforeItsCodePage(run), Faults{});
}

TEST_P(HostContract, PrinterRepliesAreStatusesAndOnlyAFailureMayStillPrint) {
  const RunRecord run = RunOnAFreshHost();
  ASSERT_TRUE(Called(run, CallKind::kPrinterWrite));
  EXPECT_EQ(RepliesMalformed(run), Faults{});
}

// A second machine on a host keeps the whole contract, and crosses the seam
// as one on a fresh host does: the host forgot the first.
TEST_P(HostContract, SetupForgetsTheLastMachine) {
  const RunRecord fresh = RunOnAFreshHost();
  const std::vector<RunRecord> runs = RunsOnAFreshHost(2);
  EXPECT_EQ(EveryFault(runs[1], world_->real_clock()), Faults{});
  const bool times = !world_->real_clock();
  EXPECT_EQ(Transcript(runs[1].calls, times), Transcript(fresh.calls, times));
}

std::unique_ptr<HostWorld> ScriptHostWorld(const Files& files) {
  return std::make_unique<ScriptWorld>(files, std::nullopt);
}
// Its print server takes each job whole and then stops answering: the job
// may still print.
std::unique_ptr<HostWorld> ScriptHostWithAFailingPrinterWorld(const Files& files) {
  return std::make_unique<ScriptWorld>(
      files, pc::PrinterReply{pc::PrinterStatus::kNotReady, /*may_still_print=*/true});
}
std::unique_ptr<HostWorld> SdlHostWorld(const Files& files) {
  return std::make_unique<SdlWorld>(files);
}

// The hosts, one line each: a new host adds its own.
INSTANTIATE_TEST_SUITE_P(Hosts, HostContract,
                         ::testing::Values(HostCase{"Script", ScriptHostWorld},
                                           HostCase{"ScriptWithAFailingPrinter",
                                                    ScriptHostWithAFailingPrinterWorld},
                                           HostCase{"Sdl", SdlHostWorld}),
                         case_names::ByCaseName());

}  // namespace
