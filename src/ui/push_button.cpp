#include "ui/push_button.h"

#include <string>
#include <vector>

#include "hw/mouse_services.h"
#include "pc/crt.h"
#include "pc/describe_screen.h"
#include "pc/graphics.h"
#include "run_state/edition.h"
#include "ui/bevel.h"
#include "ui/colours.h"
#include "ui/push_button_es.h"

namespace pastorion {
namespace {

// A button is only its caption and reference point; everything else is
// derived from them each time.
struct ButtonGeometry {
  int x8;  // the reference x down to the 8-pixel text grid
  int caption_width;
  int left, top, right, bottom;  // outer rectangle, edges included

  ButtonGeometry(std::string_view caption, std::int16_t x, std::int16_t y)
      : x8(x - x % 8),
        caption_width(8 * static_cast<int>(caption.size())),
        left(x8 - 14),
        top(y - 12),
        right(x8 + caption_width + 13),
        bottom(y + 18) {}
};

std::int16_t Coord(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

void ButtonToolkit::DrawButton(std::string_view caption, std::int16_t x, std::int16_t y) const {
  const ButtonGeometry g(caption, x, y);
  const int l = g.left, t = g.top, r = g.right, b = g.bottom;
  // Pressed swaps the opposite bevels' colours, so light edges turn dark.
  const bool pressed = PressedLook();
  DrawBevel({{l, t}, {r, t}, {r - 4, t + 4}, {l + 4, t + 4}}, {l + 2, t + 1},
            pressed ? colour::kDarkGrey : colour::kWhite);
  DrawBevel({{r, b}, {r, t}, {r - 4, t + 4}, {r - 4, b - 4}}, {r - 1, t + 2},
            pressed ? colour::kLightGrey : colour::kGrey);
  DrawBevel({{r - 4, b - 4}, {l + 4, b - 4}, {l, b}, {r, b}}, {g.x8 + g.caption_width - 1, b - 1},
            pressed ? colour::kWhite : colour::kDarkGrey);
  DrawBevel({{l + 4, t + 4}, {l + 4, b - 4}, {l, b}, {l, t}}, {l + 1, t + 2},
            pressed ? colour::kGrey : colour::kLightGrey);

  // Only the exact caption of the edition's Quit gets the striped face.
  pc::SetFillStyle(caption == QuitButtonInEdition().caption ? pc::kThickSlashFill : pc::kSolidFill,
                   colour::kLightRed);
  pc::Bar(Coord(l + 4), Coord(t + 4), Coord(r - 4), Coord(b - 4));
  pc::SetColor(colour::kBlack);
  pc::OutTextXY(Coord(g.x8 + 2), Coord(y + 1), caption);
  pc::SetColor(pressed ? colour::kSoftYellow : colour::kYellow);
  pc::OutTextXY(Coord(g.x8 + 1), y, caption);
}

bool ButtonToolkit::ButtonHit(std::string_view caption, std::int16_t x, std::int16_t y) const {
  const ButtonGeometry g(caption, x, y);
  // The pointer is read anew for every comparison.
  return g.left <= MouseX() && MouseX() <= g.right && g.top <= MouseY() && MouseY() <= g.bottom;
}

void ButtonToolkit::ClickChirp() const {
  for (int i = 0; i < 100; ++i) {
    pc::Sound(1000);
    pc::Delay(1);
    pc::NoSound();
    pc::Delay(1);
    pc::Sound(2000);
    pc::Delay(1);
    pc::NoSound();
  }
  if (chirp_ends_with_pause_) pc::Delay(250);
}

void ButtonToolkit::MissBuzz() const {
  for (int k = 0; k < 20; ++k) {
    pc::Sound(static_cast<std::uint16_t>(600 - 20 * k));
    pc::Delay(4);
  }
  pc::NoSound();
}

std::optional<std::size_t> ButtonToolkit::WaitForChoice(std::span<const Button> buttons) const {
  OfferChoices(buttons);
  for (;;) {
    if (!MouseReleased(1)) {
      MouseHide();
      PressedLook() = true;
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Button& button = buttons[i];
        if (ButtonHit(button.caption, button.x, button.y)) {
          WithdrawChoices();
          DrawButton(button.caption, button.x, button.y);
          ClickChirp();
          PressedLook() = false;
          // The pointer stays hidden; the next screen shows it again.
          return i;
        }
      }
      MissBuzz();
      pc::Delay(200);
      MouseShow();
    }
    if (!MouseReleased(1) && !MouseReleased(2)) {
      WithdrawChoices();
      return std::nullopt;
    }
  }
}

const Button& QuitButtonInEdition() { return InEdition(kQuitButton, es::kQuitButton); }

pc::Choice ButtonChoice(const Button& button) {
  const ButtonGeometry g(button.caption, button.x, button.y);
  return {std::string(button.caption), g.left, g.top, g.right, g.bottom};
}

void OfferChoices(std::span<const Button> buttons) {
  std::vector<pc::Choice> choices;
  for (const Button& button : buttons) choices.push_back(ButtonChoice(button));
  pc::DescribeChoices(std::move(choices));
}

void WithdrawChoices() { pc::DescribeChoices({}); }

}  // namespace pastorion
