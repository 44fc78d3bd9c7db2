#include "ui/quit_program_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

// "Que Dios bendiga su vida y su ministerio" says what the English blessing
// says without a pronoun that would name the minister's sex.
const ClosingNotice& ClosingNoticeWords() {
  static constexpr ClosingNotice kNotice{"Pastorion (c) ",
                                         " - ¡Que Dios bendiga su vida y su ministerio!"_cp850};
  return kNotice;
}

}  // namespace pastorion::es
