#include "ui/screen_text.h"

#include <algorithm>
#include <utility>

#include "pc/describe_screen.h"

namespace pastorion {
namespace {

// Panel rows stand 15 pixels apart; a wider step is a blank row between
// paragraphs.
constexpr int kRowPitch = 15;
constexpr int kGlyphSize = 8;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The text with its outer blanks dropped and every run of blanks made one.
// Written in place into one allocation: appending a character at a time
// cost a call that may throw for each one, which in the browser build is a
// trip out of WebAssembly and back.
std::string Squeezed(std::string_view text) {
  std::string squeezed(text.size(), ' ');
  std::size_t length = 0;
  for (const char c : text) {
    if (c == ' ' && (length == 0 || squeezed[length - 1] == ' ')) continue;
    squeezed[length++] = c;
  }
  if (length > 0 && squeezed[length - 1] == ' ') --length;
  squeezed.resize(length);
  return squeezed;
}

void Append(std::string& paragraph, const std::string& row) {
  const std::size_t n = paragraph.size();
  if (n >= 2 && paragraph[n - 1] == '-' && IsLetter(paragraph[n - 2]) && IsLetter(row.front())) {
    paragraph.pop_back();
  } else {
    paragraph += ' ';
  }
  paragraph += row;
}

std::vector<std::string> Paragraphs() {
  const RunState& run = RunState::Current();
  std::vector<std::string> paragraphs;
  if (!run.DescribedTitle.empty()) paragraphs.push_back(run.DescribedTitle);
  for (std::string& paragraph : ReadingOrder(run.DescribedRows)) {
    paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

void Tell() { pc::TextChanged(&Paragraphs); }

// The row's glyph cells; a clear that only grazes the shadow below them
// leaves the row readable.
bool Touches(const TextRow& row, int left, int top, int right, int bottom) {
  const int row_right = row.x + kGlyphSize * static_cast<int>(row.text.size()) - 1;
  const int row_bottom = row.top + kGlyphSize - 1;
  return row.x <= right && left <= row_right && row.top <= bottom && top <= row_bottom;
}

}  // namespace

void NoteTitle(std::string_view title) {
  RunState::Current().DescribedTitle = Squeezed(title);
  Tell();
}

void NoteRow(int x, int top, std::string_view text) {
  // Blanks draw nothing.
  if (Squeezed(text).empty()) return;
  std::vector<TextRow>& rows = RunState::Current().DescribedRows;
  std::erase_if(rows, [&](const TextRow& row) { return row.x == x && row.top == top; });
  rows.push_back({x, top, std::string(text)});
  Tell();
}

void NoteClear(int left, int top, int right, int bottom) {
  const auto gone = std::erase_if(RunState::Current().DescribedRows, [&](const TextRow& row) {
    return Touches(row, left, top, right, bottom);
  });
  if (gone > 0) Tell();
}

std::vector<std::string> ReadingOrder(std::vector<TextRow> rows) {
  std::sort(rows.begin(), rows.end(), [](const TextRow& a, const TextRow& b) {
    return a.x != b.x ? a.x < b.x : a.top < b.top;
  });
  std::vector<std::string> paragraphs;
  const TextRow* above = nullptr;
  for (const TextRow& row : rows) {
    const std::string text = Squeezed(row.text);
    if (text.empty()) continue;
    if (above != nullptr && above->x == row.x && row.top - above->top == kRowPitch) {
      Append(paragraphs.back(), text);
    } else {
      paragraphs.push_back(text);
    }
    above = &row;
  }
  return paragraphs;
}

}  // namespace pastorion
