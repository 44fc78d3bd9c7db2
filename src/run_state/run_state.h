// One run's state: everything the program keeps from one step of a run to a
// later one, in one object. RunProgram makes a fresh one for each run and it is
// gone when the run ends, so that an interview never starts from what the one
// before it left, however many run in one process (the browser page runs one
// after another). The procedures reach it through RunState::Current(), as they
// reach the machine through pc::Machine::Current().
//
// The members keep the names the program was designed with. Their starting
// values are those of a program just loaded, and some of them show: a wait
// that ends without a choice (both mouse buttons) leaves a value as it was.
//
// Index, with the file of the module that keeps each part:
//   edition              Edition               src/run_state/edition.cpp
//   environment probe    Desqview...           src/hw/environment_probe.cpp
//   adapter probe        TextColumns, TextRows src/hw/adapter_probe.cpp
//   mouse services       MousePresent, ...     src/hw/mouse_services.cpp
//   graphics start       GraphDriver, ...      src/interview/start_up.cpp
//   panel                TitleText             src/ui/panel.cpp
//   screen text          Described...          src/ui/screen_text.cpp
//   push-button toolkit  MainButtons, AdviceButtons  src/ui/push_button.cpp
//   opening dialogue     Mood, SpouseWord, ... src/interview/opening_dialogue.cpp
//   statement bank       StatementBank         src/questionnaire/statement_bank.cpp
//   answer capture       CurrentStatement      src/questionnaire/answer_capture.cpp
//   area scoring         AreaTable, ...        src/questionnaire/area_table.cpp
//   advice and printing  PrintMirror, ...      src/advice/advice_screen.cpp
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc/dos.h"
#include "pc/short_string.h"
#include "pc/system.h"

namespace pastorion {

// The program's editions: the English, its own, and the Spanish. An edition
// is every text the program shows, prints and writes, in one language; the
// screens and their rules are the same in both (src/run_state/edition.h).
enum class Edition : std::uint8_t { kEnglish, kSpanish };

struct Statement {
  pc::ShortString<70> FirstRow;   // "n. " and the first row of the wording
  pc::ShortString<70> SecondRow;  // indented to the number prefix, or empty
  std::uint8_t Score = 0;         // 0..3; higher is a stronger sign of a problem
  char Polarity = '-';            // '-': agreeing is a sign of a problem; '+': of health
};

inline constexpr int kStatementCount = 100;

struct AreaEntry {
  pc::ShortString<25> Name;
  std::uint8_t Score = 0;  // 0..12
};

inline constexpr int kAreaCount = 25;
inline constexpr int kShortlistLength = 6;

// A row of 8 x 8 text as drawn, its top left corner at (x, top).
struct TextRow {
  int x;
  int top;
  std::string text;
};

// What one copy of the push-button toolkit (src/ui/push_button.h) keeps.
struct ToolkitState {
  bool PressedLook = false;  // buttons are drawn pressed: bevels swapped, caption dimmed
};

struct RunState {
  // The current run's state; only while a RunStateScope holds one.
  static RunState& Current();

  // Edition: the one the run speaks, chosen at start-up from the user's
  // language; English until then.
  pastorion::Edition Edition = pastorion::Edition::kEnglish;

  // Environment probe: whether the DESQview multitasker runs, and its
  // version. Stored at start-up; nothing in the run consults it.
  bool DesqviewPresent = false;
  std::uint8_t DesqviewMajorVersion = 0;
  std::uint8_t DesqviewMinorVersion = 0;

  // Adapter probe: the text screen's size, for the mouse services' default
  // range and centre. TextPageBytes and CharacterHeight are worked out at
  // start-up and consulted by nothing.
  std::uint8_t TextColumns = 80;
  std::uint8_t TextRows = 25;
  std::uint16_t TextPageBytes = 4000;
  std::uint8_t CharacterHeight = 16;

  // Mouse services: what the last driver reset reported.
  bool MousePresent = false;
  std::uint8_t MouseMode = 2;  // 0 Microsoft, 1 PC, 2 unrecognised
  // The register record every driver call shares.
  pc::Registers MouseRegisters;
  // Reserved at start-up and released by the services' exit step; nothing
  // reads it.
  std::unique_ptr<std::uint8_t[]> MouseWorkArea;
  // The exit step installed before the services' own, which theirs
  // reinstates.
  pc::ExitStep PreviousExitStep = nullptr;

  // Graphics start: the driver and mode the display gate chose, and the
  // graphics library's result for them.
  std::int16_t GraphDriver = 0;
  std::int16_t GraphMode = 0;
  std::int16_t GraphResultCode = 0;

  // Panel: the text the title banner shows, set once by the screen set-up.
  pc::ShortString<255> TitleText;

  // Screen text: the title and the rows on the page as the screen
  // description tells them, kept as the writers put them there and the
  // clears take them off.
  std::string DescribedTitle;
  std::vector<TextRow> DescribedRows;

  // Push-button toolkit: the two copies' own pressed looks, the main one for
  // the dialogue, questionnaire and diagnosis screens and the advice screens'
  // one.
  ToolkitState MainButtons;
  ToolkitState AdviceButtons;

  // Opening dialogue: its answers, read again by later screens. Middling,
  // Brother and wife are what a run keeps when a wait is skipped, and still
  // give a summary and consistent wording; a Spanish run starts with its own
  // words for Brother and wife.
  pc::ShortString<255> GreetingWord;
  std::uint8_t Mood = 1;  // 2 Fine, 1 Middling, 0 Terrible
  pc::ShortString<255> FormOfAddress = "Brother";
  pc::ShortString<255> SpouseWord = "wife";

  // Statement bank: the 100 statements, indexed 1 to 100 (element 0 is
  // unused), filled once the form of address is known; answer capture writes
  // their scores.
  std::array<Statement, kStatementCount + 1> StatementBank;

  // Answer capture: the statement on screen, 1 to 100; 0 for a moment when
  // backing up from statement 2, and 101 once statement 100 has been passed.
  std::uint8_t CurrentStatement = 0;

  // Area scoring: the 25 areas' scores, the six highest in rank order, and
  // how many of those are serious.
  std::array<AreaEntry, kAreaCount + 1> AreaTable;        // indexed 1..25
  std::array<AreaEntry, kShortlistLength + 1> Shortlist;  // indexed 1..6
  char SeriousCount = '0';                                // '0'..'6'

  // Advice screens and printing.
  std::uint8_t PrintMirror = 0;  // 1: advice rows go to the printer, not the screen
  // The row of the last line sent to the printer; it lives for the whole
  // run, across print passes and advice pages.
  std::int16_t LastPrintedRow = 0;
  // The run-time error number with which the print pass failed; 0 while it
  // has not. Once set, no further line of the pass is sent.
  std::uint16_t PrintError = 0;
  // 1: the printer said with its failure that a page that failed may still
  // be printed, and the confirmation says so.
  std::uint8_t MayStillPrint = 0;
};

// Makes a run's state the current one while it lives, and the one before it
// current again after.
class RunStateScope {
 public:
  explicit RunStateScope(RunState& state);
  ~RunStateScope();
  RunStateScope(const RunStateScope&) = delete;
  RunStateScope& operator=(const RunStateScope&) = delete;

 private:
  RunState* previous_;
};

}  // namespace pastorion
