#include "hw/display_gate_es.h"

#include <array>

#include "pc/code_page_850.h"

namespace pastorion::es {
namespace {

using namespace pc::literals;

// The heading keeps the English heading's place: 27 blanks after the frame's
// left side, so that the words after "PASTORION : " start at column 46 in
// both editions, and blanks after it to the frame's right side.
constexpr std::string_view kHeading = "PASTORION : ¡ERROR DE MONITOR!"_cp850;
constexpr std::string_view kBlinkingWords = "¡ERROR DE MONITOR!"_cp850;
constexpr std::size_t kHeadingLead = 27;

// At column 11 on the English rows, each at most 61 characters wide, so that
// it ends inside the frame.
constexpr std::array<MonitorErrorRow, 13> kMessage = {{
    {6, "PASTORION ha  sido diseñado  para usarse  solo con  monitores"_cp850},
    {7, "MCGA,  IBM8514,  VGA y SuperVGA.  No funcionará con monitores"_cp850},
    {8, "Hercules, CGA, EGA ni de otro tipo."_cp850},
    {10, "O  bien usted  no  tiene el  monitor  adecuado para  ejecutar"_cp850},
    {11, "PASTORION,  o bien el  modo gráfico de su  monitor estaba mal"_cp850},
    {12, "configurado antes de ejecutar PASTORION."_cp850},
    {14, "Si el  modo gráfico  estaba mal  configurado,  casi con  toda"_cp850},
    {15, "seguridad  el problema  se  resolverá  seleccionando el  modo"_cp850},
    {16, "gráfico MCGA, IBM8514, VGA o SuperVGA de su monitor, y ejecu-"_cp850},
    {17, "tando después Pastorion de nuevo."_cp850},
    {19, "Pero si tiene  un monitor Hercules,  CGA,  EGA u  otro incom-"_cp850},
    {20, "patible,  la única solución es,  por desgracia, ¡sustituir el"_cp850},
    {21, "monitor de su equipo!"_cp850},
}};

}  // namespace

std::string MonitorErrorHeadingRow() {
  std::string inside(kMonitorErrorInnerWidth, ' ');
  inside.replace(kHeadingLead, kHeading.size(), kHeading);
  return kMonitorErrorVertical + inside + kMonitorErrorVertical;
}

std::string_view MonitorErrorBlinkingWords() { return kBlinkingWords; }

int MonitorErrorBlinkingColumn() {
  const std::size_t offset = kHeading.size() - kBlinkingWords.size();
  return static_cast<int>(kMonitorErrorFrameColumn + 1 + kHeadingLead + offset);
}

std::span<const MonitorErrorRow> MonitorErrorRows() { return kMessage; }

}  // namespace pastorion::es
