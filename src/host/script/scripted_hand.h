// A scripted hand on the mouse: a list of steps taken lazily, as the program
// polls the mouse, so that waits count the program's own time.
#pragma once

#include <cstddef>
#include <vector>

#include "pc/host.h"

namespace script {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

class ScriptedHand {
 public:
  // The builder: each call appends a step and returns the hand, so a script
  // reads as one sentence: hand.Click(170, 245).Wait(10).HoldBoth(100).
  ScriptedHand& Move(int x, int y);
  ScriptedHand& Press(int button = kLeftButton);
  ScriptedHand& Release(int button = kLeftButton);
  // No further step until the program's clock has moved on `ms` from the
  // poll at which the wait was reached.
  ScriptedHand& Wait(int ms);
  ScriptedHand& Hold(int button, int ms);
  // Notes the program time at which the hand gets here, for WaitSinceMark.
  ScriptedHand& Mark();
  // No further step until the program's clock is `ms` past the mark. Unlike
  // Wait, this keeps to the clock however long the program was busy before
  // it polled again: the steps whose time came meanwhile arrive together.
  ScriptedHand& WaitSinceMark(int ms);
  // Move, press, hold 50 ms, release: a click a person makes.
  ScriptedHand& Click(int x, int y);
  // Two such clicks `apart_ms` from press to press, kept to the clock: a
  // quick second click comes while the program may still be answering the
  // first.
  ScriptedHand& DoubleClick(int x, int y, int apart_ms);
  ScriptedHand& PressBoth();
  ScriptedHand& ReleaseBoth();
  ScriptedHand& HoldBoth(int ms);
  // Closes the window, as the user of a desktop would.
  ScriptedHand& Close();

  // Takes every step whose time has come at program time `now`, appending
  // their pointer events, each stamped with the time its step came (the end
  // of the wait before it); returns true when one of them closed the window.
  bool TakeSteps(pc::ProgramTime now, std::vector<pc::PointerEvent>& events);

  // The mouse driver placed the pointer: the hand is there now, until its
  // next Move.
  void PlacedAt(int x, int y);

  // A new machine starts its clock again: the times the hand kept on the
  // last one's clock go. A wait that had begun begins again when the hand
  // next reaches it, and the steps after it are stamped on the new clock.
  void ForgetTimes();

  bool done() const { return next_ == steps_.size(); }
  std::size_t steps_left() const { return steps_.size() - next_; }

 private:
  struct Step {
    enum class Kind { kMove, kPress, kRelease, kWait, kMark, kWaitSinceMark, kClose };
    Kind kind;
    int x = 0;  // kMove
    int y = 0;
    int button = 0;               // kPress, kRelease
    pc::ProgramTime wait_us = 0;  // kWait, kWaitSinceMark
  };

  ScriptedHand& Append(const Step& step);

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool waiting_ = false;  // the step at next_ is a wait that has begun
  pc::ProgramTime wait_began_ = 0;
  pc::ProgramTime mark_ = 0;
  pc::ProgramTime due_ = 0;  // when the steps since the last wait came
  // Where the hand is; it starts at the middle of the page.
  int x_ = 320;
  int y_ = 240;
};

}  // namespace script
