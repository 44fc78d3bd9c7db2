#include "hw/mouse_services_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

// "Ratón" is the word from Spain to Mexico; elsewhere "mouse" is as common,
// and "ratón" is understood there too.
const MouseCheckWords& MouseCheck() {
  static constexpr MouseCheckWords kWords{
      "Error del ratón: ¡el ratón no está instalado!"_cp850,
      {"Modo del ratón: modo Microsoft"_cp850, "Modo del ratón: modo PC"_cp850,
       "Modo del ratón: modo no reconocido"_cp850}};
  return kWords;
}

}  // namespace pastorion::es
