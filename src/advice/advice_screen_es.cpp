#include "advice/advice_screen_es.h"

#include "pc/code_page_850.h"
#include "ui/push_button_es.h"

namespace pastorion::es {

using namespace pc::literals;

// "Imprimir" is longer than "Print": it moves left so that its right edge
// stays where the English one's is, and the pointer, placed at (303, 404) on
// the bar and at (321, 202) on the confirmation, still falls between the two
// buttons.
const std::array<Button, 3>& BarButtons() {
  static constexpr std::array<Button, 3> kButtons = {{
      {"Imprimir"_cp850, 216, 397},
      {"Continuar"_cp850, 340, 397},
      kQuitButton,
  }};
  return kButtons;
}

const std::array<Button, 3>& ConfirmationButtons() {
  static constexpr std::array<Button, 3> kButtons = {{
      {"Imprimir"_cp850, 232, 178},
      {"Cancelar"_cp850, 356, 178},
      kQuitButton,
  }};
  return kButtons;
}

}  // namespace pastorion::es
