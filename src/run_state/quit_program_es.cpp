#include "run_state/quit_program_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

// "Que Dios bendiga su vida y su ministerio" says what the English blessing
// says without a pronoun that would name the minister's sex.
std::string ClosingNotice(std::uint16_t year) {
  return std::string("Pastorion (c) "_cp850) + std::to_string(year) +
         std::string(" - ¡Que Dios bendiga su vida y su ministerio!"_cp850);
}

}  // namespace pastorion::es
