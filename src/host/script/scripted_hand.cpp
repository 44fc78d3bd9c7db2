#include "host/script/scripted_hand.h"

#include <algorithm>

namespace script {
namespace {

// How long a person's click holds the button down.
constexpr int kClickHold_ms = 50;

constexpr pc::ProgramTime kMicrosecondsPerMillisecond = 1000;

}  // namespace

ScriptedHand& ScriptedHand::Append(const Step& step) {
  steps_.push_back(step);
  return *this;
}

ScriptedHand& ScriptedHand::Move(int x, int y) {
  return Append({.kind = Step::Kind::kMove, .x = x, .y = y});
}

ScriptedHand& ScriptedHand::Press(int button) {
  return Append({.kind = Step::Kind::kPress, .button = button});
}

ScriptedHand& ScriptedHand::Release(int button) {
  return Append({.kind = Step::Kind::kRelease, .button = button});
}

ScriptedHand& ScriptedHand::Wait(int ms) {
  return Append({.kind = Step::Kind::kWait, .wait_us = ms * kMicrosecondsPerMillisecond});
}

ScriptedHand& ScriptedHand::Mark() { return Append({.kind = Step::Kind::kMark}); }

ScriptedHand& ScriptedHand::WaitSinceMark(int ms) {
  return Append({.kind = Step::Kind::kWaitSinceMark, .wait_us = ms * kMicrosecondsPerMillisecond});
}

ScriptedHand& ScriptedHand::Hold(int button, int ms) {
  return Press(button).Wait(ms).Release(button);
}

ScriptedHand& ScriptedHand::Click(int x, int y) {
  return Move(x, y).Hold(kLeftButton, kClickHold_ms);
}

ScriptedHand& ScriptedHand::DoubleClick(int x, int y, int apart_ms) {
  return Move(x, y)
      .Mark()
      .Press()
      .WaitSinceMark(kClickHold_ms)
      .Release()
      .WaitSinceMark(apart_ms)
      .Press()
      .WaitSinceMark(apart_ms + kClickHold_ms)
      .Release();
}

ScriptedHand& ScriptedHand::PressBoth() { return Press(kLeftButton).Press(kRightButton); }

ScriptedHand& ScriptedHand::ReleaseBoth() { return Release(kLeftButton).Release(kRightButton); }

ScriptedHand& ScriptedHand::HoldBoth(int ms) { return PressBoth().Wait(ms).ReleaseBoth(); }

ScriptedHand& ScriptedHand::Close() { return Append({.kind = Step::Kind::kClose}); }

void ScriptedHand::PlacedAt(int x, int y) {
  x_ = x;
  y_ = y;
}

void ScriptedHand::ForgetTimes() {
  waiting_ = false;
  wait_began_ = 0;
  mark_ = 0;
  due_ = 0;
}

bool ScriptedHand::TakeSteps(pc::ProgramTime now, std::vector<pc::PointerEvent>& events) {
  using Kind = pc::PointerEvent::Kind;
  bool close = false;
  while (next_ < steps_.size()) {
    const Step& step = steps_[next_];
    switch (step.kind) {
      case Step::Kind::kMove:
        x_ = step.x;
        y_ = step.y;
        events.push_back({.kind = Kind::kMotion, .x = x_, .y = y_, .at = due_});
        break;
      case Step::Kind::kPress:
      case Step::Kind::kRelease:
        events.push_back(
            {.kind = step.kind == Step::Kind::kPress ? Kind::kButtonDown : Kind::kButtonUp,
             .x = x_,
             .y = y_,
             .button = step.button,
             .at = due_});
        break;
      case Step::Kind::kWait:
        if (!waiting_) {
          waiting_ = true;
          wait_began_ = now;
        }
        if (now - wait_began_ < step.wait_us) return close;
        waiting_ = false;
        due_ = wait_began_ + step.wait_us;
        break;
      case Step::Kind::kMark:
        mark_ = now;
        break;
      case Step::Kind::kWaitSinceMark:
        if (now - mark_ < step.wait_us) return close;
        due_ = std::max(due_, mark_ + step.wait_us);
        break;
      case Step::Kind::kClose:
        close = true;
        break;
    }
    ++next_;
  }
  return close;
}

}  // namespace script
