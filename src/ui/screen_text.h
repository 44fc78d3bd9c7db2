// The screen's text for the screen description: the title and the rows as the
// writers put them on the page and the clears take them off, told to the
// machine in reading order after every change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run_state/run_state.h"

namespace pastorion {

void NoteTitle(std::string_view title);
void NoteRow(int x, int top, std::string_view text);
// A clear of the rectangle, edges included: every row it touches is gone.
void NoteClear(int left, int top, int right, int bottom);

// The rows as paragraphs in reading order: column by column from the left,
// each top to bottom; a row that follows the one above at the row pitch goes
// on its paragraph, and a word broken with a hyphen at a row's end is whole
// again. Runs of blanks read as one.
std::vector<std::string> ReadingOrder(std::vector<TextRow> rows);

}  // namespace pastorion
