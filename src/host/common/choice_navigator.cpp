#include "host/common/choice_navigator.h"

#include <cstddef>

namespace pastorion::host {
namespace {

bool Contains(const pc::Choice& choice, pc::PagePoint point) {
  return choice.left <= point.x && point.x <= choice.right && choice.top <= point.y &&
         point.y <= choice.bottom;
}

}  // namespace

std::optional<pc::PagePoint> StepToChoice(std::span<const pc::Choice> choices,
                                          pc::PagePoint pointer, ChoiceStep step) {
  if (choices.empty()) return std::nullopt;
  const std::size_t count = choices.size();
  // The program takes a click on the first choice that holds it; so does this.
  std::size_t on = count;
  for (std::size_t i = 0; i < count && on == count; ++i) {
    if (Contains(choices[i], pointer)) on = i;
  }
  std::size_t to = 0;
  switch (step) {
    case ChoiceStep::kNext:
      to = on == count ? 0 : (on + 1) % count;
      break;
    case ChoiceStep::kPrevious:
      to = on == count ? count - 1 : (on + count - 1) % count;
      break;
    case ChoiceStep::kFirst:
      to = 0;
      break;
    case ChoiceStep::kLast:
      to = count - 1;
      break;
  }
  return pc::ChoiceCentre(choices[to]);
}

}  // namespace pastorion::host
