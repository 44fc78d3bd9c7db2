// Moving between the screen's choices without a mouse: where the pointer goes
// for the next, previous, first or last choice of the screen description.
#pragma once

#include <optional>
#include <span>

#include "pc/screen_description.h"

namespace pastorion::host {

enum class ChoiceStep { kNext, kPrevious, kFirst, kLast };

// Where the pointer goes for a step from `pointer`: the centre
// (pc::ChoiceCentre) of the choice after (or before) the one it stands on,
// round from the last to the first and back; from a place on no choice, the first (or the last).
// Nothing when the screen offers no choice.
std::optional<pc::PagePoint> StepToChoice(std::span<const pc::Choice> choices,
                                          pc::PagePoint pointer, ChoiceStep step);

}  // namespace pastorion::host
