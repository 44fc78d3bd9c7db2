#include "interview/opening_dialogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../tools/dialogue_screens.h"
#include "host/script/png_image.h"
#include "program_fixture.h"
#include "questionnaire/statement_bank.h"
#include "skip_with_both_buttons.h"
#include "ui/panel.h"
#include "ui/push_button.h"

namespace {

using pastorion_test::ProgramWorld;
using pastorion_test::ReadRow;
using pastorion_test::SkipWithBothButtons;
using Hand = script::ScriptedHand;
using Steps = std::function<void(Hand&)>;
namespace click = dialogue_screens::click;

Steps Then(std::vector<Steps> steps) {
  return [steps = std::move(steps)](Hand& h) {
    for (const Steps& step : steps) step(h);
  };
}

// A run of the dialogue on its own machine, from start-up until it returns
// or waits on a screen the steps do not get past.
struct DialogueRun : ProgramWorld {
  explicit DialogueRun(const Steps& steps, script::ScriptConfig config = {})
      : ProgramWorld(std::move(config)) {
    steps(hand());
    // The hand rests, so that the program gets past the last step to the
    // screen that waits for more.
    hand().Wait(1000);
  }

  std::optional<int> Go(const std::function<void()>& before = [] {}) {
    return Run([&] {
      before();
      pastorion::RunOpeningDialogue();
      returned = true;
    });
  }

  std::string Row(int row) const { return ReadRow(page(), row); }

  // Every pixel of the rectangle shows the panel face.
  bool Cleared(int left, int top, int right, int bottom) const {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (Pixel(x, y) != 7) return false;
      }
    }
    return true;
  }

  bool returned = false;
};

TEST(OpeningDialogueTest, GreetsByTheHour) {
  struct Case {
    int hour;
    const char* word;
  };
  const Case cases[] = {{0, "morning"},    {11, "morning"}, {12, "afternoon"},
                        {17, "afternoon"}, {18, "evening"}, {23, "evening"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("hour " + std::to_string(c.hour));
    script::ScriptConfig config;
    config.clock.hour = c.hour;
    DialogueRun run([](Hand&) {}, config);
    ASSERT_EQ(run.Go(), std::nullopt) << "the greeting waits for a choice";
    EXPECT_EQ(run.state.GreetingWord, c.word);
    EXPECT_EQ(run.Row(5), std::string("Good ") + c.word + "!");
    EXPECT_EQ(run.Row(7), std::string("How's the ministry treating you this ") + c.word + "?");
    EXPECT_EQ(run.Row(9), "Please use your left mouse button to click on the appropriate");
    EXPECT_EQ(run.Row(10), "box.");
  }
}

TEST(OpeningDialogueTest, RepliesByMoodAndAsksTheFormOfAddress) {
  struct Case {
    Steps choice;
    int mood;
    const char* reply;
  };
  const Case cases[] = {
      {click::Fine, 2, "Excellent!"},
      {click::Middling, 1, "Hmm... it has its ups and downs."},
      {click::Terrible, 0, "Oh dear. Nobody said the ministry is easy."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    DialogueRun run(c.choice);
    ASSERT_EQ(run.Go(), std::nullopt);
    EXPECT_EQ(run.state.Mood, c.mood);
    EXPECT_EQ(run.Row(12), c.reply);
    EXPECT_EQ(run.Row(14), "Tell me - since I can't see you from where I  am - are you  a");
    EXPECT_EQ(run.Row(15), "Brother or a Sister?");
    // Below row 12 and above row 14, where only the mood buttons stood.
    EXPECT_TRUE(run.Cleared(100, 245, 540, 262)) << "the mood buttons are cleared away";
    EXPECT_EQ(run.Pixel(240, 313), 15) << "\"Brother\" is drawn raised";
    EXPECT_TRUE(run.state.StatementBank[1].FirstRow.empty())
        << "the bank waits for the form of address";
  }
}

TEST(OpeningDialogueTest, FormOfAddressSetsTheSpouseWordAndTheStatements) {
  struct Case {
    Steps choice;
    const char* form;
    const char* spouse;
  };
  for (const Case& c :
       {Case{click::Brother, "Brother", "wife"}, Case{click::Sister, "Sister", "husband"}}) {
    SCOPED_TRACE(c.form);
    {
      DialogueRun run(Then({click::Fine, c.choice}));
      ASSERT_EQ(run.Go(), std::nullopt);
      EXPECT_EQ(run.state.FormOfAddress, c.form);
      EXPECT_EQ(run.state.SpouseWord, c.spouse);
      EXPECT_EQ(run.Row(17), std::string("Ah - thank you, ") + c.form + "!");
      EXPECT_EQ(run.Row(19), "Call me Jorim!");
      EXPECT_TRUE(run.Cleared(346, 311, 421, 341)) << "the form buttons are cleared away";
      EXPECT_EQ(std::string(run.state.StatementBank[27].FirstRow),
                std::string("27. My relationship to my ") + c.spouse + " is free from tension.");
    }
    DialogueRun run(Then({click::Fine, c.choice, click::IntroductionContinue}));
    ASSERT_EQ(run.Go(), std::nullopt);
    EXPECT_EQ(run.Row(5),
              std::string("Well, ") + c.form + ", I'm here to talk about your ministry.");
  }
}

TEST(OpeningDialogueTest, BriefingShowsTheEncouragementForTheMood) {
  struct Case {
    Steps choice;
    std::uint8_t mood;
  };
  for (const Case& c : {Case{click::Terrible, 0}, Case{click::Middling, 1}, Case{click::Fine, 2}}) {
    SCOPED_TRACE("mood " + std::to_string(c.mood));
    DialogueRun run(Then({c.choice, click::Brother, click::IntroductionContinue}));
    ASSERT_EQ(run.Go(), std::nullopt);
    const std::vector<pastorion::ProseRow> rows =
        pastorion::BriefingRows(pastorion::Dialogue(), c.mood);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].row, 7);
    for (const pastorion::ProseRow& row : rows) EXPECT_EQ(run.Row(row.row), row.text);
    EXPECT_EQ(run.Row(12), "\"Very true\" to \"Not true at all\".");
    EXPECT_EQ(run.Row(17), "Here we go then!...");
    EXPECT_TRUE(run.Cleared(150, 364, 490, 412)) << "the introduction's buttons are gone";
  }
  EXPECT_EQ(pastorion::BriefingRows(pastorion::Dialogue(), 3).size(), 5u)
      << "no encouragement for an unknown mood";
}

TEST(OpeningDialogueTest, InformationIsADetourThatComesBackToTheBriefing) {
  {
    DialogueRun run(Then({click::Fine, click::Brother, click::Information}));
    ASSERT_EQ(run.Go(), std::nullopt);
    for (const pastorion::ProseRow& row : pastorion::Dialogue().information) {
      EXPECT_EQ(run.Row(row.row), row.text);
    }
    EXPECT_EQ(run.Row(5), "The question has often been posed: \"Who will be a minister to");
    EXPECT_EQ(run.Row(10), "for point practical solutions.");
    EXPECT_EQ(run.Row(17), "") << "the introduction was cleared";
    EXPECT_EQ(run.Row(20), "thankful that you haven't got them!");
  }
  DialogueRun run(
      Then({click::Fine, click::Brother, click::Information, click::InformationContinue}));
  ASSERT_EQ(run.Go(), std::nullopt);
  // The next wait is the briefing's: the introduction is not shown again.
  EXPECT_EQ(run.Row(5), "Well, Brother, I'm here to talk about your ministry.");
  EXPECT_TRUE(run.Cleared(150, 364, 490, 412)) << "no button of either screen is left";
}

TEST(OpeningDialogueTest, ReturnsWithThePanelClearedAndTheRowFontSet) {
  DialogueRun run(
      Then({click::Fine, click::Brother, click::IntroductionContinue, click::BriefingContinue}));
  std::string row_after;
  const auto result = run.Run([&] {
    pastorion::RunOpeningDialogue();
    for (int row = 5; row <= 21; ++row) row_after += run.Row(row);
    pastorion::WriteLeftLine(5, "Statement");
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(row_after, "") << "every row is cleared";
  EXPECT_EQ(run.Row(5), "Statement") << "rows are written in the 8 x 8 font, left and top";
  EXPECT_TRUE(run.Cleared(70, 140, 510, 423));
  EXPECT_EQ(run.Pixel(540, 387), 15) << "\"Quit\" stays, raised";
}

TEST(OpeningDialogueTest, RepliesComeAfterAPauseAndTheOtherScreensAtOnce) {
  struct Case {
    const char* path;
    Steps clicks;
    std::vector<pc::ProgramTime> gaps_ms;  // from one chirp to the next
  };
  // A chirp with its closing pause lasts 550 ms; the reply and the thanks
  // each wait 700 ms more.
  const Case cases[] = {
      {"by the introduction's Continue",
       Then({click::Fine, click::Brother, click::IntroductionContinue, click::BriefingContinue}),
       {1250, 1250, 550}},
      {"by the information screen",
       Then({click::Terrible, click::Sister, click::Information, click::InformationContinue,
             click::BriefingContinue}),
       {1250, 1250, 550, 550}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    DialogueRun run(c.clicks);
    EXPECT_EQ(run.Go(), 0);
    EXPECT_TRUE(run.returned);
    std::vector<pc::ProgramTime> chirps;
    int cycles = 0;
    for (const pc::SpeakerChange& change : run.host.speaker_timeline()) {
      if (change.freq_hz == pastorion_test::SpeakerHz(1000) && cycles++ % 100 == 0) {
        chirps.push_back(change.at);
      }
    }
    ASSERT_EQ(chirps.size(), c.gaps_ms.size() + 1);
    for (std::size_t i = 0; i < c.gaps_ms.size(); ++i) {
      const pc::ProgramTime gap = chirps[i + 1] - chirps[i];
      // The next wait sees the press within a few mouse calls.
      EXPECT_GE(gap, c.gaps_ms[i] * pastorion_test::kMs) << "gap " << i;
      EXPECT_LT(gap, (c.gaps_ms[i] + 1) * pastorion_test::kMs) << "gap " << i;
    }
  }
}

TEST(OpeningDialogueTest, BothButtonsSkipEachChoice) {
  struct Case {
    const char* screen;
    Steps steps;
    std::function<void(const DialogueRun&)> check;
  };
  const Case cases[] = {
      {"greeting", SkipWithBothButtons,
       [](const DialogueRun& run) {
         EXPECT_EQ(run.state.Mood, 1) << "the starting mood stays";
         // The reply is written over the mood buttons, which stay.
         EXPECT_EQ(ReadRow(run.page(), 12, pastorion::kLeftColumnX, 9), "Hmm... it");
         EXPECT_EQ(run.Pixel(158, 250), 12) << "the mood buttons are not cleared";
         EXPECT_EQ(run.Pixel(240, 311), 8) << "after the miss the next buttons come out pressed";
       }},
      {"form of address", Then({click::Fine, SkipWithBothButtons}),
       [](const DialogueRun& run) {
         EXPECT_EQ(run.state.FormOfAddress, "Brother");
         EXPECT_EQ(run.state.SpouseWord, "wife");
         EXPECT_EQ(std::string(run.state.StatementBank[27].FirstRow),
                   "27. My relationship to my wife is free from tension.");
         EXPECT_EQ(run.Pixel(350, 315), 12) << "the form buttons are not cleared";
       }},
      {"introduction", Then({click::Fine, click::Brother, SkipWithBothButtons}),
       [](const DialogueRun& run) {
         EXPECT_EQ(run.Row(5), "Well, Brother, I'm here to talk about your ministry.");
       }},
      {"information", Then({click::Fine, click::Brother, click::Information, SkipWithBothButtons}),
       [](const DialogueRun& run) {
         EXPECT_EQ(run.Row(5), "Well, Brother, I'm here to talk about your ministry.");
       }},
      {"briefing",
       Then({click::Fine, click::Brother, click::IntroductionContinue, SkipWithBothButtons}),
       [](const DialogueRun& run) {
         EXPECT_TRUE(run.returned);
         EXPECT_EQ(run.Row(5), "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    DialogueRun run(c.steps);
    run.Go();
    c.check(run);
  }
}

TEST(OpeningDialogueTest, SkippedFormOfAddressKeepsWhatItHeld) {
  DialogueRun run(Then({click::Fine, SkipWithBothButtons, click::IntroductionContinue}));
  ASSERT_EQ(run.Go([&run] {
    run.state.FormOfAddress = std::string_view("Sister");
    run.state.SpouseWord = std::string_view("husband");
  }),
            std::nullopt);
  EXPECT_EQ(run.Row(5), "Well, Sister, I'm here to talk about your ministry.");
  EXPECT_EQ(std::string(run.state.StatementBank[27].FirstRow),
            "27. My relationship to my husband is free from tension.");
}

TEST(OpeningDialogueTest, QuitLeavesFromEveryScreen) {
  struct Case {
    const char* screen;
    Steps steps;
  };
  const Case cases[] = {
      {"greeting", [](Hand&) {}},
      {"form of address", click::Fine},
      {"introduction", Then({click::Fine, click::Sister})},
      {"information", Then({click::Fine, click::Sister, click::Information})},
      {"briefing", Then({click::Fine, click::Sister, click::IntroductionContinue})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    DialogueRun run(Then({c.steps, click::Quit}));
    EXPECT_EQ(run.Go(), 0);
    EXPECT_FALSE(run.returned);
    EXPECT_FALSE(run.machine.graphics_on());
    EXPECT_EQ(run.machine.text_screen().RowText(25).substr(12, 9), "Pastorion");
  }
}

TEST(OpeningDialogueTest, EveryScreenOfEachEditionMatchesItsGoldenPicture) {
  std::vector<dialogue_screens::Screen> screens = dialogue_screens::Screens(pc::Language::kEnglish);
  const auto& spanish = dialogue_screens::Screens(pc::Language::kSpanish);
  screens.insert(screens.end(), spanish.begin(), spanish.end());
  for (const dialogue_screens::Screen& screen : screens) {
    const std::string path = std::string(PASTORION_SOURCE_DIR) + "/tests/golden/" +
                             dialogue_screens::GoldenFolder(screen.language) +
                             std::string(screen.name) + ".png";
    const std::optional<std::string> difference =
        script::CompareWithPng(dialogue_screens::ShootDialogue(screen), path);
    EXPECT_EQ(difference, std::nullopt) << dialogue_screens::GoldenFolder(screen.language)
                                        << screen.name << ": " << difference.value_or("");
  }
}

}  // namespace
