#include "host/common/frame_pacer.h"

#include <algorithm>

namespace pastorion::host {

void FramePacer::Start(pc::ProgramTime interval_us) {
  *this = FramePacer();
  interval_us_ = interval_us;
}

FramePacer::Look FramePacer::LookOf(const pc::Frame& frame) {
  Look look{frame.changes(), frame.pointer_visible, 0, 0};
  // A hidden pointer's position is not seen.
  if (frame.pointer_visible) {
    look.pointer_x = frame.pointer_x;
    look.pointer_y = frame.pointer_y;
  }
  return look;
}

FramePacer::Verdict FramePacer::Offer(const pc::Frame& frame, pc::ProgramTime now) {
  if (shown_any_ && LookOf(frame) == shown_) {
    waiting_ = false;
    return Verdict::kUnchanged;
  }
  if (now >= next_slot_) return Verdict::kShow;
  waiting_ = true;
  return Verdict::kLater;
}

void FramePacer::Shown(const pc::Frame& frame, pc::ProgramTime now) {
  shown_any_ = true;
  shown_ = LookOf(frame);
  waiting_ = false;
  // One frame's worth of grace: two changes in quick succession (the pointer
  // hidden, then a button drawn pressed) both go out at once; a stream of
  // them goes out once a frame.
  due_until_ = std::max(due_until_, now) + interval_us_;
  next_slot_ = due_until_ - interval_us_;
}

}  // namespace pastorion::host
