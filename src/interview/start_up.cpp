#include "interview/start_up.h"

#include <string>

#include "diagnosis/diagnosis_screen.h"
#include "hw/adapter_probe.h"
#include "hw/display_gate.h"
#include "hw/environment_probe.h"
#include "hw/linked_graphics.h"
#include "hw/mouse_services.h"
#include "interview/opening_dialogue.h"
#include "interview/start_up_es.h"
#include "pc/crt.h"
#include "pc/graphics.h"
#include "pc/system.h"
#include "questionnaire/answer_capture.h"
#include "questionnaire/area_table.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"
#include "ui/quit_program.h"

namespace pastorion {
namespace {

constexpr std::uint16_t kGraphicsStartFailed = 1;

constexpr StartUpWords kStartUpWords{"Graphics error: "};

// The modules come up in a fixed order; the run-time support and the
// graphics library's defaults are there before the program's first line.
// The edition comes before every module that may write.
void StartModules() {
  pc::StartConsole();
  StartEdition();
  pc::OpenPrinter();
  RegisterLinkedFonts();
  RegisterLinkedDrivers();
  ProbeEnvironment();
  ProbeTextScreen();
  StartMouseServices();
}

void StartGraphics() {
  RunState& run = RunState::Current();
  pc::InitGraph(run.GraphDriver, run.GraphMode, "");
  run.GraphResultCode = pc::GraphResult();
  if (run.GraphResultCode != pc::grOk) {
    const StartUpWords& words = InEdition(kStartUpWords, es::StartUp());
    pc::WriteLn(std::string(words.graphics_error) + pc::GraphErrorMsg(run.GraphResultCode));
    pc::WriteLn();
    pc::Halt(kGraphicsStartFailed);
  }
  // Closing the window leaves the way "Quit" does.
  pc::SetBreakHandler(QuitProgram);
}

}  // namespace

void StartUpToGraphics() {
  StartModules();
  RunState& run = RunState::Current();
  RunDisplayGate(run.GraphDriver, run.GraphMode);
  StartGraphics();
}

void ProgramMain() {
  StartUpToGraphics();
  RunOpeningDialogue();
  RunQuestionnaire();
  ScoreAreas();
  BuildShortlist();
  RunDiagnosis();
}

}  // namespace pastorion
