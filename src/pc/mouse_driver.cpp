#include "pc/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace pc {

MouseDriver::MouseDriver(bool present, std::uint16_t buttons)
    : present_(present), button_count_(buttons) {}

bool MouseDriver::Reset() {
  if (!present_) return false;
  level_ = -1;
  held_ = 0;
  sightings_[0] = sightings_[1] = kSightingsPerChange;
  min_x_ = 0;
  max_x_ = 639;
  min_y_ = 0;
  max_y_ = 199;
  x_ = (min_x_ + max_x_ + 1) / 2;
  y_ = (min_y_ + max_y_ + 1) / 2;
  return true;
}

std::uint16_t MouseDriver::button_count() const { return button_count_; }

void MouseDriver::Show() {
  if (level_ < 0) ++level_;
}

void MouseDriver::Hide() { --level_; }

void MouseDriver::ApplyPending() {
  ApplyInOrder(false);
  CountSightings();
}

void MouseDriver::ApplyInOrder(bool button_changed) {
  while (!pending_.empty()) {
    const PointerEvent& event = pending_.front();
    if (event.kind != PointerEvent::Kind::kMotion) {
      const int index = event.button == 2 ? 1 : 0;
      const auto bit = static_cast<std::uint16_t>(1 << index);
      const std::uint16_t after =
          event.kind == PointerEvent::Kind::kButtonDown ? (held_ | bit) : (held_ & ~bit);
      if (after != held_) {
        if (button_changed || sightings_[index] < kSightingsPerChange) break;
        held_ = after;
        sightings_[index] = 0;
        button_changed = true;
      }
    }
    x_ = event.x;
    y_ = event.y;
    Clip();
    pending_.pop_front();
  }
}

void MouseDriver::CatchUp(ProgramTime waiting_since) {
  std::uint16_t held = held_;
  while (!pending_.empty() && pending_.front().at < waiting_since) {
    const PointerEvent& event = pending_.front();
    if (event.kind != PointerEvent::Kind::kMotion) {
      const auto bit = static_cast<std::uint16_t>(event.button == 2 ? 2 : 1);
      held = event.kind == PointerEvent::Kind::kButtonDown ? (held | bit) : (held & ~bit);
    }
    x_ = event.x;
    y_ = event.y;
    pending_.pop_front();
  }
  Clip();
  bool button_changed = false;
  for (int index = 0; index < 2; ++index) {
    const auto bit = static_cast<std::uint16_t>(1 << index);
    if ((held ^ held_) & bit) {
      sightings_[index] = 0;
      button_changed = true;
    }
  }
  held_ = held;
  // Catching up is this call's change of the buttons, if it made one (both
  // found down are seen down together); the events since wait behind it.
  ApplyInOrder(button_changed);
  CountSightings();
}

void MouseDriver::CountSightings() {
  for (int& sightings : sightings_) {
    if (sightings < kSightingsPerChange) ++sightings;
  }
}

void MouseDriver::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
  Clip();
}

void MouseDriver::SetHorizontalRange(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  min_x_ = lo;
  max_x_ = hi;
  Clip();
}

void MouseDriver::SetVerticalRange(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  min_y_ = lo;
  max_y_ = hi;
  Clip();
}

void MouseDriver::Clip() {
  x_ = std::clamp(x_, min_x_, max_x_);
  y_ = std::clamp(y_, min_y_, max_y_);
}

}  // namespace pc
