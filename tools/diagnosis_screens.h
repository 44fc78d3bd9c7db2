// The questionnaire, every diagnosis summary, the print confirmation and
// every advice page, each with the state and clicks that lead to it, in each
// edition, for the snapshot tool and the golden-picture tests.
#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice_catalogue.h"
#include "advice/advice_catalogue_es.h"
#include "advice/advice_screen.h"
#include "diagnosis/diagnosis_screen.h"
#include "host/script/script_host.h"
#include "hw/mouse_services.h"
#include "interview/opening_dialogue.h"
#include "interview/start_up.h"
#include "pc/crt.h"
#include "pc/frame.h"
#include "pc/graphics.h"
#include "pc/machine.h"
#include "pc/system.h"
#include "questionnaire/answer_capture.h"
#include "questionnaire/area_table.h"
#include "questionnaire/statement_bank.h"
#include "questionnaire/statement_bank_es.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"
#include "screen_shot.h"
#include "ui/panel.h"
#include "ui/push_button.h"

namespace diagnosis_screens {

// Start-up and the screen set-up as a run does them, with "Quit" drawn as the
// first dialogue screen draws it and the panel cleared as the briefing
// leaves it.
inline void SetUpPanelScreen() {
  pastorion::StartUpToGraphics();
  pastorion::SetUpScreen();
  const pastorion::Button& quit = pastorion::QuitButtonInEdition();
  pastorion::MainButtons.DrawButton(quit.caption, quit.x, quit.y);
  pastorion::ClearPanel();
}

struct Screen {
  std::string_view name;          // the picture's file name, without ".png"
  std::function<void()> prepare;  // program state before the screen runs
  std::function<void()> run;
  std::function<void(script::ScriptedHand&)> reach;
  // The printer's failure, for the screens a failed print leads to.
  std::optional<script::PrinterFailure> printer_failure = std::nullopt;
  // The user's language, which chooses the edition the run speaks.
  pc::Language language = pc::Language::kEnglish;
};

// The form of address and spouse word of the run's edition for a Brother or a
// Sister.
inline void Addressed(bool sister) {
  using namespace pastorion;
  const AddressWords& address = AddressWordsInEdition();
  RunState& run = RunState::Current();
  run.FormOfAddress = sister ? address.sister : address.brother;
  run.SpouseWord = sister ? address.husband : address.wife;
}

// The diagnosis for a mood, a count of serious areas and a form of address,
// over a shortlist of names of different lengths.
inline std::function<void()> Diagnosed(std::uint8_t mood, char serious_count, bool sister) {
  return [=] {
    using namespace pastorion;
    ScoreAreas();
    RunState& run = RunState::Current();
    constexpr std::array<int, kShortlistLength> kAreas = {3, 7, 20, 1, 25, 16};
    for (int i = 1; i <= kShortlistLength; ++i) run.Shortlist[i] = run.AreaTable[kAreas[i - 1]];
    run.SeriousCount = serious_count;
    run.Mood = mood;
    Addressed(sister);
  };
}

// The advice page of area `area`, 1 to 25, in the run's edition.
inline void ShowAdviceOf(int area) {
  using namespace pastorion;
  ShowAdvice(InEdition(AdviceCatalogue(), es::AdviceCatalogue())[area - 1].area_name);
}

// Every screen of a list in the edition of `language`, made once.
template <typename MakeScreens>
const std::vector<Screen>& InLanguage(pc::Language language, MakeScreens make) {
  static std::map<pc::Language, std::vector<Screen>> lists;
  if (!lists.contains(language)) {
    std::vector<Screen> screens = make(language);
    for (Screen& screen : screens) screen.language = language;
    lists[language] = std::move(screens);
  }
  return lists[language];
}

inline const std::vector<Screen>& Screens(pc::Language language = pc::Language::kEnglish) {
  return InLanguage(language, [](pc::Language) {
    using namespace pastorion;
    const auto nothing = [] {};
    const auto no_clicks = [](script::ScriptedHand&) {};
    const auto questionnaire = [] {
      FillStatementBank();
      RunQuestionnaire();
    };
    const auto diagnosis = [] { RunDiagnosis(); };
    const auto leadership_control = [] { ShowAdviceOf(1); };
    // "Print" on the bar, then on the confirmation.
    const auto print = [](script::ScriptedHand& h) { h.Click(264, 400).Click(276, 181); };
    return std::vector<Screen>{
        {"questionnaire_statement_1", nothing, questionnaire, no_clicks},
        {"questionnaire_statement_2", nothing, questionnaire,
         [](script::ScriptedHand& h) { h.Click(330, 180); }},
        {"diagnosis_s1", Diagnosed(2, '0', false), diagnosis, no_clicks},
        {"diagnosis_s2", Diagnosed(1, '0', true), diagnosis, no_clicks},
        {"diagnosis_s3", Diagnosed(0, '0', false), diagnosis, no_clicks},
        {"diagnosis_s4", Diagnosed(2, '1', true), diagnosis, no_clicks},
        {"diagnosis_s5", Diagnosed(1, '3', false), diagnosis, no_clicks},
        {"diagnosis_s6", Diagnosed(2, '5', false), diagnosis, no_clicks},
        {"diagnosis_s7", Diagnosed(0, '6', true), diagnosis, no_clicks},
        {"diagnosis_s8", Diagnosed(0, '1', false), diagnosis, no_clicks},
        {"diagnosis_s9", Diagnosed(0, '4', true), diagnosis, no_clicks},
        {"advice_print_confirmation", nothing, leadership_control,
         [](script::ScriptedHand& h) { h.Click(264, 400); }},
        {"advice_print_failed_not_ready", nothing, leadership_control, print,
         script::PrinterFailure{.at_line = 1, .status = pc::PrinterStatus::kNotReady}},
        {"advice_print_failed_out_of_paper", nothing, leadership_control, print,
         script::PrinterFailure{.at_line = 1, .status = pc::PrinterStatus::kOutOfPaper}},
        {"advice_print_failed_write_fault", nothing, leadership_control, print,
         script::PrinterFailure{.at_line = 1, .status = pc::PrinterStatus::kWriteFault}},
        {"advice_print_failed_general_failure", nothing, leadership_control, print,
         script::PrinterFailure{.at_line = 1, .status = pc::PrinterStatus::kGeneralFailure}},
        // The print system still has a whole page that failed.
        {"advice_print_failed_may_still_print", nothing, leadership_control, print,
         script::PrinterFailure{
             .at_line = 1, .status = pc::PrinterStatus::kNotReady, .may_still_print = true}},
    };
  });
}

// The picture name of an advice page: "advice_" and the area name in lower
// case, with a "_" for every space or hyphen and no apostrophe.
inline std::string AdvicePictureName(std::string_view area_name) {
  std::string name = "advice_";
  for (const char c : area_name) {
    if (c == ' ' || c == '-') {
      name += '_';
    } else if (c != '\'') {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return name;
}

// Every advice page of an edition as it waits on its bar, for a Brother; the
// pages with gendered rows also for a Sister, with "_brother" and "_sister"
// after their names. An advice page's picture is named by its English area in
// every edition.
inline const std::vector<Screen>& AdviceScreens(pc::Language language = pc::Language::kEnglish) {
  return InLanguage(language, [](pc::Language edition_language) {
    using namespace pastorion;
    // The names the screens' views point into; a deque keeps them in place.
    static std::deque<std::string> names;
    const auto& pages =
        edition_language == pc::Language::kSpanish ? es::AdviceCatalogue() : AdviceCatalogue();
    std::vector<Screen> list;
    for (int area = 1; area <= kAreaCount; ++area) {
      const AdvicePage& page = pages[static_cast<std::size_t>(area - 1)];
      const std::string name = AdvicePictureName(AdviceCatalogue()[area - 1].area_name);
      for (const bool sister :
           page.takes_spouse_word ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
        names.push_back(name + (!page.takes_spouse_word ? "" : sister ? "_sister" : "_brother"));
        list.push_back({names.back(), [sister] { Addressed(sister); },
                        [area] { ShowAdviceOf(area); }, [](script::ScriptedHand&) {}});
      }
    }
    return list;
  });
}

// The questionnaire on every statement whose words follow the minister's sex,
// in both forms, named "questionnaire_statement_N_brother" and "_sister".
inline const std::vector<Screen>& StatementScreens(pc::Language language = pc::Language::kEnglish) {
  return InLanguage(language, [](pc::Language edition_language) {
    using namespace pastorion;
    static std::deque<std::string> names;
    const auto& wordings =
        edition_language == pc::Language::kSpanish ? es::StatementWordings() : StatementWordings();
    std::vector<Screen> list;
    for (int n = 1; n <= kStatementCount; ++n) {
      if (!wordings[static_cast<std::size_t>(n - 1)].VariesWithSex()) continue;
      for (const bool sister : {false, true}) {
        names.push_back("questionnaire_statement_" + std::to_string(n) +
                        (sister ? "_sister" : "_brother"));
        list.push_back({names.back(), [sister] { Addressed(sister); },
                        [] {
                          FillStatementBank();
                          RunQuestionnaire();
                        },
                        // The first answer bar, for every statement before it.
                        [n](script::ScriptedHand& h) {
                          for (int i = 1; i < n; ++i) h.Click(330, 180);
                        }});
      }
    }
    return list;
  });
}

// Runs the screen on a fresh machine through the steps that reach it and then
// those of `then`, until it waits with no more steps to take or ends.
inline screen_shot::Shot ShootPanelScreenThen(
    const Screen& screen, const std::function<void(script::ScriptedHand&)>& then) {
  script::ScriptConfig config;
  config.setup.language = screen.language;
  config.printer_failure = screen.printer_failure;
  script::ScriptHost host(std::move(config));
  pc::Machine machine(host);
  pastorion::RunState state;
  const pastorion::RunStateScope scope(state);
  screen.reach(host.hand());
  if (then) then(host.hand());
  try {
    machine.Run([&] {
      SetUpPanelScreen();
      screen.prepare();
      screen.run();
    });
  } catch (const script::ScriptExhausted&) {
    // The program is waiting on the screen.
  }
  return {machine.frame(), host.speaker_timeline()};
}

// The page of the screen as it waits.
inline pc::Frame ShootPanelScreen(const Screen& screen) {
  return ShootPanelScreenThen(screen, {}).frame;
}

}  // namespace diagnosis_screens
