// The hand of a whole interview: the greeting, 100 answers, the diagnosis,
// six advice pages of which two are printed, and "Quit".
#pragma once

#include <cstdint>
#include <string_view>

#include "host/script/script_host.h"
#include "ui/push_button.h"

namespace bench {

inline void ClickButton(script::ScriptedHand& hand, std::string_view caption, int x, int y) {
  const pc::PagePoint centre = pc::ChoiceCentre(pastorion::ButtonChoice(
      {caption, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}));
  hand.Click(centre.x, centre.y);
}

inline void ScriptInterview(script::ScriptedHand& hand) {
  ClickButton(hand, "Middling", 275, 245);
  ClickButton(hand, "Sister", 360, 323);
  ClickButton(hand, "Continue", 360, 382);
  ClickButton(hand, "Continue", 288, 345);
  // Every bar in turn, so that the areas score unevenly.
  constexpr struct {
    std::string_view caption;
    int x, y;
  } kBars[] = {{"Very true", 294, 177},
               {"Fairly true", 286, 217},
               {"Not so true", 286, 257},
               {"Not true at all", 270, 297}};
  for (int n = 1; n <= 100; ++n) {
    const auto& bar = kBars[(n * 7 / 5) % 4];
    ClickButton(hand, bar.caption, bar.x, bar.y);
  }
  // The six area buttons; any name's button covers the pointer at x = 100.
  for (int entry = 1; entry <= 6; ++entry) {
    hand.Click(100, 160 + 40 * (entry - 1));
    if (entry == 2 || entry == 5) {
      ClickButton(hand, "Print", 244, 397);
      ClickButton(hand, "Print", 260, 178);
    } else {
      ClickButton(hand, "Continue", 340, 397);
    }
  }
  ClickButton(hand, pastorion::kQuitButton.caption, pastorion::kQuitButton.x,
              pastorion::kQuitButton.y);
}

}  // namespace bench
