#include "host/common/choice_navigator.h"

#include <cstddef>

namespace pastorion::host {
namespace {

bool Contains(const pc::Choice& choice, PagePoint point) {
  return choice.left <= point.x && point.x <= choice.right && choice.top <= point.y &&
         point.y <= choice.bottom;
}

}  // namespace

PagePoint ChoiceCentre(const pc::Choice& choice) {
  return {(choice.left + choice.right) / 2, (choice.top + choice.bottom) / 2};
}

std::optional<PagePoint> StepToChoice(std::span<const pc::Choice> choices, PagePoint pointer,
                                      ChoiceStep step) {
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
  return ChoiceCentre(choices[to]);
}

}  // namespace pastorion::host
