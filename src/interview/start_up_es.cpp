#include "interview/start_up_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

std::string_view GraphicsErrorLead() { return "Error de gráficos: "_cp850; }

}  // namespace pastorion::es
