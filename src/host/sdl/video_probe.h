// Whether a real display is there. SDL quietly falls back to a driver that
// draws nowhere (offscreen, dummy) when no display can be reached; that is
// no display, unless the user asked for that driver by name.
#pragma once

#include <string>
#include <string_view>

namespace pastorion::sdl {

// Starts SDL's video; keeps it running and says true when a real display is
// behind it, or else says in `why_not` which display was tried and what SDL
// made of it.
bool StartVideo(std::string& why_not);

// `requested` is SDL_VIDEODRIVER's value: one driver name or a list of them
// separated by commas, or empty.
bool IsRealDisplay(std::string_view driver, std::string_view requested);

}  // namespace pastorion::sdl
