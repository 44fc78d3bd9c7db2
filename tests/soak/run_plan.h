// A whole random run: the machine it runs on and what the hand does, decoded
// from bytes. The hand aims mostly at the program's buttons, so that runs go
// deep (the questionnaire, the diagnosis, printing), and otherwise does what
// people and broken mice do: clicks beside and off the page, holds from 0 ms
// to seconds, one button or both, presses without releases, clicks that land
// while a sound plays or a screen is drawn, "Back up", "Quit" and closing the
// window anywhere. Every plan ends by closing the window, so every run ends.
#pragma once

#include <string>
#include <vector>

#include "byte_source.h"
#include "host/script/script_config.h"
#include "host/script/scripted_hand.h"

namespace soak {

struct HandStep {
  enum class Kind : std::uint8_t { kMove, kPress, kRelease, kWait, kClose };
  Kind kind = Kind::kWait;
  int x = 0;  // kMove
  int y = 0;
  int button = script::kLeftButton;  // kPress, kRelease
  int ms = 0;                        // kWait
};

struct RunPlan {
  script::ScriptConfig config;
  std::vector<HandStep> steps;
};

// Reads the machine, then the hand's gestures until the plan's length or the
// end of a finite source; a gesture cut short by the end is left out.
RunPlan DecodeRun(ByteSource& bytes);

void GiveToHand(const RunPlan& plan, script::ScriptedHand& hand);

// The plan as text, one step a line, for replaying a failure by eye.
std::string DescribePlan(const RunPlan& plan);

}  // namespace soak
