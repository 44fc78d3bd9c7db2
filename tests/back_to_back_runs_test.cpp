// Many interviews in one process, as the browser page runs them: a run after
// another, different one is the run it would have been alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "pc/frame.h"
#include "pc/machine.h"
#include "run_state/run_state.h"
#include "screen_run.h"

namespace pastorion {
namespace {

// A script host that keeps a digest of every page it is shown, with the
// pointer and the screen's description.
class PageKeepingHost : public script::ScriptHost {
 public:
  std::vector<std::uint64_t> pages;

  bool Present(const pc::Frame& frame) override {
    std::uint64_t digest = 14695981039346656037u;
    const auto mix = [&digest](std::uint64_t value) { digest = (digest ^ value) * 1099511628211u; };
    for (const std::uint8_t pixel : frame.pixels()) mix(pixel);
    for (int colour = 0; colour < 256; ++colour) {
      const pc::Rgb8 rgb = frame.ColourRgb(static_cast<std::uint8_t>(colour));
      mix(rgb.r << 16 | rgb.g << 8 | rgb.b);
    }
    mix(frame.pointer_visible ? 1 : 0);
    mix(static_cast<std::uint64_t>(frame.pointer_x) << 16 |
        static_cast<std::uint64_t>(frame.pointer_y));
    for (const std::string& paragraph : frame.description.text) {
      for (const char c : paragraph) mix(static_cast<unsigned char>(c));
      mix(0x100);
    }
    for (const pc::Choice& choice : frame.description.choices) {
      for (const char c : choice.caption) mix(static_cast<unsigned char>(c));
      mix(static_cast<std::uint64_t>(choice.left) << 32 | static_cast<std::uint64_t>(choice.top));
    }
    pages.push_back(digest);
    return ScriptHost::Present(frame);
  }
};

// What a run left for the user and in its answers.
struct RunRecord {
  int exit_code = -1;
  std::vector<std::uint64_t> pages;
  std::string transcript;
  std::string printout;
  std::size_t speaker_changes = 0;
  std::string answers;
};

void Click(script::ScriptedHand& hand, std::string_view caption, int x, int y) {
  const screen_run::Point centre = screen_run::ButtonCentre(caption, x, y);
  hand.Click(centre.x, centre.y);
}

// The n-th entry of the diagnosis screen's shortlist, whatever its name.
void ClickShortlistEntry(script::ScriptedHand& hand, int n) {
  Click(hand, "A", 95, 157 + 40 * (n - 1));
}

using Script = void (*)(script::ScriptedHand&);

RunRecord RunInterview(Script script) {
  PageKeepingHost host;
  script(host.hand());
  RunRecord record;
  RunState state;
  {
    pc::Machine machine(host);
    record.exit_code = RunProgram(machine, state);
  }
  record.pages = host.pages;
  record.transcript = host.transcript();
  record.printout = host.printout();
  record.speaker_changes = host.speaker_timeline().size();
  record.answers = state.GreetingWord.str() + "|" + std::to_string(state.Mood) + "|" +
                   state.FormOfAddress.str() + "|" + state.SpouseWord.str() + "|" +
                   std::to_string(state.CurrentStatement) + "|";
  for (int n = 1; n <= kStatementCount; ++n) {
    record.answers +=
        state.StatementBank[n].FirstRow.str() + std::to_string(state.StatementBank[n].Score);
  }
  record.answers += std::string("|") + state.SeriousCount;
  for (int i = 1; i <= kShortlistLength; ++i) record.answers += "|" + state.Shortlist[i].Name.str();
  return record;
}

// A Sister in a terrible way, who reads the information, agrees with every
// statement, prints the first entry twice and the second once, then quits
// from the confirmation of a print she does not make.
void SisterWhoPrintsThrice(script::ScriptedHand& hand) {
  Click(hand, "Terrible!", 400, 245);
  Click(hand, "Sister", 360, 323);
  Click(hand, "Information", 216, 382);
  Click(hand, "Continue", 340, 389);
  Click(hand, "Continue", 360, 382);
  Click(hand, "Continue", 288, 345);
  for (int n = 1; n <= kStatementCount; ++n) Click(hand, "Very true", 294, 177);
  for (const int entry : {1, 1, 2}) {
    ClickShortlistEntry(hand, entry);
    Click(hand, "Print", 244, 397);
    Click(hand, "Print", 260, 178);
  }
  ClickShortlistEntry(hand, 3);
  Click(hand, "Print", 244, 397);
  Click(hand, "Quit", 530, 397);
}

// A Brother doing fine, who disagrees with every statement, reads the
// fourth entry without printing it, prints the first, and quits.
void BrotherWhoPrintsOnce(script::ScriptedHand& hand) {
  Click(hand, "Fine!", 170, 245);
  Click(hand, "Brother", 224, 323);
  Click(hand, "Continue", 360, 382);
  Click(hand, "Continue", 288, 345);
  for (int n = 1; n <= kStatementCount; ++n) Click(hand, "Not true at all", 270, 297);
  ClickShortlistEntry(hand, 4);
  Click(hand, "Continue", 340, 397);
  ClickShortlistEntry(hand, 1);
  Click(hand, "Print", 244, 397);
  Click(hand, "Print", 260, 178);
  Click(hand, "Quit", 530, 397);
}

void ExpectSameRun(const RunRecord& alone, const RunRecord& after) {
  EXPECT_EQ(after.exit_code, alone.exit_code);
  ASSERT_EQ(after.pages.size(), alone.pages.size())
      << "the run after another showed more or fewer pages";
  for (std::size_t i = 0; i < alone.pages.size(); ++i) {
    ASSERT_EQ(after.pages[i], alone.pages[i])
        << "page " << i << " of " << alone.pages.size() << " differs from the same run alone";
  }
  EXPECT_EQ(after.transcript, alone.transcript);
  EXPECT_EQ(after.printout, alone.printout);
  EXPECT_EQ(after.speaker_changes, alone.speaker_changes);
  EXPECT_EQ(after.answers, alone.answers);
}

TEST(BackToBackRuns, ARunAfterADifferentOneIsTheRunAlone) {
  const RunRecord brother_alone = RunInterview(BrotherWhoPrintsOnce);
  const RunRecord sister_alone = RunInterview(SisterWhoPrintsThrice);
  // The two runs are different enough to leave something behind.
  ASSERT_NE(sister_alone.printout, brother_alone.printout);
  ASSERT_NE(sister_alone.answers, brother_alone.answers);
  ASSERT_FALSE(brother_alone.printout.empty());

  const RunRecord brother_after = RunInterview(BrotherWhoPrintsOnce);
  ExpectSameRun(brother_alone, brother_after);
  const RunRecord sister_after = RunInterview(SisterWhoPrintsThrice);
  ExpectSameRun(sister_alone, sister_after);
}

}  // namespace
}  // namespace pastorion
