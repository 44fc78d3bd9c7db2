// The program's icon on its window, for task bars and window switchers: the
// desktop entry's icon, drawn from the same picture.
#pragma once

struct SDL_Window;

namespace pastorion::sdl {

void SetWindowIcon(SDL_Window* window);

}  // namespace pastorion::sdl
