// The mouse driver behind software interrupt 33h.
#pragma once

#include <cstdint>
#include <deque>

#include "pc/host.h"

namespace pc {

class MouseDriver {
 public:
  MouseDriver(bool present, std::uint16_t buttons);

  bool present() const { return present_; }
  std::uint16_t button_count() const;
  int visibility_level() const { return level_; }
  bool pointer_visible() const { return level_ == 0; }
  int x() const { return x_; }
  int y() const { return y_; }
  std::uint16_t buttons_held() const { return held_; }
  int min_x() const { return min_x_; }
  int max_x() const { return max_x_; }
  int min_y() const { return min_y_; }
  int max_y() const { return max_y_; }

  // Function 0: reset. Returns false when no mouse is installed.
  bool Reset();
  void Show();  // function 1
  void Hide();  // function 2
  // Takes the host's events into the queue.
  void Queue(const PointerEvent& event) { pending_.push_back(event); }
  // Function 3 while the program polls: applies the queued motion and at
  // most one button change. A button's new state is reported by a few status
  // calls before that button may change again, so that a press and release
  // that arrive together are seen down by every read of one pass of a wait
  // loop, and no click is lost however short.
  void ApplyPending();
  // Function 3 after the program was busy (it paused, sounded or drew) since
  // its last status call, which began at `waiting_since`: what the hand did
  // before that was not seen by anyone, so those events leave only the
  // buttons and the position as they were then, as the PC's driver reported
  // them. A press still held counts; one already released is gone, and is
  // not taken by the next screen. What the hand did since is kept, in order,
  // as while the program polls: it was done at a waiting screen.
  void CatchUp(ProgramTime waiting_since);

  // How many status calls report a button's state before it may change.
  static constexpr int kSightingsPerChange = 3;
  void MoveTo(int x, int y);                // function 4
  void SetHorizontalRange(int lo, int hi);  // function 7
  void SetVerticalRange(int lo, int hi);    // function 8

 private:
  void Clip();
  // The queued events in order, up to a button change that must wait: a
  // second one in this call (`button_changed` counts one made already), or
  // one of a button whose state has not been seen often enough.
  void ApplyInOrder(bool button_changed);
  // One more status call has reported each button's state.
  void CountSightings();

  bool present_;
  std::uint16_t button_count_;
  int level_ = -1;
  int x_ = 0, y_ = 0;
  std::uint16_t held_ = 0;
  int sightings_[2] = {kSightingsPerChange, kSightingsPerChange};  // left, right
  int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 199;
  std::deque<PointerEvent> pending_;
};

}  // namespace pc
