// Bevelled push buttons, their sounds and the modal wait over them.
//
// The toolkit exists in two copies: the main one, whose chirp ends with a
// 250 ms pause, and the advice screens' one, without it. Each has its own
// PressedLook.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pastorion {

struct Button {
  std::string_view caption;
  std::int16_t x;
  std::int16_t y;
};

// Every screen lists it last, at the one place it keeps from the first screen
// to the last; its face alone is striped.
inline constexpr Button kQuitButton{"Quit", 530, 397};

class ButtonToolkit {
 public:
  explicit ButtonToolkit(bool chirp_ends_with_pause)
      : chirp_ends_with_pause_(chirp_ends_with_pause) {}

  bool PressedLook = false;

  void DrawButton(std::string_view caption, std::int16_t x, std::int16_t y) const;
  bool ButtonHit(std::string_view caption, std::int16_t x, std::int16_t y) const;
  void ClickChirp() const;
  void MissBuzz() const;
  // Waits for a click on one of the buttons (tested in list order) and gives
  // its index, or nothing when both mouse buttons ended the wait.
  std::optional<std::size_t> WaitForChoice(std::span<const Button> buttons);

 private:
  bool chirp_ends_with_pause_;
};

// The screen description's choices: the buttons a wait takes a click on, in
// the order it tests them, and none once it has taken one or ended.
void OfferChoices(std::span<const Button> buttons);
void WithdrawChoices();

extern ButtonToolkit MainButtons;
extern ButtonToolkit AdviceButtons;

// Puts the screen toolkit's state back to its starting values: the panel's
// TitleText empty and both PressedLooks clear. Called at the start of a run.
void ResetToolkitState();

}  // namespace pastorion
