// Bevelled push buttons, their sounds and the modal wait over them.
//
// The toolkit exists in two copies: the main one, whose chirp ends with a
// 250 ms pause, and the advice screens' one, without it. Each has its own
// PressedLook in the run's state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "pc/screen_description.h"
#include "run_state/run_state.h"

namespace pastorion {

struct Button {
  std::string_view caption;
  std::int16_t x;
  std::int16_t y;
};

// Every screen lists it last, at the one place it keeps from the first screen
// to the last; its face alone is striped. The English edition's; the Spanish
// one's is in push_button_es.h.
inline constexpr Button kQuitButton{"Quit", 530, 397};

// The Quit button of the run's edition, the one caption whose button is
// striped.
const Button& QuitButtonInEdition();

class ButtonToolkit {
 public:
  // `state` is the member of the run's state that holds this copy's own.
  constexpr ButtonToolkit(ToolkitState RunState::*state, bool chirp_ends_with_pause)
      : state_(state), chirp_ends_with_pause_(chirp_ends_with_pause) {}

  void DrawButton(std::string_view caption, std::int16_t x, std::int16_t y) const;
  bool ButtonHit(std::string_view caption, std::int16_t x, std::int16_t y) const;
  void ClickChirp() const;
  void MissBuzz() const;
  // Waits for a click on one of the buttons (tested in list order) and gives
  // its index, or nothing when both mouse buttons ended the wait.
  std::optional<std::size_t> WaitForChoice(std::span<const Button> buttons) const;

 private:
  bool& PressedLook() const { return (RunState::Current().*state_).PressedLook; }

  ToolkitState RunState::*state_;
  bool chirp_ends_with_pause_;
};

inline constexpr ButtonToolkit MainButtons(&RunState::MainButtons, /*chirp_ends_with_pause=*/true);
inline constexpr ButtonToolkit AdviceButtons(&RunState::AdviceButtons,
                                             /*chirp_ends_with_pause=*/false);

// The place the button takes a click on, as the screen description gives it:
// its outer rectangle, edges included. pc::ChoiceCentre of it is where a
// click, a key or a test points at the button.
pc::Choice ButtonChoice(const Button& button);

// The screen description's choices: the buttons a wait takes a click on, in
// the order it tests them, and none once it has taken one or ended.
void OfferChoices(std::span<const Button> buttons);
void WithdrawChoices();

}  // namespace pastorion
