#include "advice/advice_screen_es.h"

namespace pastorion::es {

// "Imprimir" is longer than "Print": it moves left so that its right edge
// stays where the English one's is, and the pointer, placed at (303, 404) on
// the bar and at (321, 202) on the confirmation, still falls between the two
// buttons.
const AdviceScreenButtons& AdviceButtons() {
  static constexpr AdviceScreenButtons kButtons{
      .bar = {{{"Imprimir", 216, 397}, {"Continuar", 340, 397}}},
      .confirmation = {{{"Imprimir", 232, 178}, {"Cancelar", 356, 178}}},
  };
  return kButtons;
}

}  // namespace pastorion::es
