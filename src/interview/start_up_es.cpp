#include "interview/start_up_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

const StartUpWords& StartUp() {
  static constexpr StartUpWords kWords{"Error de gráficos: "_cp850};
  return kWords;
}

}  // namespace pastorion::es
