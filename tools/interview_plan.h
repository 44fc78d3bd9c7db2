// A whole interview planned click by click, the way a person gives it: a
// Fine mood, Brother, the briefing, a hundred answers that put six areas on
// the shortlist in a known order with none of them serious, the first area's
// advice printed, and Quit on the diagnosis; in either edition, by its
// captions. For the benchmarks, for the test that holds its printout to the
// browser tests' written-down outcome (tests/web/fixtures), which give the
// same clicks to the web page, and for the Spanish interview's test.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/script/scripted_hand.h"
#include "pc/code_page_850.h"
#include "pc/host.h"
#include "questionnaire/answer_score.h"
#include "questionnaire/area_table.h"
#include "questionnaire/statement_bank.h"
#include "run_state/run_state.h"
#include "ui/push_button.h"

namespace interview_plan {

struct Click {
  std::string caption;
  int x = 0;  // the centre of the button's place (pc::ChoiceCentre)
  int y = 0;
  // The golden picture the page equals when this click is made; empty when
  // no picture is kept of that screen.
  std::string_view screen;
};

struct Plan {
  std::vector<Click> clicks;
  std::vector<std::string> shortlist;
  std::string printed_area;
};

// The click on a button given by its caption and reference point.
inline Click On(std::string_view caption, int x, int y, std::string_view screen = {}) {
  const pc::PagePoint centre = pc::ChoiceCentre(pastorion::ButtonChoice(
      {caption, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}));
  return {std::string(caption), centre.x, centre.y, screen};
}

using namespace pc::literals;

// A button the plan clicks: its caption, as the screen shows it, and its
// reference point.
struct PlannedButton {
  std::string_view caption;
  int x, y;
};

// The buttons the plan clicks in one edition, and the golden pictures its
// clicks are made on (the English edition's alone).
struct PlannedButtons {
  PlannedButton fine, brother, introduction_continue, briefing_continue;
  std::array<PlannedButton, 4> bars;  // in score order
  PlannedButton print, confirm_print, quit;
  bool golden_screens;
};

inline constexpr PlannedButtons kEnglishButtons{{"Fine!", 170, 245},
                                                {"Brother", 224, 323},
                                                {"Continue", 360, 382},
                                                {"Continue", 288, 345},
                                                {{{"Very true", 294, 177},
                                                  {"Fairly true", 286, 217},
                                                  {"Not so true", 286, 257},
                                                  {"Not true at all", 270, 297}}},
                                                {"Print", 244, 397},
                                                {"Print", 260, 178},
                                                {"Quit", 530, 397},
                                                true};

inline constexpr PlannedButtons kSpanishButtons{{"¡Bien!"_cp850, 170, 245},
                                                {"Hermano", 224, 323},
                                                {"Continuar", 360, 382},
                                                {"Continuar", 288, 345},
                                                {{{"Muy cierto", 280, 177},
                                                  {"Bastante cierto", 264, 217},
                                                  {"Poco cierto", 286, 257},
                                                  {"Nada cierto", 286, 297}}},
                                                {"Imprimir", 216, 397},
                                                {"Imprimir", 232, 178},
                                                {"Salir", 530, 397},
                                                false};

inline Plan MakeWholeInterview(pc::Language language) {
  using namespace pastorion;
  const PlannedButtons& b = language == pc::Language::kSpanish ? kSpanishButtons : kEnglishButtons;
  const auto on = [&b](const PlannedButton& button, std::string_view screen = {}) {
    return On(button.caption, button.x, button.y, b.golden_screens ? screen : "");
  };
  Plan p;
  // The statements' polarities and the areas' names come from the program,
  // filled into a run state of the plan's own in the plan's edition.
  RunState scratch;
  const RunStateScope scope(scratch);
  scratch.Edition = language == pc::Language::kSpanish ? Edition::kSpanish : Edition::kEnglish;
  p.clicks = {on(b.fine, "dialogue_1_greeting"), on(b.brother), on(b.introduction_continue),
              on(b.briefing_continue)};
  // The shortlist's areas in rank order and the points of their statements;
  // every other statement scores nothing.
  struct Planned {
    int area;
    std::array<int, 4> points;
  };
  constexpr std::array<Planned, 6> kPlanned = {{{3, {3, 3, 2, 0}},
                                                {7, {3, 3, 1, 0}},
                                                {20, {3, 3, 0, 0}},
                                                {1, {3, 2, 0, 0}},
                                                {25, {3, 1, 0, 0}},
                                                {16, {3, 0, 0, 0}}}};
  FillStatementBank();
  for (int n = 1; n <= kStatementCount; ++n) {
    const int area = (n - 1) % kAreaCount + 1;
    const int quarter = (n - 1) / kAreaCount;
    int points = 0;
    for (const Planned& planned : kPlanned) {
      if (planned.area == area) points = planned.points[static_cast<std::size_t>(quarter)];
    }
    int bar = 0;
    while (AnswerScore(scratch.StatementBank[n].Polarity, bar) != points) ++bar;
    const std::string_view screen = n == 1   ? "questionnaire_statement_1"
                                    : n == 2 ? "questionnaire_statement_2"
                                             : "";
    p.clicks.push_back(on(b.bars[static_cast<std::size_t>(bar)], screen));
  }
  ScoreAreas();
  for (const Planned& planned : kPlanned) {
    p.shortlist.emplace_back(scratch.AreaTable[planned.area].Name.str());
  }
  p.printed_area = p.shortlist.front();
  p.clicks.push_back(on({p.printed_area, 95, 157}, "diagnosis_s1"));
  p.clicks.push_back(on(b.print, "advice_church_attendance"));
  p.clicks.push_back(on(b.confirm_print));
  p.clicks.push_back(on(b.quit, "diagnosis_s1"));
  return p;
}

// The plan in the edition of `language`.
inline const Plan& WholeInterview(pc::Language language = pc::Language::kEnglish) {
  static const Plan english = MakeWholeInterview(pc::Language::kEnglish);
  static const Plan spanish = MakeWholeInterview(pc::Language::kSpanish);
  return language == pc::Language::kSpanish ? spanish : english;
}

// The first `count` clicks of the plan, for a scripted hand.
inline void Give(const Plan& plan, std::size_t count, script::ScriptedHand& hand) {
  for (std::size_t i = 0; i < count && i < plan.clicks.size(); ++i) {
    hand.Click(plan.clicks[i].x, plan.clicks[i].y);
  }
}

}  // namespace interview_plan
