#include "ui/quit_program.h"

#include <string>

#include "hw/cursor_shape.h"
#include "pc/crt.h"
#include "pc/dos.h"
#include "pc/graphics.h"
#include "pc/system.h"
#include "run_state/edition.h"
#include "ui/quit_program_es.h"

namespace pastorion {
namespace {

constexpr ClosingNotice kClosingNotice{"Pastorion (c) ", " - God bless you and your ministry!"};

}  // namespace

void QuitProgram() {
  pc::RestoreCrtMode();
  std::uint16_t year = 0, month = 0, day = 0, day_of_week = 0;
  pc::GetDate(year, month, day, day_of_week);
  // The notice never shows a year before the program's own.
  if (year < 1996) year = 1995;
  pc::GotoXY(13, 25);
  const ClosingNotice& notice = InEdition(kClosingNotice, es::ClosingNoticeWords());
  pc::Write(std::string(notice.lead) + std::to_string(year) + std::string(notice.tail));
  pc::GotoXY(1, 1);
  RestoreNormalCursor();
  pc::Halt(0);
}

}  // namespace pastorion
