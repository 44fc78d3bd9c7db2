#include "host/common/terminal_mirror.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "pc/text_screen.h"

namespace pastorion::host {
namespace {

using pc::ConsoleOp;

// The machine's side of the console: the text screen changes, then the
// mirror is told.
class Console {
 public:
  explicit Console(bool terminal, TerminalSize size = {})
      : screen_(80, 25), mirror_(Make(terminal, size)) {}

  void Clear(std::uint8_t attribute) {
    screen_.Clear(attribute);
    Tell({ConsoleOp::Kind::kClear, 1, 1, attribute, {}});
  }
  void Goto(int column, int row) {
    screen_.MoveCursor(column, row);
    Tell({ConsoleOp::Kind::kGoto, column, row, 7, {}});
  }
  void Write(const std::string& text, std::uint8_t attribute) {
    const int column = screen_.cursor_column(), row = screen_.cursor_row();
    screen_.Write(text, attribute);
    Tell({ConsoleOp::Kind::kWrite, column, row, attribute, text});
  }
  void LineEnd() {
    screen_.LineEnd();
    Tell({ConsoleOp::Kind::kLineEnd, screen_.cursor_column(), screen_.cursor_row(), 7, {}});
  }

  pc::TextScreen& screen() { return screen_; }
  TerminalMirror& mirror() { return mirror_; }
  // What went out since the last call.
  std::string Sent() { return std::exchange(sent_, {}); }
  void FailFromNowOn() { failing_ = true; }
  bool last_apply() const { return last_apply_; }

 private:
  TerminalMirror Make(bool terminal, TerminalSize size) {
    auto output = [this](std::string_view bytes) {
      if (failing_) return false;
      sent_ += bytes;
      return true;
    };
    if (!terminal) return TerminalMirror::ForPlainText(output);
    return TerminalMirror::ForTerminal(output, [size] { return size; });
  }
  void Tell(const ConsoleOp& op) { last_apply_ = mirror_.Apply(op, screen_); }

  pc::TextScreen screen_;
  std::string sent_;
  bool failing_ = false;
  bool last_apply_ = true;
  TerminalMirror mirror_;
};

TEST(TerminalMirror, ClearsTheTerminalAndDrawsEveryCellOnceAtTheStart) {
  Console console(true);
  console.Clear(0x07);
  const std::string sent = console.Sent();
  EXPECT_TRUE(sent.starts_with("\x1b[0m\x1b[2J\x1b[1;1H\x1b[0;37;40m"));
  EXPECT_EQ(std::count(sent.begin(), sent.end(), ' '), 80 * 25);
  EXPECT_TRUE(sent.ends_with("\x1b[1;1H\x1b[?25h"));
}

TEST(TerminalMirror, SendsOnlyTheCellsThatChangedWithTheirColoursAndBlink) {
  Console console(true);
  console.Clear(0x07);
  console.Sent();
  console.Goto(46, 3);
  console.Write("MONITOR ERROR!", 0x87);
  EXPECT_EQ(console.Sent(), "\x1b[3;46H\x1b[0;5;37;40mMONITOR ERROR!");
  // Writing the same again changes no cell.
  console.Goto(46, 3);
  console.Write("MONITOR ERROR!", 0x87);
  EXPECT_EQ(console.Sent(), "\x1b[3;46H\x1b[3;60H");  // the cursor alone
}

TEST(TerminalMirror, ShowsCodePage437AsUtf8) {
  Console console(true);
  console.Clear(0x07);
  console.Sent();
  console.Goto(6, 2);
  console.Write("\xC9\xCD\xBB\x01\x82", 0x07);
  EXPECT_EQ(console.Sent(), "\x1b[2;6H\u2554\u2550\u2557\u263A\u00E9");
}

TEST(TerminalMirror, ShowsCodePage850AsUtf8AndTheCellsShownBeforeInItsCharacters) {
  Console console(true);
  console.Clear(0x07);
  console.Goto(6, 2);
  console.Write("\xB5", 0x07);
  EXPECT_TRUE(console.Sent().ends_with("\x1b[2;6H\u2561"));
  console.mirror().SetCodePage(pc::CodePage::k850);
  console.Goto(6, 3);
  console.Write(
      "\xA8"
      "C\xA2mo?-\xD6\xE0\xE9",
      0x07);
  const std::string sent = console.Sent();
  // The whole screen again: the cell of 0xB5 is now an A with an acute.
  EXPECT_TRUE(sent.starts_with("\x1b[1;1H")) << sent.substr(0, 20);
  EXPECT_NE(sent.find("\u00C1"), std::string::npos);
  EXPECT_EQ(sent.find("\u2561"), std::string::npos);
  EXPECT_NE(sent.find("\u00BF"
                      "C\u00F3mo?-\u00CD\u00D3\u00DA"),
            std::string::npos);
  // From then on, only what changes.
  console.Goto(1, 4);
  console.Write("\xA4", 0x07);
  EXPECT_EQ(console.Sent(), "\x1b[4;1H\u00F1");
}

struct SgrCase {
  const char* what;
  std::uint8_t attribute;
  const char* sgr;
};

void PrintTo(const SgrCase& c, std::ostream* out) {
  *out << c.what << " (attribute 0x" << std::hex << int{c.attribute} << std::dec << ")";
}
std::string CaseName(const SgrCase& c) { return case_names::FromWords(c.what); }

class AttributeColours : public ::testing::TestWithParam<SgrCase> {};

TEST_P(AttributeColours, MapThePcColoursOntoAnsiOnes) {
  EXPECT_EQ(AttributeSgr(GetParam().attribute), GetParam().sgr);
}

INSTANTIATE_TEST_SUITE_P(Attributes, AttributeColours,
                         ::testing::Values(SgrCase{"light grey", 0x07, "\x1b[0;37;40m"},
                                           SgrCase{"blinking", 0x87, "\x1b[0;5;37;40m"},
                                           SgrCase{"yellow on blue", 0x1E, "\x1b[0;93;44m"},
                                           SgrCase{"white on red", 0x4F, "\x1b[0;97;41m"},
                                           SgrCase{"blue on cyan", 0x31, "\x1b[0;34;46m"},
                                           SgrCase{"dark grey on brown", 0x68, "\x1b[0;90;43m"}),
                         case_names::ByCaseName());

TEST(TerminalMirror, LeavesOutWhatASmallerTerminalCannotShow) {
  Console console(true, {40, 10});
  console.Clear(0x07);
  const std::string cleared = console.Sent();
  EXPECT_EQ(std::count(cleared.begin(), cleared.end(), ' '), 40 * 10);
  console.Goto(13, 25);
  console.Write("Pastorion", 0x07);
  EXPECT_EQ(console.Sent(), "\x1b[10;13H\x1b[10;22H");
}

TEST(TerminalMirror, HidesTheCursorWhenItsShapeIsEmpty) {
  Console console(true);
  console.Clear(0x07);
  console.Sent();
  console.screen().SetCursorShape(0x10, 0);
  console.Goto(1, 24);
  EXPECT_EQ(console.Sent(), "\x1b[24;1H\x1b[?25l");
  console.screen().SetCursorShape(6, 7);
  console.Goto(1, 24);
  EXPECT_EQ(console.Sent(), "\x1b[?25h");
}

TEST(TerminalMirror, ShowsNoCursorWhileGraphicsAreOn) {
  Console console(true);
  console.Clear(0x07);
  console.Sent();
  console.mirror().GraphicsMode(true);
  EXPECT_EQ(console.Sent(), "\x1b[?25l");
  console.Goto(1, 2);
  EXPECT_EQ(console.Sent(), "\x1b[2;1H");
  console.mirror().GraphicsMode(false);
  console.Goto(1, 3);
  EXPECT_EQ(console.Sent(), "\x1b[3;1H\x1b[?25h");
}

TEST(TerminalMirror, GivesAPipeTheTextAndLineEndsInOrder) {
  Console console(false);
  console.Clear(0x07);
  console.Goto(13, 25);
  console.Write("Graphics error: ", 0x07);
  console.Write("caf\x82 \xC9", 0x87);
  console.LineEnd();
  console.LineEnd();
  console.Goto(1, 1);
  console.Write("Pastorion", 0x07);
  EXPECT_EQ(console.Sent(), "Graphics error: caf\u00E9 \u2554\n\nPastorion");
}

TEST(TerminalMirror, GivesAPipeTheTextOfTheActiveCodePage) {
  Console console(false);
  console.Write(
      "Pi\xA4"
      "a \xB5",
      0x07);
  console.mirror().SetCodePage(pc::CodePage::k850);
  console.Write(
      " Pi\xA4"
      "a \xB5",
      0x07);
  console.LineEnd();
  EXPECT_EQ(console.Sent(), "Pi\u00F1a \u2561 Pi\u00F1a \u00C1\n");
}

TEST(TerminalMirror, ReportsAFailedWrite) {
  for (const bool terminal : {true, false}) {
    Console console(terminal);
    console.mirror().GraphicsMode(true);  // a pipe is told nothing
    EXPECT_EQ(console.Sent(), terminal ? "\x1b[?25l" : "");
    console.Write("one", 0x07);
    EXPECT_TRUE(console.last_apply());
    console.FailFromNowOn();
    console.Write("two", 0x07);
    EXPECT_FALSE(console.last_apply()) << (terminal ? "terminal" : "pipe");
  }
}

}  // namespace
}  // namespace pastorion::host
