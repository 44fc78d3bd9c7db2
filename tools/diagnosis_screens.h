// The questionnaire, every diagnosis summary, an advice page and the print
// confirmation, each with the state and clicks that lead to it, for the
// snapshot tool and the golden-picture test.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "advice/advice_screen.h"
#include "host/script/script_host.h"
#include "hw/mouse_services.h"
#include "interview/interview_values.h"
#include "interview/opening_dialogue.h"
#include "interview/run_program.h"
#include "interview/start_up.h"
#include "pc/crt.h"
#include "pc/frame.h"
#include "pc/graphics.h"
#include "pc/machine.h"
#include "pc/system.h"
#include "questionnaire/answer_capture.h"
#include "questionnaire/area_table.h"
#include "questionnaire/diagnosis_screen.h"
#include "questionnaire/statement_bank.h"
#include "ui/panel.h"
#include "ui/push_button.h"

namespace diagnosis_screens {

using pastorion::ResetProgramState;

// Start-up and the screen set-up as a run does them, with "Quit" drawn as the
// first dialogue screen draws it and the panel cleared as the briefing
// leaves it.
inline void SetUpPanelScreen() {
  pastorion::StartUpToGraphics();
  pastorion::SetUpScreen();
  pastorion::MainButtons.DrawButton("Quit", 530, 397);
  pastorion::ClearPanel();
}

struct Screen {
  std::string_view name;          // the picture's file name, without ".png"
  std::function<void()> prepare;  // program state before the screen runs
  std::function<void()> run;
  std::function<void(script::ScriptedHand&)> reach;
};

// The diagnosis for a mood, a count of serious areas and a form of address,
// over a shortlist of names of different lengths.
inline std::function<void()> Diagnosed(std::uint8_t mood, char serious_count,
                                       std::string_view form_of_address) {
  return [=] {
    using namespace pastorion;
    ScoreAreas();
    constexpr std::array<int, kShortlistLength> kAreas = {3, 7, 20, 1, 25, 16};
    for (int i = 1; i <= kShortlistLength; ++i) {
      Diagnosis.Shortlist[i] = Diagnosis.AreaTable[kAreas[i - 1]];
    }
    Diagnosis.SeriousCount = serious_count;
    Interview.Mood = mood;
    Interview.FormOfAddress = form_of_address;
  };
}

inline const std::vector<Screen>& Screens() {
  using namespace pastorion;
  const auto nothing = [] {};
  const auto no_clicks = [](script::ScriptedHand&) {};
  const auto questionnaire = [] {
    FillStatementBank();
    RunQuestionnaire();
  };
  const auto diagnosis = [] { RunDiagnosis(); };
  const auto leadership_control = [] { ShowAdvice("Leadership control"); };
  const auto home_life = [] {
    Interview.SpouseWord = std::string_view("husband");
    ShowAdvice("Home life");
  };
  static const std::vector<Screen> screens = {
      {"questionnaire_statement_1", nothing, questionnaire, no_clicks},
      {"questionnaire_statement_2", nothing, questionnaire,
       [](script::ScriptedHand& h) { h.Click(330, 180); }},
      {"diagnosis_s1", Diagnosed(2, '0', "Brother"), diagnosis, no_clicks},
      {"diagnosis_s2", Diagnosed(1, '0', "Sister"), diagnosis, no_clicks},
      {"diagnosis_s3", Diagnosed(0, '0', "Brother"), diagnosis, no_clicks},
      {"diagnosis_s4", Diagnosed(2, '1', "Sister"), diagnosis, no_clicks},
      {"diagnosis_s5", Diagnosed(1, '3', "Brother"), diagnosis, no_clicks},
      {"diagnosis_s6", Diagnosed(2, '5', "Brother"), diagnosis, no_clicks},
      {"diagnosis_s7", Diagnosed(0, '6', "Sister"), diagnosis, no_clicks},
      {"diagnosis_s8", Diagnosed(0, '1', "Brother"), diagnosis, no_clicks},
      {"diagnosis_s9", Diagnosed(0, '4', "Sister"), diagnosis, no_clicks},
      {"advice_leadership_control", nothing, leadership_control, no_clicks},
      {"advice_home_life_sister", nothing, home_life, no_clicks},
      {"advice_print_confirmation", nothing, leadership_control,
       [](script::ScriptedHand& h) { h.Click(264, 400); }},
  };
  return screens;
}

// Runs the screen on a fresh machine until it waits with no more steps to
// take, and gives the page.
inline pc::Frame Shoot(const Screen& screen) {
  script::ScriptHost host;
  pc::Machine machine(host);
  ResetProgramState();
  screen.reach(host.hand());
  try {
    machine.Run([&] {
      SetUpPanelScreen();
      screen.prepare();
      screen.run();
    });
  } catch (const script::ScriptExhausted&) {
    // The program is waiting on the screen.
  }
  return machine.frame();
}

}  // namespace diagnosis_screens
