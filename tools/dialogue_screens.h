// Every screen of the opening dialogue, each with the clicks that lead to it,
// in each edition, for the snapshot tool and the golden-picture test.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/script/script_host.h"
#include "interview/opening_dialogue.h"
#include "interview/start_up.h"
#include "pc/frame.h"
#include "pc/machine.h"
#include "run_state/run_state.h"
#include "screen_shot.h"

namespace dialogue_screens {

struct Screen {
  std::string_view name;  // the picture's file name, without ".png"
  std::function<void(script::ScriptedHand&)> reach;
  // The user's language, which chooses the edition the run speaks.
  pc::Language language = pc::Language::kEnglish;
};

// Where an edition's golden pictures are, under tests/golden: the English
// ones at the top, the Spanish ones in es/.
inline std::string GoldenFolder(pc::Language language) {
  return language == pc::Language::kSpanish ? "es/" : "";
}

// Points inside the dialogue's buttons, in both editions.
namespace click {
inline void Fine(script::ScriptedHand& h) { h.Click(180, 250); }
inline void Middling(script::ScriptedHand& h) { h.Click(290, 250); }
inline void Terrible(script::ScriptedHand& h) { h.Click(410, 250); }
inline void Brother(script::ScriptedHand& h) { h.Click(230, 330); }
inline void Sister(script::ScriptedHand& h) { h.Click(370, 330); }
inline void Information(script::ScriptedHand& h) { h.Click(230, 390); }
inline void IntroductionContinue(script::ScriptedHand& h) { h.Click(370, 390); }
inline void InformationContinue(script::ScriptedHand& h) { h.Click(350, 395); }
inline void BriefingContinue(script::ScriptedHand& h) { h.Click(300, 350); }
inline void Quit(script::ScriptedHand& h) { h.Click(540, 400); }
}  // namespace click

inline const std::vector<Screen>& Screens(pc::Language language = pc::Language::kEnglish) {
  using namespace click;
  static std::map<pc::Language, std::vector<Screen>> lists;
  if (lists.contains(language)) return lists[language];
  std::vector<Screen> screens = {
      {"dialogue_1_greeting", [](script::ScriptedHand&) {}},
      {"dialogue_2_form_of_address", [](script::ScriptedHand& h) { Fine(h); }},
      {"dialogue_3_introduction",
       [](script::ScriptedHand& h) {
         Fine(h);
         Brother(h);
       }},
      {"dialogue_4_information",
       [](script::ScriptedHand& h) {
         Fine(h);
         Brother(h);
         Information(h);
       }},
      {"dialogue_5_briefing_fine",
       [](script::ScriptedHand& h) {
         Fine(h);
         Brother(h);
         IntroductionContinue(h);
       }},
      {"dialogue_5_briefing_middling",
       [](script::ScriptedHand& h) {
         Middling(h);
         Sister(h);
         IntroductionContinue(h);
       }},
      {"dialogue_5_briefing_terrible",
       [](script::ScriptedHand& h) {
         Terrible(h);
         Brother(h);
         Information(h);
         InformationContinue(h);
       }},
  };
  for (Screen& screen : screens) screen.language = language;
  return lists[language] = std::move(screens);
}

// Runs the dialogue on a fresh machine, at nine in the morning, through the
// steps that reach the screen and then those of `then`, until it waits with no
// more steps to take or ends.
inline screen_shot::Shot ShootDialogueThen(const Screen& screen,
                                           const std::function<void(script::ScriptedHand&)>& then) {
  script::ScriptConfig config;
  config.setup.language = screen.language;
  script::ScriptHost host(std::move(config));
  pc::Machine machine(host);
  pastorion::RunState state;
  const pastorion::RunStateScope scope(state);
  screen.reach(host.hand());
  if (then) then(host.hand());
  try {
    machine.Run([] {
      pastorion::StartUpToGraphics();
      pastorion::RunOpeningDialogue();
    });
  } catch (const script::ScriptExhausted&) {
    // The program is waiting on the screen.
  }
  return {machine.frame(), host.speaker_timeline()};
}

// The page of the screen as it waits.
inline pc::Frame ShootDialogue(const Screen& screen) { return ShootDialogueThen(screen, {}).frame; }

}  // namespace dialogue_screens
