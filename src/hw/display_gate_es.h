// The Spanish edition's monitor-error screen: its heading row, the words of
// it that blink and their column, and the message rows, in the English
// screen's frame.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace pastorion::es {

// The frame's geometry, as the English screen draws it.
inline constexpr int kMonitorErrorFrameColumn = 6;
inline constexpr std::size_t kMonitorErrorInnerWidth = 68;
inline constexpr char kMonitorErrorVertical = '\xBA';  // in code pages 437 and 850 alike

// A message row, written at column 11.
struct MonitorErrorRow {
  int row;
  std::string_view text;
};

// Row 3 from column 6: the frame's sides and the heading between them, 70
// characters. Texts are code page 850 bytes.
std::string MonitorErrorHeadingRow();
// The heading's last words, written again at their column with the blink on.
std::string_view MonitorErrorBlinkingWords();
int MonitorErrorBlinkingColumn();
// The four paragraphs on rows 6 to 21.
std::span<const MonitorErrorRow> MonitorErrorRows();

}  // namespace pastorion::es
