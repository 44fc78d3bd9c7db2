#include "host/sdl/keyboard_access.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "host/sdl/page_window.h"

namespace pastorion::sdl {
namespace {

using host::ChoiceStep;

// Keys held with these are someone else's: the window manager's, or the
// window's own (Alt+Enter).
constexpr Uint16 kForeignModifiers = KMOD_CTRL | KMOD_ALT | KMOD_GUI;

std::optional<ChoiceStep> StepFor(SDL_Keycode key, Uint16 modifiers) {
  switch (key) {
    case SDLK_TAB:
      return (modifiers & KMOD_SHIFT) != 0 ? ChoiceStep::kPrevious : ChoiceStep::kNext;
    case SDLK_RIGHT:
    case SDLK_DOWN:
      return ChoiceStep::kNext;
    case SDLK_LEFT:
    case SDLK_UP:
      return ChoiceStep::kPrevious;
    case SDLK_HOME:
      return ChoiceStep::kFirst;
    case SDLK_END:
      return ChoiceStep::kLast;
    default:
      return std::nullopt;
  }
}

bool IsClickKey(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
}

}  // namespace

void KeyboardAccess::Describe(const pc::ScreenDescription& description) {
  if (description.choices != choices_) choices_ = description.choices;
}

void KeyboardAccess::PointerAt(int x, int y) { pointer_ = {x, y}; }

bool KeyboardAccess::TakeMotion(int x, int y) {
  // Reports come in the order of the moves: those before the one reported
  // will not come any more.
  const auto reported =
      std::find(unreported_moves_.begin(), unreported_moves_.end(), pc::PagePoint{x, y});
  if (reported != unreported_moves_.end()) {
    unreported_moves_.erase(unreported_moves_.begin(), reported + 1);
    return false;
  }
  // The user moved the pointer. A report still to come of a move made before
  // is then where the pointer really went, and counts.
  unreported_moves_.clear();
  pointer_ = {x, y};
  return true;
}

bool KeyboardAccess::Take(const SDL_KeyboardEvent& key, std::vector<pc::PointerEvent>& events) {
  const SDL_Keycode code = key.keysym.sym;
  if ((key.keysym.mod & kForeignModifiers) != 0) return false;
  if (IsClickKey(code)) {
    // One click a key press: a key held down does not click again and again.
    if (key.repeat != 0) return true;
    using Kind = pc::PointerEvent::Kind;
    events.push_back({Kind::kButtonDown, pointer_.x, pointer_.y, 1});
    events.push_back({Kind::kButtonUp, pointer_.x, pointer_.y, 1});
    return true;
  }
  const std::optional<ChoiceStep> step = StepFor(code, key.keysym.mod);
  if (!step) return false;
  const std::optional<pc::PagePoint> to = host::StepToChoice(choices_, pointer_, *step);
  if (!to) return true;
  pointer_ = *to;
  moved_ = true;
  events.push_back({pc::PointerEvent::Kind::kMotion, to->x, to->y, 0});
  return true;
}

void KeyboardAccess::MoveSystemPointer(PageWindow* window) {
  if (!moved_) return;
  moved_ = false;
  if (unreported_moves_.size() == kUnreportedMovesKept) {
    unreported_moves_.erase(unreported_moves_.begin());
  }
  unreported_moves_.push_back(pointer_);
  if (window != nullptr) window->WarpPointer(pointer_.x, pointer_.y);
}

}  // namespace pastorion::sdl
