// Whole runs of the program for a Spanish speaker on the script host: the
// edition and its code page chosen at start-up, what the start-up screens,
// the dialogue and the closing notice then say, and the planned interview
// from its greeting to its printout.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "../tools/diagnosis_screens.h"
#include "host/common/code_page_text.h"
#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "interview_plan.h"
#include "pc/code_page_850.h"
#include "pc/machine.h"
#include "run_state/run_state.h"

namespace {

using namespace pc::literals;
using Hand = script::ScriptedHand;

script::ScriptConfig Speaking(pc::Language language) {
  script::ScriptConfig config;
  config.setup.language = language;
  return config;
}

script::ScriptConfig Spanish() { return Speaking(pc::Language::kSpanish); }

// A whole run; the hand's steps are given before it starts.
struct SpanishRun {
  explicit SpanishRun(script::ScriptConfig config, void (*steps)(Hand&))
      : host(std::move(config)), machine(host) {
    steps(host.hand());
    // The hand rests, so that the program gets past the last step.
    host.hand().Wait(1000);
    try {
      exit_code = pastorion::RunProgram(machine, state);
    } catch (const script::ScriptExhausted&) {
      // The program waits on a screen.
    }
  }

  std::string Row(int row) const { return machine.text_screen().RowText(row); }
  const std::vector<std::string>& Text() const { return machine.frame().description.text; }

  script::ScriptHost host;
  pc::Machine machine;
  pastorion::RunState state;
  int exit_code = -1;
};

void Nothing(Hand&) {}
void QuitAtOnce(Hand& h) { h.Click(540, 400); }
void Hermana(Hand& h) { h.Click(180, 250).Click(370, 330); }

TEST(SpanishRunsTest, ASpanishSpeakerGetsTheSpanishEditionInCodePage850) {
  SpanishRun run(Spanish(), QuitAtOnce);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.state.Edition, pastorion::Edition::kSpanish);
  EXPECT_EQ(run.host.code_page_changes(), std::vector<pc::CodePage>{pc::CodePage::k850});
  // The mouse check's line, then the closing notice.
  EXPECT_EQ(
      run.host.transcript(),
      std::string("Modo del ratón: modo Microsoft\n"_cp850) +
          std::string("Pastorion (c) 2026 - ¡Que Dios bendiga su vida y su ministerio!"_cp850));
  EXPECT_EQ(run.Row(25).substr(12),
            "Pastorion (c) 2026 - ¡Que Dios bendiga su vida y su ministerio!     "_cp850);
}

TEST(SpanishRunsTest, AnyoneElseGetsTheEnglishEditionInCodePage437) {
  SpanishRun run(Speaking(pc::Language::kEnglish), QuitAtOnce);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.state.Edition, pastorion::Edition::kEnglish);
  EXPECT_TRUE(run.host.code_page_changes().empty()) << "code page 437 stays as the PC started";
  EXPECT_EQ(run.host.transcript(),
            "Mouse Mode: Microsoft Mouse Mode\n"
            "Pastorion (c) 2026 - God bless you and your ministry!");
}

TEST(SpanishRunsTest, TheGreetingIsTheHoursWholePhrase) {
  struct Case {
    int hour;
    std::string_view salutation;
    std::string_view question;
  };
  const Case kCases[] = {
      {11, "¡Buenos días!"_cp850, "¿Cómo le va en el ministerio esta mañana?"_cp850},
      {19, "¡Buenas tardes!"_cp850, "¿Cómo le va en el ministerio esta tarde?"_cp850},
      {20, "¡Buenas noches!"_cp850, "¿Cómo le va en el ministerio esta noche?"_cp850},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("hour " + std::to_string(c.hour));
    script::ScriptConfig config = Spanish();
    config.clock.hour = c.hour;
    SpanishRun run(config, Nothing);
    ASSERT_GE(run.Text().size(), 3u);
    EXPECT_EQ(run.Text()[0], "Pastorion");
    EXPECT_EQ(run.Text()[1], c.salutation);
    EXPECT_EQ(run.Text()[2], c.question);
    std::vector<std::string> captions;
    for (const pc::Choice& choice : run.machine.frame().description.choices) {
      captions.push_back(choice.caption);
    }
    const std::vector<std::string> expected = {std::string("¡Bien!"_cp850), "Regular",
                                               std::string("¡Muy mal!"_cp850), "Salir"};
    EXPECT_EQ(captions, expected);
  }
}

TEST(SpanishRunsTest, ASisterIsThankedAsHermanaAndFindsHerOwnWording) {
  SpanishRun run(Spanish(), Hermana);
  EXPECT_EQ(run.state.FormOfAddress, "Hermana");
  EXPECT_EQ(run.state.SpouseWord, "esposo");
  ASSERT_GE(run.Text().size(), 2u);
  EXPECT_EQ(run.Text()[run.Text().size() - 2], "¡Ah, gracias, Hermana!"_cp850);
  EXPECT_EQ(run.Text().back(), "¡Llámeme Jorim!"_cp850);
  // Statements that agree with the minister's sex, and one that names the
  // spouse.
  EXPECT_EQ(run.state.StatementBank[4].FirstRow,
            "4. Me siento obligada a seguir adelante sin darme nunca un");
  EXPECT_EQ(run.state.StatementBank[2].FirstRow,
            "2. Aparto tiempo con regularidad para estar con mi esposo y");
}

TEST(SpanishRunsTest, ASkippedFormOfAddressKeepsTheEditionsBrotherAndWife) {
  // Fine, then both buttons held beside every button on the form of address.
  SpanishRun run(Spanish(), [](Hand& h) {
    h.Click(180, 250)
        .Wait(1000)
        .Move(320, 140)
        .Press(script::kLeftButton)
        .Wait(100)
        .Press(script::kRightButton)
        .Wait(1)
        .ReleaseBoth();
  });
  EXPECT_EQ(run.state.FormOfAddress, "Hermano");
  EXPECT_EQ(run.state.SpouseWord, "esposa");
  ASSERT_GE(run.Text().size(), 2u);
  EXPECT_EQ(run.Text()[run.Text().size() - 2], "¡Ah, gracias, Hermano!"_cp850);
  EXPECT_EQ(run.Text().back(), "¡Llámeme Jorim!"_cp850);
  EXPECT_EQ(run.state.StatementBank[4].FirstRow,
            "4. Me siento obligado a seguir adelante sin darme nunca un");
}

TEST(SpanishRunsTest, TheMonitorErrorScreenBlinksItsSpanishWordsInTheHeading) {
  script::ScriptConfig config = Spanish();
  config.setup.adapter = pc::Adapter::kEgaColour;
  SpanishRun run(config, Nothing);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.Row(3).substr(5, 70), "\xBA" + std::string(27, ' ') +
                                          std::string("PASTORION : ¡ERROR DE MONITOR!"_cp850) +
                                          std::string(11, ' ') + "\xBA");
  // "¡ERROR DE MONITOR!" from column 46, where the English words start.
  for (int column = 1; column <= 80; ++column) {
    const bool blinking = column >= 46 && column <= 63;
    EXPECT_EQ(run.machine.text_screen().Cell(column, 3).attribute, blinking ? 0x87 : 0x07)
        << "column " << column;
  }
  EXPECT_EQ(run.Row(21).substr(10, 21), "monitor de su equipo!");
}

TEST(SpanishRunsTest, TheStartUpFailuresAUserCanMeetAreInSpanish) {
  script::ScriptConfig no_mouse = Spanish();
  no_mouse.setup.mouse_present = false;
  SpanishRun without_mouse(no_mouse, Nothing);
  EXPECT_EQ(without_mouse.exit_code, 0);
  EXPECT_EQ(without_mouse.Row(1).substr(0, 45),
            "Error del ratón: ¡el ratón no está instalado!"_cp850);

  script::ScriptConfig ibm8514 = Spanish();
  ibm8514.setup.adapter = pc::Adapter::kIbm8514;
  SpanishRun without_driver(ibm8514, Nothing);
  EXPECT_EQ(without_driver.exit_code, 1);
  // The graphics library's own words stay as the library has them.
  EXPECT_EQ(without_driver.host.transcript(), std::string("Error de gráficos: "_cp850) +
                                                  "Device driver file not found (IBM8514.BGI)\n\n");
}

TEST(SpanishRunsTest, AHermanaPrintsTheSistersFormOfAGenderedPage) {
  script::ScriptHost host(Spanish());
  // "Imprimir" on the bar, then on the confirmation.
  host.hand().Click(264, 400).Click(276, 181);
  pc::Machine machine(host);
  pastorion::RunState state;
  const pastorion::RunStateScope scope(state);
  machine.Run([] {
    diagnosis_screens::SetUpPanelScreen();
    diagnosis_screens::Addressed(/*sister=*/true);
    // Vida familiar.
    diagnosis_screens::ShowAdviceOf(2);
  });
  const std::string& printed = host.printout();
  EXPECT_TRUE(
      printed.starts_with("VIDA FAMILIAR. Toda pastora necesita un refugio de paz frente\r\n"))
      << printed;
  EXPECT_NE(printed.find("\r\nmenos tiempo dedica la pastora a la familia, y menos atenci"),
            std::string::npos);
  EXPECT_NE(printed.find("\r\na su esposo y a sus hijos.\r\n\r\n"), std::string::npos);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The whole planned interview, by its Spanish captions: its six areas in
// their Spanish names and in the plan's order, and the first one's advice
// page printed in 19 lines, which reach the print server as the fixture's
// UTF-8 (tests/fixtures/spanish_printout.txt, CR LF lines) from the printer
// port's code page 850 bytes.
TEST(SpanishRunsTest, ThePlannedInterviewShortlistsItsSixAreasAndPrintsTheFirst) {
  const interview_plan::Plan& plan = interview_plan::WholeInterview(pc::Language::kSpanish);
  script::ScriptHost host(Spanish());
  interview_plan::Give(plan, plan.clicks.size(), host.hand());
  pc::Machine machine(host);
  pastorion::RunState state;
  EXPECT_EQ(pastorion::RunProgram(machine, state), 0);

  std::vector<std::string> shortlist;
  for (int i = 1; i <= pastorion::kShortlistLength; ++i) {
    shortlist.push_back(state.Shortlist[i].Name.str());
  }
  const std::vector<std::string> expected = {
      "Asistencia al culto",  "Finanzas",          std::string("Espíritu crítico"_cp850),
      "Control de liderazgo", "Conflicto interno", "Escuela dominical"};
  EXPECT_EQ(shortlist, expected);
  EXPECT_EQ(state.SeriousCount, '0');

  std::string printed;
  pastorion::host::AppendTextAsUtf8(host.printout(), pc::CodePage::k850, printed);
  EXPECT_EQ(printed, ReadFile(PASTORION_SOURCE_DIR "/tests/fixtures/spanish_printout.txt"));
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = printed.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 19u);
}

}  // namespace
