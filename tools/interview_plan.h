// A whole interview planned click by click, the way a person gives it: a
// Fine mood, Brother, the briefing, a hundred answers that put six areas on
// the shortlist in a known order with none of them serious, the first area's
// advice printed, and Quit on the diagnosis. For the benchmarks, and for the
// test that holds its printout to the browser tests' written-down outcome
// (tests/web/fixtures), which give the same clicks to the page.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/script/scripted_hand.h"
#include "questionnaire/answer_score.h"
#include "questionnaire/area_table.h"
#include "questionnaire/statement_bank.h"

namespace interview_plan {

struct Click {
  std::string caption;
  int x = 0;  // the middle of the button's face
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
  const int x8 = x - x % 8;
  return {std::string(caption), x8 + 4 * static_cast<int>(caption.size()), y + 3, screen};
}

inline const Plan& WholeInterview() {
  static const Plan plan = [] {
    using namespace pastorion;
    Plan p;
    // The statements' polarities and the areas' names come from the program,
    // filled into a run state of the plan's own.
    RunState scratch;
    const RunStateScope scope(scratch);
    p.clicks = {On("Fine!", 170, 245, "dialogue_1_greeting"), On("Brother", 224, 323),
                On("Continue", 360, 382), On("Continue", 288, 345)};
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
    struct Bar {
      const char* caption;
      int x, y;
    };
    constexpr std::array<Bar, 4> kBars = {{{"Very true", 294, 177},
                                           {"Fairly true", 286, 217},
                                           {"Not so true", 286, 257},
                                           {"Not true at all", 270, 297}}};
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
      const Bar& b = kBars[static_cast<std::size_t>(bar)];
      const std::string_view screen = n == 1   ? "questionnaire_statement_1"
                                      : n == 2 ? "questionnaire_statement_2"
                                               : "";
      p.clicks.push_back(On(b.caption, b.x, b.y, screen));
    }
    ScoreAreas();
    for (const Planned& planned : kPlanned) {
      p.shortlist.emplace_back(scratch.AreaTable[planned.area].Name.str());
    }
    p.printed_area = p.shortlist.front();
    p.clicks.push_back(On(p.printed_area, 95, 157, "diagnosis_s1"));
    p.clicks.push_back(On("Print", 244, 397, "advice_church_attendance"));
    p.clicks.push_back(On("Print", 260, 178));
    p.clicks.push_back(On("Quit", 530, 397, "diagnosis_s1"));
    return p;
  }();
  return plan;
}

// The first `count` clicks of the plan, for a scripted hand.
inline void Give(const Plan& plan, std::size_t count, script::ScriptedHand& hand) {
  for (std::size_t i = 0; i < count && i < plan.clicks.size(); ++i) {
    hand.Click(plan.clicks[i].x, plan.clicks[i].y);
  }
}

}  // namespace interview_plan
