// The text screen followed on standard output: mirrored cell by cell with
// ANSI sequences on a terminal, or as the plain text written, in order, on
// anything else (a pipe, a file, a terminal that cannot place its cursor).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host.h"
#include "pc/text_screen.h"

namespace pastorion::host {

struct TerminalSize {
  int columns = 80;
  int rows = 25;
};

class TerminalMirror {
 public:
  // Writes all of its bytes, or says it could not.
  using Output = std::function<bool(std::string_view)>;
  using SizeQuery = std::function<TerminalSize()>;

  // Mirrors onto a terminal; cells beyond the terminal's size are left out.
  static TerminalMirror ForTerminal(Output output, SizeQuery size);
  static TerminalMirror ForPlainText(Output output);
  // The one that fits this process's standard output.
  static TerminalMirror ForStandardOutput();

  // Follows one change of the console; false when the output failed.
  bool Apply(const pc::ConsoleOp& op, const pc::TextScreen& screen);

  // The machine's active code page, in which the console's bytes come from
  // now on (437 until this is called).
  void SetCodePage(pc::CodePage code_page);

  // While graphics are on, the text screen is not what the PC shows: the
  // terminal keeps it, without a cursor.
  void GraphicsMode(bool on);

 private:
  TerminalMirror(Output output, SizeQuery size, bool ansi);
  void AppendChangedCells(const pc::TextScreen& screen, TerminalSize size, std::string& out);
  void AppendCursor(const pc::TextScreen& screen, TerminalSize size, std::string& out);
  void AppendMove(int column, int row, std::string& out);

  Output output_;
  SizeQuery size_;
  bool ansi_;
  bool started_ = false;
  pc::CodePage code_page_ = pc::CodePage::k437;
  // What the terminal shows, as far as we know; unknown cells are sent again.
  std::vector<pc::TextCell> shown_;
  std::vector<bool> known_;
  int attribute_ = -1;  // the SGR state sent last; -1 unknown
  // Where the terminal's cursor stands; 0 unknown.
  int at_column_ = 0;
  int at_row_ = 0;
  int cursor_visible_ = -1;
  bool graphics_ = false;
  int taken_back_count_ = 0;  // the terminal session's, when last seen
};

// The SGR sequence for a PC text attribute: foreground, background, blink.
std::string AttributeSgr(std::uint8_t attribute);

}  // namespace pastorion::host
