#include "hw/mouse_services_es.h"

#include <array>

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

// "Ratón" is the word from Spain to Mexico; elsewhere "mouse" is as common,
// and "ratón" is understood there too.
std::string_view NoMouseMessage() { return "Error del ratón: ¡el ratón no está instalado!"_cp850; }

std::string_view MouseModeLine(std::uint8_t mode) {
  static constexpr std::array<std::string_view, 3> kLines = {
      "Modo del ratón: modo Microsoft"_cp850,
      "Modo del ratón: modo PC"_cp850,
      "Modo del ratón: modo no reconocido"_cp850,
  };
  return kLines.at(mode < kLines.size() ? mode : kLines.size() - 1);
}

}  // namespace pastorion::es
