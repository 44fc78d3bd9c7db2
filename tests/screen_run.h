// Runs one of the later screens on a fresh machine driven by a scripted hand,
// with the screen set up as the opening dialogue leaves it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/script/script_host.h"
#include "pc/machine.h"
#include "pc/screen_description.h"
#include "run_state/run_state.h"
#include "ui/push_button.h"

namespace screen_run {

// A script host that lets a test look at the program at every mouse poll,
// and give it events of its own beside the hand's.
class WatchingHost : public script::ScriptHost {
 public:
  std::function<void()> on_poll;
  // Appends, after the hand's, the events of the poll at `now`, and says
  // when it ends: a poll may wait for an event, as a desktop's does.
  std::function<pc::ProgramTime(pc::ProgramTime now, std::vector<pc::PointerEvent>& events)>
      more_events;

  pc::PollResult Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>& events) override {
    if (on_poll) on_poll();
    pc::PollResult result = ScriptHost::Poll(now, events);
    if (more_events) result.now = more_events(now, events);
    return result;
  }
};

// Where a person clicks a button given by its caption and reference point:
// the centre of the place it takes a click on.
pc::PagePoint ButtonCentre(std::string_view caption, int x, int y);

// One run of a screen, with a run state of its own: fresh, current while the
// screen runs, and there to read afterwards.
class ScreenRun {
 public:
  WatchingHost& host() { return host_; }
  script::ScriptedHand& hand() { return host_.hand(); }
  script::ScriptConfig& config() { return host_.config(); }
  pc::Machine& machine() { return *machine_; }
  const pc::Frame& frame() const { return machine_->frame(); }
  pastorion::RunState& state() { return state_; }

  // Starts the modules and graphics, draws the panel, its title and "Quit",
  // then runs `screen`. Gives the exit code, or nothing when the program was
  // still waiting after the script's last step.
  std::optional<int> Run(const std::function<void()>& screen);

  // The click of a person on a button.
  ScreenRun& ClickButton(std::string_view caption, int x, int y);
  ScreenRun& ClickButton(const pastorion::Button& button) {
    return ClickButton(button.caption, button.x, button.y);
  }

 private:
  WatchingHost host_;
  std::optional<pc::Machine> machine_;
  pastorion::RunState state_;
};

// True when panel row `row` of the given column (x = 77 or 269) shows
// exactly `text` in shadowed panel lettering, compared pixel for pixel with
// the same text written on a page of its own.
bool RowShows(const pc::Frame& frame, int column_x, int row_top, std::string_view text);

// Counts how often the falling buzz of a miss started.
int MissBuzzes(const std::vector<pc::SpeakerChange>& timeline);

}  // namespace screen_run
