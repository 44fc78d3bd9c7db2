// Moving between the screen's choices without a mouse: where the pointer goes
// for the next, previous, first or last choice of the screen description.
#pragma once

#include <optional>
#include <span>

#include "pc/screen_description.h"

namespace pastorion::host {

struct PagePoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

enum class ChoiceStep { kNext, kPrevious, kFirst, kLast };

// The middle of the choice's rectangle, where a click surely lands on it.
PagePoint ChoiceCentre(const pc::Choice& choice);

// Where the pointer goes for a step from `pointer`: the centre of the choice
// after (or before) the one it stands on, round from the last to the first
// and back; from a place on no choice, the first (or the last). Nothing when
// the screen offers no choice.
std::optional<PagePoint> StepToChoice(std::span<const pc::Choice> choices, PagePoint pointer,
                                      ChoiceStep step);

}  // namespace pastorion::host
