#include "host/common/terminal_mirror.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "host/common/code_page_text.h"
#include "host/common/terminal_kind.h"
#include "host/common/terminal_session.h"

namespace pastorion::host {
namespace {

// The PC numbers its colours blue = 1, green = 2, red = 4; ANSI numbers them
// red = 1, green = 2, blue = 4.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

bool WriteToStandardOutput(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

TerminalSize StandardOutputSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return {};
  }
  return {size.ws_col, size.ws_row};
}

}  // namespace

std::string AttributeSgr(std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  std::string sgr = "\x1b[0;";
  if ((attribute & 0x80) != 0) sgr += "5;";
  sgr += std::to_string((foreground < 8 ? 30 : 90) + kAnsiColour[foreground & 7]);
  sgr += ';';
  sgr += std::to_string(40 + kAnsiColour[background]);
  sgr += 'm';
  return sgr;
}

TerminalMirror::TerminalMirror(Output output, SizeQuery size, bool ansi)
    : output_(std::move(output)), size_(std::move(size)), ansi_(ansi) {}

TerminalMirror TerminalMirror::ForTerminal(Output output, SizeQuery size) {
  return TerminalMirror(std::move(output), std::move(size), true);
}

TerminalMirror TerminalMirror::ForPlainText(Output output) {
  return TerminalMirror(std::move(output), nullptr, false);
}

TerminalMirror TerminalMirror::ForStandardOutput() {
  if (StandardOutputTakesAnsi()) return ForTerminal(WriteToStandardOutput, StandardOutputSize);
  return ForPlainText(WriteToStandardOutput);
}

bool TerminalMirror::Apply(const pc::ConsoleOp& op, const pc::TextScreen& screen) {
  std::string out;
  if (!ansi_) {
    if (op.kind == pc::ConsoleOp::Kind::kWrite) AppendTextAsUtf8(op.text, code_page_, out);
    if (op.kind == pc::ConsoleOp::Kind::kLineEnd) out += '\n';
    return out.empty() || output_(out);
  }
  const TerminalSize size = size_();
  const auto cells = static_cast<std::size_t>(screen.columns() * screen.rows());
  // The terminal's old contents are not the PC's: the mirror starts on a
  // cleared terminal, and so do every clear, every change of the screen's
  // size and the first change after the process was stopped and the shell
  // had the terminal.
  const int taken_back_count = TerminalTakenBackCount();
  const bool taken_back = taken_back_count != taken_back_count_;
  taken_back_count_ = taken_back_count;
  if (!started_ || op.kind == pc::ConsoleOp::Kind::kClear || taken_back || shown_.size() != cells) {
    started_ = true;
    out += "\x1b[0m\x1b[2J";
    attribute_ = -1;
    at_column_ = 0;
    shown_.assign(cells, pc::TextCell{});
    known_.assign(cells, false);
  }
  AppendChangedCells(screen, size, out);
  AppendCursor(screen, size, out);
  return output_(out);
}

void TerminalMirror::SetCodePage(pc::CodePage code_page) {
  if (code_page == code_page_) return;
  code_page_ = code_page;
  // The cells shown keep their bytes but not their characters: each is sent
  // again with the next change, as a PC's display shows the whole screen in
  // the new code page's glyphs.
  known_.assign(known_.size(), false);
}

void TerminalMirror::GraphicsMode(bool on) {
  if (!ansi_) return;
  if (on) {
    output_("\x1b[?25l");
    cursor_visible_ = 0;
    NoteTerminalCursorHidden(true);
  }
  graphics_ = on;
}

void TerminalMirror::AppendChangedCells(const pc::TextScreen& screen, TerminalSize size,
                                        std::string& out) {
  const int rows = std::min(screen.rows(), size.rows);
  const int columns = std::min(screen.columns(), size.columns);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const auto index = static_cast<std::size_t>((row - 1) * screen.columns() + (column - 1));
      const pc::TextCell& cell = screen.Cell(column, row);
      if (known_[index] && shown_[index] == cell) continue;
      AppendMove(column, row, out);
      if (cell.attribute != attribute_) {
        out += AttributeSgr(cell.attribute);
        attribute_ = cell.attribute;
      }
      AppendGlyphsAsUtf8(std::string_view(reinterpret_cast<const char*>(&cell.character), 1),
                         code_page_, out);
      // Past the last column the terminal waits to wrap: no known position.
      at_column_ = column < size.columns ? column + 1 : 0;
      shown_[index] = cell;
      known_[index] = true;
    }
  }
}

void TerminalMirror::AppendMove(int column, int row, std::string& out) {
  if (column == at_column_ && row == at_row_) return;
  out += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
  at_column_ = column;
  at_row_ = row;
}

void TerminalMirror::AppendCursor(const pc::TextScreen& screen, TerminalSize size,
                                  std::string& out) {
  // Past the last column the cursor waits to wrap; it shows on that column.
  const int column = std::min({screen.cursor_column(), screen.columns(), size.columns});
  const int row = std::min(screen.cursor_row(), size.rows);
  AppendMove(column, row, out);
  // A start line below the end line hides the cursor, as on the VGA.
  const int visible = !graphics_ && screen.cursor_start_line() <= screen.cursor_end_line() ? 1 : 0;
  if (visible != cursor_visible_) {
    out += visible != 0 ? "\x1b[?25h" : "\x1b[?25l";
    cursor_visible_ = visible;
    NoteTerminalCursorHidden(visible == 0);
  }
}

}  // namespace pastorion::host
