/*
 * Passes the caller's paragraphs and choices to the current machine, giving up its own vectors.
 */
#include "pc/access.h"

#include <utility>

#include "pc/machine.h"

namespace pc {

void DescribeText(std::vector<std::string> paragraphs) {
  Machine::Current().DescribeText(std::move(paragraphs));
}

void DescribeChoices(std::vector<Choice> choices) {
  Machine::Current().DescribeChoices(std::move(choices));
}

}  // namespace pc
