// The keys that stand in for the mouse: Tab and the arrow keys move the
// pointer onto the next or previous choice of the screen description (Shift+Tab
// back), Home and End onto the first and the last, and Enter or space click
// the left button where the pointer stands. The machine sees the pointer move
// and the button go down and up as if a hand had done it.
#pragma once

#include <vector>

#include "host/common/choice_navigator.h"
#include "pc/host.h"
#include "pc/screen_description.h"

struct SDL_KeyboardEvent;

namespace pastorion::sdl {

class PageWindow;

class KeyboardAccess {
 public:
  // The choices of the frame last presented.
  void Describe(const pc::ScreenDescription& description);
  // The pointer is here now: the user moved it, or the program placed it.
  void PointerAt(int x, int y);
  // A key went down. Appends what the machine is to see, moves the system's
  // pointer along over `window` (which may be null), and returns false for a
  // key that is not one of these.
  bool Take(const SDL_KeyboardEvent& key, PageWindow* window,
            std::vector<pc::PointerEvent>& events);

 private:
  std::vector<pc::Choice> choices_;
  host::PagePoint pointer_;
};

}  // namespace pastorion::sdl
