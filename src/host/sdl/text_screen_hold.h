// A run started without a terminal (from the desktop's menu) that ends on a
// run-time error report: its user would never see the report on standard
// output, so the window shows the text screen until it has been seen.
#pragma once

#include "pc/host.h"
#include "pc/text_screen.h"

namespace pastorion::sdl {

class PageWindow;

// Shows `screen` in the window, in the glyphs of `code_page`, until a click, a
// key (other than a modifier or the full-screen keys) or the window's closing.
void HoldTextScreen(PageWindow& window, const pc::TextScreen& screen, pc::CodePage code_page);

}  // namespace pastorion::sdl
