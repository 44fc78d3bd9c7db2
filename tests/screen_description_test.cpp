// The screen description every screen gives: its text in reading order and
// the choices its wait takes, checked on every screen of the snapshot tool
// against what the screen shows, and walked with the keyboard's navigator.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "../tools/diagnosis_screens.h"
#include "../tools/dialogue_screens.h"
#include "case_names.h"
#include "host/common/choice_navigator.h"
#include "program_fixture.h"
#include "screen_run.h"
#include "ui/screen_text.h"

namespace pastorion {
namespace {

using host::ChoiceStep;
using pc::PagePoint;
using Steps = std::function<void(script::ScriptedHand&)>;

// --- Reading order of rows.

struct ReadingCase {
  const char* what;
  std::vector<TextRow> rows;
  std::vector<std::string> paragraphs;
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.what; }
std::string CaseName(const ReadingCase& c) { return case_names::FromWords(c.what); }

class RowsRead : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(RowsRead, AsParagraphs) {
  EXPECT_EQ(ReadingOrder(GetParam().rows), GetParam().paragraphs) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowsRead,
    ::testing::Values(
        ReadingCase{"a word broken at a row's end is whole again, trailing blank and all",
                    {{77, 129, "1. Leaders have cancelled my instruct- "}, {77, 144, "   ions."}},
                    {"1. Leaders have cancelled my instructions."}},
        ReadingCase{"a dash after a blank is a dash",
                    {{77, 264, "since I can't see you -"}, {77, 279, "are you a Brother?"}},
                    {"since I can't see you - are you a Brother?"}},
        ReadingCase{"a hyphen before a number is kept",
                    {{77, 129, "up to a third-"}, {77, 144, "80% of them"}},
                    {"up to a third- 80% of them"}},
        ReadingCase{"doubled blanks read as one",
                    {{77, 339, "     Please  click  on   the bar."}},
                    {"Please click on the bar."}},
        ReadingCase{"a row skipped begins a paragraph",
                    {{77, 129, "Good morning!"}, {77, 159, "How's the ministry?"}},
                    {"Good morning!", "How's the ministry?"}},
        ReadingCase{"the right column after the left, each from the top",
                    {{269, 189, "right, second"}, {77, 339, "left"}, {269, 174, "right, first"}},
                    {"left", "right, first right, second"}},
        ReadingCase{"advice rows, three pixels higher, at the same pitch",
                    {{77, 126, "HOME LIFE.  Every minister needs a  peaceful retreat from the"},
                     {77, 141, "strain."}},
                    {"HOME LIFE. Every minister needs a peaceful retreat from the strain."}}),
    case_names::ByCaseName());

// --- Every screen of the snapshot tool.

struct SnapshotScreen {
  std::string name;
  std::function<screen_shot::Shot(const Steps&)> shoot;
};

const std::vector<SnapshotScreen>& SnapshotScreens() {
  static const std::vector<SnapshotScreen> screens = [] {
    std::vector<SnapshotScreen> list;
    for (const auto& screen : dialogue_screens::Screens()) {
      list.push_back({std::string(screen.name), [&screen](const Steps& then) {
                        return dialogue_screens::ShootDialogueThen(screen, then);
                      }});
    }
    for (const auto* screens :
         {&diagnosis_screens::Screens(), &diagnosis_screens::AdviceScreens()}) {
      for (const auto& screen : *screens) {
        list.push_back({std::string(screen.name), [&screen](const Steps& then) {
                          return diagnosis_screens::ShootPanelScreenThen(screen, then);
                        }});
      }
    }
    return list;
  }();
  return screens;
}

std::string ScreenName(const ::testing::TestParamInfo<SnapshotScreen>& info) {
  return info.param.name;
}

void PrintTo(const SnapshotScreen& screen, std::ostream* out) { *out << screen.name; }

bool IsAdvicePage(const std::string& name) {
  return name.starts_with("advice_") && !name.starts_with("advice_print_");
}

// Every screen but the advice pages past the first: they all wait on the same
// bar.
std::vector<SnapshotScreen> ScreensWithDifferentChoices() {
  std::vector<SnapshotScreen> screens;
  bool advice_page_taken = false;
  for (const SnapshotScreen& screen : SnapshotScreens()) {
    if (IsAdvicePage(screen.name)) {
      if (advice_page_taken) continue;
      advice_page_taken = true;
    }
    screens.push_back(screen);
  }
  return screens;
}

struct Expected {
  std::vector<std::string> text;  // after the title
  std::vector<std::string> captions;
};

const std::vector<std::string> kGreeting = {
    "Good morning!", "How's the ministry treating you this morning?",
    "Please use your left mouse button to click on the appropriate box."};
const std::vector<std::string> kAnswers = {"Very true", "Fairly true", "Not so true",
                                           "Not true at all"};
const std::vector<std::string> kAreas = {
    "Church attendance", "Church finances", "Faultfinding", "Leadership control",
    "Internal conflict", "Sunday School",   "Quit"};
const std::string kQuestionnaireAccount =
    "Together we shall run through 100 statements, and you are to judge how each one applies "
    "to your ministry on a scale from \"Very true\" to \"Not true at all\".";
const std::string kThinkItOver =
    "After that I shall think it all over and highlight any problem areas for you, together "
    "with some suggested solutions.";
const std::string kClickOnAny =
    "Click on any of the boxes on the left to display point for point suggestions.";
const std::string kForImprovement =
    "However, you might like to give some attention to the six areas listed on the left. I "
    "feel that these are areas for potential improvement.";
const std::string kNotDiscouraged =
    "But don't be discouraged! There's not one that can't be cured!";

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What each screen but the advice pages says, as a reader would read it out.
const std::map<std::string, Expected>& ExpectedScreens() {
  static const std::map<std::string, Expected> expected = {
      {"dialogue_1_greeting", {kGreeting, {"Fine!", "Middling", "Terrible!", "Quit"}}},
      {"dialogue_2_form_of_address",
       {Joined(kGreeting,
               {"Excellent!",
                "Tell me - since I can't see you from where I am - are you a Brother or a "
                "Sister?"}),
        {"Brother", "Sister", "Quit"}}},
      {"dialogue_3_introduction",
       {Joined(kGreeting,
               {"Excellent!",
                "Tell me - since I can't see you from where I am - are you a Brother or a "
                "Sister?",
                "Ah - thank you, Brother!", "Call me Jorim!"}),
        {"Information", "Continue", "Quit"}}},
      {"dialogue_4_information",
       {{"The question has often been posed: \"Who will be a minister to the minister?\"",
         "Pastorion will analyze your response to 100 questions, identify problem areas in your "
         "ministry, and offer point for point practical solutions.",
         "I am a minister myself, and have spent more than twenty years in parish work. In that "
         "time I have seen how often ministers carry their burdens alone, with nobody to turn "
         "to. This program gathers what I have learnt from many colleagues, in the hope that it "
         "helps you too.",
         "If some of the problems dealt with in the questions seem unfamiliar to you, be assured "
         "that they do exist - and be thankful that you haven't got them!"},
        {"Continue", "Quit"}}},
      {"dialogue_5_briefing_fine",
       {{"Well, Brother, I'm here to talk about your ministry.",
         "Even at the best of times it is good to take time for quiet reflection on one's "
         "calling.",
         kQuestionnaireAccount, kThinkItOver, "Here we go then!..."},
        {"Continue", "Quit"}}},
      {"dialogue_5_briefing_middling",
       {{"Well, Sister, I'm here to talk about your ministry.",
         "We shall take all the time we need to work out whatever may be clouding your skies.",
         kQuestionnaireAccount, kThinkItOver, "Here we go then!..."},
        {"Continue", "Quit"}}},
      {"dialogue_5_briefing_terrible",
       {{"Well, Brother, I'm here to talk about your ministry.",
         "We shall take all the time that we need, and together we shall find a solution to "
         "your troubles.",
         kQuestionnaireAccount, kThinkItOver, "Here we go then!..."},
        {"Continue", "Quit"}}},
      {"questionnaire_statement_1",
       {{"1. Church leaders have overridden or cancelled my instructions.",
         "Please click on the bar that reflects your choice."},
        Joined(kAnswers, {"Quit"})}},
      {"questionnaire_statement_2",
       {{"2. I regularly set aside time to spend with my wife and children.",
         "Please click on the bar that reflects your choice."},
        Joined(kAnswers, {"Back up", "Quit"})}},
      {"diagnosis_s1",
       {{"Thank you, Brother!",
         "After thinking it through, things do seem to be plain sailing for you. I find no "
         "serious problem areas in your ministry. Good going!",
         kForImprovement, kClickOnAny},
        kAreas}},
      {"diagnosis_s2",
       {{"Thank you, Sister!",
         "After thinking it through, and despite your ambiguous feelings, things seem to be "
         "going particularly well in your ministry. Good going!",
         kForImprovement, kClickOnAny},
        kAreas}},
      {"diagnosis_s3",
       {{"Thank you, Brother!",
         "After thinking it through, and despite your negative feelings, things seem to be "
         "going particularly well in your ministry. So look on the bright side, Brother! "
         "You've done well!",
         kForImprovement, kClickOnAny},
        kAreas}},
      {"diagnosis_s4",
       {{"Thank you, Sister!",
         "After thinking it through, things seem to be going well for you in general. However, "
         "the first item on the list on the left would seem to be a potentially serious "
         "problem area.",
         "The other five items on the list are all areas for potential improvement.", kClickOnAny},
        kAreas}},
      {"diagnosis_s5",
       {{"Thank you, Brother!",
         "After thinking it through, there do seem to be some potentially serious problem "
         "areas in your ministry. The first 3 items on the list on the left would seem to be "
         "potentially serious problem areas.",
         "The other items on the list are areas for potential improvement.", kClickOnAny},
        kAreas}},
      {"diagnosis_s6",
       {{"Thank you, Brother!",
         "After thinking it through, there seem to be some potentially serious problem areas "
         "in your ministry.",
         "The first 5 items on the list on the left would deserve serious attention. The last "
         "item on the list is an area for potential improvement.",
         kClickOnAny},
        kAreas}},
      {"diagnosis_s7",
       {{"Thank you, Sister!",
         "After thinking it through, there are several areas in your ministry that deserve "
         "serious attention. In fact all 6 items on the list on the left would seem to be "
         "potentially serious problem areas.",
         kNotDiscouraged, kClickOnAny},
        kAreas}},
      {"diagnosis_s8",
       {{"Thank you, Brother!",
         "After thinking it through, and despite your negative feelings, things seem to be "
         "going fairly well in your ministry! So look on the bright side!",
         "On the list on the left, only the first item would seem to be a potentially serious "
         "problem area. However, the other items on the list are all areas for potential "
         "improvement.",
         kClickOnAny},
        kAreas}},
      {"diagnosis_s9",
       {{"Thank you, Sister!",
         "After thinking it through, there are some areas in your ministry that deserve some "
         "serious attention. In fact the first 4 items on the list on the left would seem to "
         "be potentially serious problem areas.",
         kNotDiscouraged, kClickOnAny},
        kAreas}},
      {"advice_print_confirmation",
       {{"Please make sure your printer is ON-LINE, then click on \"Print\" to print, or on "
         "\"Cancel\" to cancel printing."},
        {"Print", "Cancel", "Quit"}}},
      {"advice_print_failed_not_ready",
       {{"The printer is not ready or OFF-LINE. Check it and click on \"Print\" to print "
         "again, or on \"Cancel\" to cancel printing."},
        {"Print", "Cancel", "Quit"}}},
      {"advice_print_failed_out_of_paper",
       {{"The printer is out of paper. Put paper in it and click on \"Print\" to print "
         "again, or on \"Cancel\" to cancel printing."},
        {"Print", "Cancel", "Quit"}}},
      {"advice_print_failed_write_fault",
       {{"The printer reports a write fault. Check it and click on \"Print\" to print "
         "again, or on \"Cancel\" to cancel printing."},
        {"Print", "Cancel", "Quit"}}},
      {"advice_print_failed_general_failure",
       {{"The printer reports a general failure. Check it and click on \"Print\" to print "
         "again, or on \"Cancel\" to cancel printing."},
        {"Print", "Cancel", "Quit"}}},
      {"advice_print_failed_may_still_print",
       {{"The printer is not ready or OFF-LINE. Check it and click on \"Print\" to print "
         "again, or on \"Cancel\" to cancel printing.",
         "A page that failed may still come out. Look before printing."},
        {"Print", "Cancel", "Quit"}}},
  };
  return expected;
}

std::vector<std::string> Captions(const pc::ScreenDescription& description) {
  std::vector<std::string> captions;
  for (const pc::Choice& choice : description.choices) captions.push_back(choice.caption);
  return captions;
}

// Letters, digits and marks, without the blanks and hyphens that a row break
// moves about.
std::string Marks(std::string_view text) {
  std::string marks;
  for (const char c : text) {
    if (c != ' ' && c != '-') marks += c;
  }
  return marks;
}

class EveryScreen : public ::testing::TestWithParam<SnapshotScreen> {};

TEST_P(EveryScreen, IsDescribedByTheTitleAndTheTextItShows) {
  const std::string& name = GetParam().name;
  const pc::ScreenDescription description = GetParam().shoot({}).frame.description;
  ASSERT_FALSE(description.text.empty());
  EXPECT_EQ(description.text.front(), "Pastorion");
  const std::vector<std::string> text(description.text.begin() + 1, description.text.end());
  if (IsAdvicePage(name)) {
    EXPECT_EQ(Captions(description), (std::vector<std::string>{"Print", "Continue", "Quit"}));
    // The advice page's two paragraphs, read against the rows its pixels show.
    ASSERT_EQ(text.size(), 2U);
    std::string shown;
    for (int row = 5; row <= 21; ++row) {
      shown += pastorion_test::ReadText(GetParam().shoot({}).frame, 77, AdviceRowTop(row), 61);
    }
    EXPECT_EQ(Marks(text[0] + text[1]), Marks(shown));
    EXPECT_EQ(text[0].find("  "), std::string::npos);
    return;
  }
  const auto expected = ExpectedScreens().find(name);
  ASSERT_NE(expected, ExpectedScreens().end()) << "no expected text for " << name;
  EXPECT_EQ(text, expected->second.text);
  EXPECT_EQ(Captions(description), expected->second.captions);
}

// --- The keyboard's navigator over the real screens.

int Chirps(const std::vector<pc::SpeakerChange>& sound) {
  const double chirp_hz = pastorion_test::SpeakerHz(2000);
  const auto high = std::ranges::count_if(
      sound, [&](const pc::SpeakerChange& change) { return change.freq_hz == chirp_hz; });
  // Every chirp sounds its high note 100 times.
  return static_cast<int>(high / 100);
}

struct Heard {
  int chirps;
  int buzzes;
  friend bool operator==(const Heard&, const Heard&) = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
  *out << "chirps: " << heard.chirps << ", miss buzzes: " << heard.buzzes;
}

Heard HeardIn(const screen_shot::Shot& shot) {
  return {Chirps(shot.sound), screen_run::MissBuzzes(shot.sound)};
}

TEST_P(EveryScreen, TabLandsOnEveryChoiceInTurnAndEachClickThereIsTaken) {
  const screen_shot::Shot waiting = GetParam().shoot({});
  const std::vector<pc::Choice>& choices = waiting.frame.description.choices;
  ASSERT_FALSE(choices.empty());
  const Heard before = HeardIn(waiting);

  PagePoint pointer{waiting.frame.pointer_x, waiting.frame.pointer_y};
  std::vector<std::string> visited;
  for (std::size_t tab = 0; tab < choices.size(); ++tab) {
    pointer = *host::StepToChoice(choices, pointer, ChoiceStep::kNext);
    const auto on = std::ranges::find_if(
        choices, [&](const pc::Choice& choice) { return pc::ChoiceCentre(choice) == pointer; });
    ASSERT_NE(on, choices.end());
    visited.push_back(on->caption);
    const screen_shot::Shot clicked =
        GetParam().shoot([&](script::ScriptedHand& hand) { hand.Click(pointer.x, pointer.y); });
    EXPECT_EQ(HeardIn(clicked), (Heard{before.chirps + 1, before.buzzes}))
        << "a click on " << on->caption << " at " << pointer.x << ", " << pointer.y;
  }
  // Round in the order the wait tests, from wherever the pointer began.
  std::vector<std::string> in_order = Captions(waiting.frame.description);
  const auto first = std::ranges::find(in_order, visited.front());
  std::ranges::rotate(in_order, first);
  EXPECT_EQ(visited, in_order);
}

class ScreenOfItsOwnChoices : public ::testing::TestWithParam<SnapshotScreen> {};

TEST_P(ScreenOfItsOwnChoices, TakesAChoiceOnItsCornersAndMissesItJustBeside) {
  const screen_shot::Shot waiting = GetParam().shoot({});
  const Heard before = HeardIn(waiting);
  for (const pc::Choice& choice : waiting.frame.description.choices) {
    const auto heard = [&](int x, int y) {
      return HeardIn(GetParam().shoot([&](script::ScriptedHand& hand) { hand.Click(x, y); }));
    };
    EXPECT_EQ(heard(choice.left, choice.top), (Heard{before.chirps + 1, before.buzzes}))
        << choice.caption;
    EXPECT_EQ(heard(choice.right, choice.bottom), (Heard{before.chirps + 1, before.buzzes}))
        << choice.caption;
    EXPECT_EQ(heard(choice.left - 1, choice.top), (Heard{before.chirps, before.buzzes + 1}))
        << choice.caption;
    EXPECT_EQ(heard(choice.right, choice.bottom + 1), (Heard{before.chirps, before.buzzes + 1}))
        << choice.caption;
  }
}

INSTANTIATE_TEST_SUITE_P(Snapshots, EveryScreen, ::testing::ValuesIn(SnapshotScreens()),
                         ScreenName);
INSTANTIATE_TEST_SUITE_P(Snapshots, ScreenOfItsOwnChoices,
                         ::testing::ValuesIn(ScreensWithDifferentChoices()), ScreenName);

}  // namespace
}  // namespace pastorion
