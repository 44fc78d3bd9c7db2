#include "ui/quit_program.h"

#include <string>

#include "hw/cursor_shape.h"
#include "pc/crt.h"
#include "pc/dos.h"
#include "pc/graphics.h"
#include "pc/system.h"

namespace pastorion {

void QuitProgram() {
  pc::RestoreCrtMode();
  std::uint16_t year = 0, month = 0, day = 0, day_of_week = 0;
  pc::GetDate(year, month, day, day_of_week);
  // The notice never shows a year before the program's own.
  if (year < 1996) year = 1995;
  pc::GotoXY(13, 25);
  pc::Write("Pastorion (c) " + std::to_string(year) + " - God bless you and your ministry!");
  pc::GotoXY(1, 1);
  RestoreNormalCursor();
  pc::Halt(0);
}

}  // namespace pastorion
