// The keys that stand in for the mouse: Tab and the arrow keys move the
// pointer onto the next or previous choice of the screen description (Shift+Tab
// back), Home and End onto the first and the last, and Enter or space click
// the left button where the pointer stands. The machine sees the pointer move
// and the button go down and up as if a hand had done it.
#pragma once

#include <cstddef>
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
  // The pointer is here now: a button went down or up there, or the program
  // placed it.
  void PointerAt(int x, int y);
  // The display server says the pointer moved here. False when that is the
  // report of a move the keys made themselves (MoveSystemPointer), which may
  // come after keys that have moved the pointer on: the machine is not to
  // see it. Any other motion is the user's, and the pointer is there now.
  bool TakeMotion(int x, int y);
  // A key went down. Appends what the machine is to see; returns false for a
  // key that is not one of these.
  bool Take(const SDL_KeyboardEvent& key, std::vector<pc::PointerEvent>& events);
  // Once the events of a pump are taken: the system's pointer goes where the
  // keys have put the program's, over `window` (which may be null). Moving
  // it at once would queue the move's own motion event behind keys already
  // waiting, and the program would see the pointer jump back after them.
  void MoveSystemPointer(PageWindow* window);

 private:
  // The points the keys moved the system's pointer to whose motion reports
  // have not come yet, oldest first. A move may go unreported (to where the
  // pointer already stands, say), so only the last few are kept.
  static constexpr std::size_t kUnreportedMovesKept = 4;
  std::vector<pc::PagePoint> unreported_moves_;

  std::vector<pc::Choice> choices_;
  pc::PagePoint pointer_;
  bool moved_ = false;  // by a key, since the system's pointer was last moved
};

}  // namespace pastorion::sdl
