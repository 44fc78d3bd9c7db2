// When a host shows the page: only when it looks different from what the
// host showed last, and about once a display frame, so that a stream of
// changes (a dragged pointer, a screen drawn piece by piece) costs one
// present a frame. Times are the host's real time, in microseconds from the
// same origin as the program's clock.
#pragma once

#include <cstdint>

#include "pc/frame.h"
#include "pc/host.h"

namespace pastorion::host {

class FramePacer {
 public:
  enum class Verdict : std::uint8_t {
    kUnchanged,  // it looks like the page shown last: nothing to do
    kShow,       // show it now, then call Shown
    kLater,      // declined: too soon after the last one
  };

  // Forgets what was shown (a new window, a new machine, a mode switch);
  // frames go out at most every interval_us.
  void Start(pc::ProgramTime interval_us);

  Verdict Offer(const pc::Frame& frame, pc::ProgramTime now);
  void Shown(const pc::Frame& frame, pc::ProgramTime now);

  // A page was declined and has not been shown since; the machine will offer
  // it again, and it may go out from next_slot() on.
  bool page_waiting() const { return waiting_; }
  pc::ProgramTime next_slot() const { return next_slot_; }

 private:
  struct Look {
    std::uint64_t changes = 0;
    bool pointer_visible = false;
    int pointer_x = 0;
    int pointer_y = 0;
    friend bool operator==(const Look&, const Look&) = default;
  };
  static Look LookOf(const pc::Frame& frame);

  pc::ProgramTime interval_us_ = 0;
  pc::ProgramTime next_slot_ = 0;
  pc::ProgramTime due_until_ = 0;  // the frames presented so far, paced
  bool shown_any_ = false;
  Look shown_;
  bool waiting_ = false;
};

}  // namespace pastorion::host
