// The interviews of the back-to-back test and what each leaves for the user
// and in its answers: shared by the test, which runs them one after another,
// and by interview_alone, which runs one of them in a process of its own.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../skip_with_both_buttons.h"
#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "interview_plan.h"
#include "pc/code_page_850.h"
#include "pc/frame.h"
#include "pc/host.h"
#include "pc/machine.h"
#include "run_state/run_state.h"

namespace back_to_back {

// A script host that keeps a digest of every page it is shown, with the
// pointer and the screen's description.
class PageKeepingHost : public script::ScriptHost {
 public:
  using ScriptHost::ScriptHost;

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

inline void Click(script::ScriptedHand& hand, std::string_view caption, int x, int y) {
  const interview_plan::Click click = interview_plan::On(caption, x, y);
  hand.Click(click.x, click.y);
}

// The n-th entry of the diagnosis screen's shortlist, whatever its name.
inline void ClickShortlistEntry(script::ScriptedHand& hand, int n) {
  Click(hand, "A", 95, 157 + 40 * (n - 1));
}

using Script = void (*)(script::ScriptedHand&);

// A Sister in a terrible way, who reads the information, agrees with every
// statement, prints the first entry twice and the second once, then quits
// from the confirmation of a print she does not make.
inline void SisterWhoPrintsThrice(script::ScriptedHand& hand) {
  Click(hand, "Terrible!", 400, 245);
  Click(hand, "Sister", 360, 323);
  Click(hand, "Information", 216, 382);
  Click(hand, "Continue", 340, 389);
  Click(hand, "Continue", 360, 382);
  Click(hand, "Continue", 288, 345);
  for (int n = 1; n <= pastorion::kStatementCount; ++n) Click(hand, "Very true", 294, 177);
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
inline void BrotherWhoPrintsOnce(script::ScriptedHand& hand) {
  Click(hand, "Fine!", 170, 245);
  Click(hand, "Brother", 224, 323);
  Click(hand, "Continue", 360, 382);
  Click(hand, "Continue", 288, 345);
  for (int n = 1; n <= pastorion::kStatementCount; ++n) Click(hand, "Not true at all", 270, 297);
  ClickShortlistEntry(hand, 4);
  Click(hand, "Continue", 340, 397);
  ClickShortlistEntry(hand, 1);
  Click(hand, "Print", 244, 397);
  Click(hand, "Print", 260, 178);
  Click(hand, "Quit", 530, 397);
}

// Someone who skips every choice of the opening dialogue, so that the run
// keeps its starting mood, form of address and spouse word, answers
// "Fairly true" throughout, prints the first entry and quits.
inline void SkipperWhoChoosesNothing(script::ScriptedHand& hand) {
  for (int screen = 0; screen < 4; ++screen) pastorion_test::SkipWithBothButtons(hand);
  for (int n = 1; n <= pastorion::kStatementCount; ++n) Click(hand, "Fairly true", 286, 217);
  ClickShortlistEntry(hand, 1);
  Click(hand, "Print", 244, 397);
  Click(hand, "Print", 260, 178);
  Click(hand, "Quit", 530, 397);
}

// A Hermana in a terrible way, in the Spanish edition, who agrees with every
// statement, prints the first entry and quits.
inline void HermanaWhoPrintsOnce(script::ScriptedHand& hand) {
  using namespace pc::literals;
  Click(hand, "¡Muy mal!"_cp850, 400, 245);
  Click(hand, "Hermana", 360, 323);
  Click(hand, "Continuar", 360, 382);
  Click(hand, "Continuar", 288, 345);
  for (int n = 1; n <= pastorion::kStatementCount; ++n) Click(hand, "Muy cierto", 280, 177);
  ClickShortlistEntry(hand, 1);
  Click(hand, "Imprimir", 216, 397);
  Click(hand, "Imprimir", 232, 178);
  Click(hand, "Salir", 530, 397);
}

struct Interview {
  std::string_view name;
  Script script;
  pc::Language language = pc::Language::kEnglish;
};

inline constexpr Interview kSister{"sister", SisterWhoPrintsThrice};
inline constexpr Interview kBrother{"brother", BrotherWhoPrintsOnce};
inline constexpr Interview kSkipper{"skipper", SkipperWhoChoosesNothing};
inline constexpr Interview kHermana{"hermana", HermanaWhoPrintsOnce, pc::Language::kSpanish};
inline constexpr Interview kInterviews[] = {kSister, kBrother, kSkipper, kHermana};

inline std::string Answers(const pastorion::RunState& state) {
  using namespace pastorion;
  std::string answers = state.GreetingWord.str() + "|" + std::to_string(state.Mood) + "|" +
                        state.FormOfAddress.str() + "|" + state.SpouseWord.str() + "|" +
                        std::to_string(state.CurrentStatement) + "|";
  for (int n = 1; n <= kStatementCount; ++n) {
    answers += state.StatementBank[n].FirstRow.str() + std::to_string(state.StatementBank[n].Score);
  }
  answers += std::string("|") + state.SeriousCount;
  for (int i = 1; i <= kShortlistLength; ++i) answers += "|" + state.Shortlist[i].Name.str();
  return answers;
}

// The interview on a fresh host, machine and run state.
inline RunRecord RunInterview(const Interview& interview) {
  script::ScriptConfig config;
  config.setup.language = interview.language;
  PageKeepingHost host(std::move(config));
  interview.script(host.hand());
  RunRecord record;
  {
    pc::Machine machine(host);
    pastorion::RunState state;
    record.exit_code = pastorion::RunProgram(machine, state);
    record.answers = Answers(state);
  }
  record.pages = host.pages;
  record.transcript = host.transcript();
  record.printout = host.printout();
  record.speaker_changes = host.speaker_timeline().size();
  return record;
}

// The record as interview_alone writes it: a line of numbers, then each text
// after a line with its length.
inline std::string Written(const RunRecord& record) {
  std::string written = std::to_string(record.exit_code) + " " +
                        std::to_string(record.speaker_changes) + " " +
                        std::to_string(record.pages.size());
  for (const std::uint64_t page : record.pages) written += " " + std::to_string(page);
  written += "\n";
  for (const std::string* text : {&record.transcript, &record.printout, &record.answers}) {
    written += std::to_string(text->size()) + "\n" + *text;
  }
  return written;
}

// The record back from what Written made of it; nothing but what ended
// early when the text ends early.
inline RunRecord Read(const std::string& written) {
  std::istringstream in(written);
  RunRecord record;
  std::size_t page_count = 0;
  in >> record.exit_code >> record.speaker_changes >> page_count;
  for (std::size_t i = 0; i < page_count && in; ++i) {
    std::uint64_t page = 0;
    in >> page;
    record.pages.push_back(page);
  }
  for (std::string* text : {&record.transcript, &record.printout, &record.answers}) {
    std::size_t size = 0;
    in >> size;
    in.get();
    text->resize(size);
    in.read(text->data(), static_cast<std::streamsize>(size));
  }
  return record;
}

}  // namespace back_to_back
