#include "host/sdl/video_probe.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace pastorion::sdl {
namespace {

constexpr std::array<std::string_view, 3> kNowhereDrivers = {"offscreen", "dummy", "evdev"};

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool Named(std::string_view driver, std::string_view requested) {
  while (!requested.empty()) {
    const std::size_t comma = requested.find(',');
    if (SameName(driver, requested.substr(0, comma))) return true;
    if (comma == std::string_view::npos) break;
    requested.remove_prefix(comma + 1);
  }
  return false;
}

// An environment variable as the user would write it, or that it is unset.
std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::string(name) + " unset";
  return std::string(name) + "=\"" + value + "\"";
}

}  // namespace

bool IsRealDisplay(std::string_view driver, std::string_view requested) {
  const bool nowhere = std::any_of(kNowhereDrivers.begin(), kNowhereDrivers.end(),
                                   [&](std::string_view name) { return SameName(driver, name); });
  return !nowhere || Named(driver, requested);
}

bool StartVideo(std::string& why_not) {
  why_not = "no display (" + Setting("DISPLAY") + ", " + Setting("WAYLAND_DISPLAY") + ", " +
            Setting("SDL_VIDEODRIVER") + "): ";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why_not += SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && IsRealDisplay(driver, requested != nullptr ? requested : "")) {
    why_not.clear();
    return true;
  }
  why_not += std::string("SDL found none but its \"") + (driver != nullptr ? driver : "") +
             "\" driver, which shows nothing";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

}  // namespace pastorion::sdl
