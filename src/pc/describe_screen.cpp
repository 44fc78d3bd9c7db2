// The screen description calls, handed to the machine that runs.
#include "pc/describe_screen.h"

#include <utility>

#include "pc/machine.h"

namespace pc {

void TextChanged(TextSource source) { Machine::Current().TextChanged(source); }

void DescribeChoices(std::vector<Choice> choices) {
  Machine::Current().DescribeChoices(std::move(choices));
}

}  // namespace pc
