// Moving between a screen's choices by keyboard, whatever the host.
#include "host/common/choice_navigator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"

namespace pastorion::host {
namespace {

using pc::PagePoint;
using Step = ChoiceStep;

// Three buttons in a row, as the program tests them: A, B, then C. The
// centres are (15, 15), (35, 15) and (55, 15).
const std::vector<pc::Choice> kChoices = {
    {"A", 10, 10, 20, 20}, {"B", 30, 10, 40, 20}, {"C", 50, 10, 60, 20}};

struct StepCase {
  const char* what;
  PagePoint pointer;
  Step step;
  PagePoint lands;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.what; }
std::string CaseName(const StepCase& c) { return case_names::FromWords(c.what); }

class StepFromThePointer : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepFromThePointer, LandsOnTheCentreOfTheChoice) {
  const StepCase& c = GetParam();
  EXPECT_EQ(StepToChoice(kChoices, c.pointer, c.step), c.lands) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepFromThePointer,
    ::testing::Values(
        StepCase{"beside all: next is the first", {0, 0}, Step::kNext, {15, 15}},
        StepCase{"beside all: previous is the last", {0, 0}, Step::kPrevious, {55, 15}},
        StepCase{"on A: next is B", {15, 15}, Step::kNext, {35, 15}},
        StepCase{"on B: previous is A", {31, 19}, Step::kPrevious, {15, 15}},
        StepCase{"on the last: next goes round", {55, 15}, Step::kNext, {15, 15}},
        StepCase{"on the first: previous goes round", {15, 15}, Step::kPrevious, {55, 15}},
        StepCase{"an edge pixel is on the choice", {20, 20}, Step::kNext, {35, 15}},
        StepCase{"one pixel past the edge is beside", {21, 20}, Step::kNext, {15, 15}},
        StepCase{"first from the middle", {35, 15}, Step::kFirst, {15, 15}},
        StepCase{"last from the middle", {35, 15}, Step::kLast, {55, 15}},
        StepCase{"last from beside all", {0, 0}, Step::kLast, {55, 15}}),
    case_names::ByCaseName());

TEST(StepToChoice, WhereTwoChoicesOverlapTheFirstHoldsThePointer) {
  const std::vector<pc::Choice> overlapping = {
      {"wide", 0, 0, 100, 20}, {"inside", 40, 5, 60, 15}, {"after", 0, 30, 100, 50}};
  // Were "inside" holding it, the step back would land on "wide".
  EXPECT_EQ(StepToChoice(overlapping, {50, 10}, Step::kPrevious), (PagePoint{50, 40}));
}

TEST(StepToChoice, GoesNowhereWhenTheScreenOffersNoChoice) {
  EXPECT_FALSE(StepToChoice({}, {15, 15}, Step::kNext).has_value());
  EXPECT_FALSE(StepToChoice({}, {15, 15}, Step::kLast).has_value());
}

}  // namespace
}  // namespace pastorion::host
