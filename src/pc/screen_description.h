// The screen description: what the current screen says and which choices it
// waits on, as the program has described them (pc/describe_screen.h); the
// page's companion for hosts that offer the screen to a keyboard or a screen
// reader.
#pragma once

#include <string>
#include <vector>

namespace pc {

// A place the program takes a click on: its caption and its rectangle on the
// page, edges included.
struct Choice {
  std::string caption;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Choice&, const Choice&) = default;
};

// A position on the page.
struct PagePoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

// The middle of the choice's rectangle, rounded down: where a click surely
// lands on it. Every host, test and tool that points at a choice takes this
// one; the shell helper tests/e2e/button_centre.sh and the browser page's
// choiceCentre in page.js mirror it, and tests hold them equal to it.
constexpr PagePoint ChoiceCentre(const Choice& choice) {
  return {(choice.left + choice.right) / 2, (choice.top + choice.bottom) / 2};
}

struct ScreenDescription {
  // The screen's text as paragraphs, in reading order.
  std::vector<std::string> text;
  // The choices the program waits on, in the order it tests a click against
  // them; empty while it waits on none.
  std::vector<Choice> choices;
  friend bool operator==(const ScreenDescription&, const ScreenDescription&) = default;
};

// Gives the screen's text, as paragraphs in reading order.
using TextSource = std::vector<std::string> (*)();

}  // namespace pc
