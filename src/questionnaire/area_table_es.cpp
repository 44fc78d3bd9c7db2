#include "questionnaire/area_table_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

// Five names are shorter than their plain Spanish to fit their button:
// "Control de liderazgo" and "Ejemplo de liderazgo" (for "del liderazgo"),
// "Asistencia al culto" (for "a la iglesia"), "Finanzas" (for "de la
// iglesia") and "Captación de fondos" (for "Recaudación de fondos").
const std::array<std::string_view, kAreaCount>& AreaNames() {
  static constexpr std::array<std::string_view, kAreaCount> kNames = {
      "Control de liderazgo"_cp850,
      "Vida familiar"_cp850,
      "Asistencia al culto"_cp850,
      "Agotamiento"_cp850,
      "Reclutamiento"_cp850,
      "La denominación"_cp850,
      "Finanzas"_cp850,
      "Visitas pastorales"_cp850,
      "Enfoque evangélico"_cp850,
      "Alcance y misión"_cp850,
      "Captación de fondos"_cp850,
      "Oposición"_cp850,
      "Congregacionalismo"_cp850,
      "Grupos pequeños"_cp850,
      "Juventud"_cp850,
      "Escuela dominical"_cp850,
      "Salario pastoral"_cp850,
      "Enfoque general"_cp850,
      "Enfoque espiritual"_cp850,
      "Espíritu crítico"_cp850,
      "Predicación"_cp850,
      "Administración"_cp850,
      "Ejemplo de liderazgo"_cp850,
      "Persecución"_cp850,
      "Conflicto interno"_cp850,
  };
  return kNames;
}

}  // namespace pastorion::es
