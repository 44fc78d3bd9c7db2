#include "run_plan.h"

#include <array>
#include <span>
#include <string_view>

#include "pc/machine.h"

namespace soak {
namespace {

using Kind = HandStep::Kind;

// The buttons of every screen as the program places them, by caption and
// reference point; the hit box is derived the way the toolkit derives it.
struct Target {
  std::string_view caption;
  int x, y;
};

enum TargetGroup : std::uint8_t {
  kDialogue,
  kAnswers,
  kBackUp,
  kAreas,
  kAdviceBar,
  kConfirmation,
  kGroupCount,
};

constexpr Target kDialogueTargets[] = {
    {"Fine!", 170, 245},    {"Middling", 275, 245}, {"Terrible!", 400, 245},
    {"Brother", 224, 323},  {"Sister", 360, 323},   {"Information", 216, 382},
    {"Continue", 360, 382}, {"Continue", 340, 389}, {"Continue", 288, 345},
};
constexpr Target kAnswerTargets[] = {
    {"Very true", 294, 177},
    {"Fairly true", 286, 217},
    {"Not so true", 286, 257},
    {"Not true at all", 270, 297},
};
constexpr Target kBackUpTargets[] = {{"Back up", 296, 382}};
// The shortest area name has five letters: a box that wide lies inside
// every area's button.
constexpr Target kAreaTargets[] = {
    {"xxxxx", 95, 157}, {"xxxxx", 95, 197}, {"xxxxx", 95, 237},
    {"xxxxx", 95, 277}, {"xxxxx", 95, 317}, {"xxxxx", 95, 357},
};
constexpr Target kAdviceBarTargets[] = {{"Print", 244, 397}, {"Continue", 340, 397}};
constexpr Target kConfirmationTargets[] = {{"Print", 260, 178}, {"Cancel", 356, 178}};
constexpr std::span<const Target> kGroups[kGroupCount] = {
    kDialogueTargets, kAnswerTargets,    kBackUpTargets,
    kAreaTargets,     kAdviceBarTargets, kConfirmationTargets,
};
// On every screen, apart from the groups, as a gesture of its own.
constexpr Target kQuitTarget = {"Quit", 530, 397};

enum Gesture : std::uint8_t {
  kButtonClick,
  kPageClick,     // anywhere on the page, mostly beside the buttons
  kOffPageClick,  // where the pointer cannot be: the driver clips it
  kPointerMove,
  kRightClick,
  kBothButtons,
  kLoneEdge,  // a press or a release of one button, unmatched
  kIdle,
  kQuitClick,
  kWindowClose,
  kBackUpRun,  // "Back up" again and again, past the first statement
  kGestureCount,
};

// A hand's habits: how often it makes each gesture, in 1000, and where its
// button clicks go. A steady hand answers and reads; a restless one does
// everything else too, and quits early more often.
struct Profile {
  std::array<int, kGestureCount> gestures;
  std::array<int, kGroupCount> targets;
};

constexpr Profile kProfiles[] = {
    // steady
    {{935, 25, 10, 10, 10, 10, 8, 5, 1, 1, 2}, {100, 560, 50, 110, 110, 70}},
    // restless
    {{470, 120, 80, 70, 60, 80, 60, 20, 25, 15, 10}, {200, 300, 150, 100, 150, 100}},
    // answers everything, backs up a lot, hardly ever leaves
    {{957, 10, 5, 5, 5, 10, 5, 2, 0, 1, 30}, {100, 550, 200, 80, 50, 20}},
};

int Pick(ByteSource& bytes, std::span<const int> weights) {
  int total = 0;
  for (int w : weights) total += w;
  int r = bytes.Below(total);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return static_cast<int>(i);
    r -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

// From nothing (a press and its release in one poll) to seconds.
int HoldMs(ByteSource& bytes) {
  const int r = bytes.Next();
  if (r < 40) return 0;
  if (r < 80) return 1 + bytes.Below(10);
  if (r < 210) return 20 + bytes.Below(100);
  if (r < 250) return 120 + bytes.Below(600);
  return 1000 + bytes.Below(4000);
}

// The pause after a gesture, before the next. A pause is time the program
// spends polling (a poll every 50 us of program time, the soak's largest
// cost), so most are short and long ones rare; the program's own sounds and
// pauses in between cost nothing.
int PauseMs(ByteSource& bytes) {
  const int r = bytes.Next();
  if (r < 120) return 0;
  if (r < 215) return 1 + bytes.Below(20);
  if (r < 254) return 20 + bytes.Below(200);
  return 300 + bytes.Below(1000);
}

struct Point {
  int x, y;
};

// Inside the button's box, on its edge, or one pixel beyond it.
Point AimAt(ByteSource& bytes, const Target& target) {
  const int x8 = target.x - target.x % 8;
  const int left = x8 - 14;
  const int right = x8 + 8 * static_cast<int>(target.caption.size()) + 13;
  const int top = target.y - 12;
  const int bottom = target.y + 18;
  const int where = bytes.Next();
  if (where < 180) {
    return {left + bytes.Below(right - left + 1), top + bytes.Below(bottom - top + 1)};
  }
  const int outside = where < 220 ? 0 : 1;
  switch (bytes.Below(4)) {
    case 0:
      return {left - outside, top + bytes.Below(bottom - top + 1)};
    case 1:
      return {right + outside, top + bytes.Below(bottom - top + 1)};
    case 2:
      return {left + bytes.Below(right - left + 1), top - outside};
    default:
      return {left + bytes.Below(right - left + 1), bottom + outside};
  }
}

Point OffPage(ByteSource& bytes) {
  const int x = bytes.Below(12000) - 6000;
  const int y = bytes.Below(12000) - 6000;
  // Mostly just past an edge, where a real pointer leaves the window.
  switch (bytes.Below(5)) {
    case 0:
      return {-1 - bytes.Below(40), y};
    case 1:
      return {640 + bytes.Below(40), y};
    case 2:
      return {x, -1 - bytes.Below(40)};
    case 3:
      return {x, 480 + bytes.Below(40)};
    default:
      return {x, y};
  }
}

class PlanWriter {
 public:
  explicit PlanWriter(std::vector<HandStep>& steps) : steps_(steps) {}
  void Move(Point p) { steps_.push_back({.kind = Kind::kMove, .x = p.x, .y = p.y}); }
  void Press(int button) { steps_.push_back({.kind = Kind::kPress, .button = button}); }
  void Release(int button) { steps_.push_back({.kind = Kind::kRelease, .button = button}); }
  void Wait(int ms) {
    if (ms > 0) steps_.push_back({.kind = Kind::kWait, .ms = ms});
  }
  void Close() { steps_.push_back({.kind = Kind::kClose}); }
  void Click(Point p, int button, int hold_ms) {
    Move(p);
    Press(button);
    Wait(hold_ms);
    Release(button);
  }

 private:
  std::vector<HandStep>& steps_;
};

void DecodeGesture(ByteSource& bytes, const Profile& profile, PlanWriter& hand) {
  using script::kLeftButton;
  using script::kRightButton;
  switch (Pick(bytes, profile.gestures)) {
    case kButtonClick: {
      const std::span<const Target> group = kGroups[Pick(bytes, profile.targets)];
      const Target& target = group[bytes.Below(static_cast<int>(group.size()))];
      hand.Click(AimAt(bytes, target), kLeftButton, HoldMs(bytes));
      break;
    }
    case kPageClick:
      hand.Click({bytes.Below(640), bytes.Below(480)}, kLeftButton, HoldMs(bytes));
      break;
    case kOffPageClick:
      hand.Click(OffPage(bytes), kLeftButton, HoldMs(bytes));
      break;
    case kPointerMove:
      hand.Move(bytes.Chance(128) ? OffPage(bytes) : Point{bytes.Below(640), bytes.Below(480)});
      break;
    case kRightClick:
      hand.Click({bytes.Below(640), bytes.Below(480)}, kRightButton, HoldMs(bytes));
      break;
    case kBothButtons: {
      // Either button first, a little apart or together, released in
      // either order.
      const int first = bytes.Chance(128) ? kLeftButton : kRightButton;
      const int second = first == kLeftButton ? kRightButton : kLeftButton;
      hand.Press(first);
      hand.Wait(bytes.Chance(128) ? 0 : bytes.Below(100));
      hand.Press(second);
      hand.Wait(HoldMs(bytes));
      const bool first_up_first = bytes.Chance(128);
      hand.Release(first_up_first ? first : second);
      hand.Wait(bytes.Chance(128) ? 0 : bytes.Below(100));
      hand.Release(first_up_first ? second : first);
      break;
    }
    case kLoneEdge: {
      const int button = bytes.Chance(160) ? kLeftButton : kRightButton;
      if (bytes.Chance(128)) {
        hand.Press(button);
      } else {
        hand.Release(button);
      }
      break;
    }
    case kIdle:
      hand.Wait(200 + bytes.Below(1500));
      break;
    case kQuitClick:
      hand.Click(AimAt(bytes, kQuitTarget), kLeftButton, HoldMs(bytes));
      break;
    case kWindowClose:
      hand.Close();
      break;
    case kBackUpRun:
      for (int i = 2 + bytes.Below(10); i > 0; --i) {
        hand.Click(AimAt(bytes, kBackUpTargets[0]), kLeftButton, HoldMs(bytes));
      }
      break;
  }
  hand.Wait(PauseMs(bytes));
}

constexpr pc::Adapter kAdapters[] = {
    pc::Adapter::kNone,      pc::Adapter::kMda,       pc::Adapter::kCga,
    pc::Adapter::kEgaMono,   pc::Adapter::kEgaColour, pc::Adapter::kVgaMono,
    pc::Adapter::kVgaColour, pc::Adapter::kMcgaMono,  pc::Adapter::kMcgaColour,
    pc::Adapter::kHercules,  pc::Adapter::kIbm8514,
};
constexpr pc::PrinterStatus kFailures[] = {
    pc::PrinterStatus::kNotReady,
    pc::PrinterStatus::kOutOfPaper,
    pc::PrinterStatus::kWriteFault,
    pc::PrinterStatus::kGeneralFailure,
};

// Most runs get the usual machine; some an odd one, whose run ends early
// at the display gate, the mouse check or graphics start.
void DecodeMachine(ByteSource& bytes, script::ScriptConfig& config) {
  if (bytes.Chance(24)) {
    pc::MachineSetup& setup = config.setup;
    setup.adapter = kAdapters[bytes.Below(std::size(kAdapters))];
    constexpr int kFontHeights[] = {8, 14, 16};
    setup.font_height = kFontHeights[bytes.Below(3)];
    constexpr std::uint8_t kBiosModes[] = {3, 7, 2, 0x12, 0x13};
    setup.bios_mode = kBiosModes[bytes.Below(5)];
    setup.mouse_present = bytes.Chance(200);
    setup.mouse_buttons = static_cast<std::uint16_t>(bytes.Below(4));
  }
  config.clock.year = 1980 + bytes.Below(130);
  config.clock.hour = bytes.Below(24);
  config.clock.minute = bytes.Below(60);
  config.console_broken = bytes.Chance(6);
  const int printer = bytes.Next();
  if (printer < 128) {
    config.printer_failure = script::PrinterFailure{
        .at_line = 1 + bytes.Below(45),
        .status = kFailures[bytes.Below(4)],
        .from_then_on = bytes.Chance(128),
    };
  } else if (printer < 160) {
    // A print server that takes every line and refuses the finished job.
    config.printer_refuses_jobs = pc::PrinterReply{kFailures[bytes.Below(4)]};
  }
}

constexpr int kMaxGestures = 600;

}  // namespace

RunPlan DecodeRun(ByteSource& bytes) {
  RunPlan plan;
  DecodeMachine(bytes, plan.config);
  const Profile& profile = kProfiles[bytes.Below(std::size(kProfiles))];
  // Mostly long enough to reach the diagnosis, some short.
  const int gestures = bytes.Chance(64) ? 1 + bytes.Below(200) : 200 + bytes.Below(kMaxGestures);
  PlanWriter hand(plan.steps);
  for (int i = 0; i < gestures; ++i) {
    const std::size_t before = plan.steps.size();
    DecodeGesture(bytes, profile, hand);
    if (bytes.exhausted()) {
      plan.steps.resize(before);
      break;
    }
  }
  // The user who is done closes the window.
  hand.Close();
  // A sound program ends within the plan's waits and a few polls a step:
  // past that, the run is taken to hang.
  std::int64_t wait_ms = 0;
  for (const HandStep& step : plan.steps) wait_ms += step.ms;
  plan.config.max_polls = wait_ms * 1000 / pc::Machine::kMouseCallCost_us +
                          100 * static_cast<std::int64_t>(plan.steps.size()) + 100'000;
  return plan;
}

void GiveToHand(const RunPlan& plan, script::ScriptedHand& hand) {
  for (const HandStep& step : plan.steps) {
    switch (step.kind) {
      case Kind::kMove:
        hand.Move(step.x, step.y);
        break;
      case Kind::kPress:
        hand.Press(step.button);
        break;
      case Kind::kRelease:
        hand.Release(step.button);
        break;
      case Kind::kWait:
        hand.Wait(step.ms);
        break;
      case Kind::kClose:
        hand.Close();
        break;
    }
  }
}

std::string DescribePlan(const RunPlan& plan) {
  const pc::MachineSetup& setup = plan.config.setup;
  std::string text =
      "machine: adapter " + std::to_string(static_cast<int>(setup.adapter)) + ", font height " +
      std::to_string(setup.font_height) + ", BIOS mode " + std::to_string(setup.bios_mode) +
      ", mouse " + (setup.mouse_present ? "present" : "absent") + " (BX " +
      std::to_string(setup.mouse_buttons) + "), clock " + std::to_string(plan.config.clock.year) +
      " " + std::to_string(plan.config.clock.hour) + ":" +
      std::to_string(plan.config.clock.minute) +
      (plan.config.console_broken ? ", console broken" : "") + "\n";
  if (const auto& refusal = plan.config.printer_refuses_jobs) {
    text += "printer refuses every finished job with status " +
            std::to_string(static_cast<int>(refusal->status)) + "\n";
  }
  if (const auto& failure = plan.config.printer_failure) {
    text += "printer fails line " + std::to_string(failure->at_line) +
            (failure->from_then_on ? " and every later one" : "") + " with status " +
            std::to_string(static_cast<int>(failure->status)) + "\n";
  }
  for (const HandStep& step : plan.steps) {
    switch (step.kind) {
      case Kind::kMove:
        text += "move " + std::to_string(step.x) + " " + std::to_string(step.y) + "\n";
        break;
      case Kind::kPress:
        text += "press " + std::to_string(step.button) + "\n";
        break;
      case Kind::kRelease:
        text += "release " + std::to_string(step.button) + "\n";
        break;
      case Kind::kWait:
        text += "wait " + std::to_string(step.ms) + "\n";
        break;
      case Kind::kClose:
        text += "close\n";
        break;
    }
  }
  return text;
}

}  // namespace soak
