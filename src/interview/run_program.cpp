#include "interview/run_program.h"

#include "advice/advice_screen.h"
#include "hw/adapter_probe.h"
#include "hw/environment_probe.h"
#include "hw/mouse_services.h"
#include "interview/start_up.h"
#include "questionnaire/answer_capture.h"
#include "questionnaire/area_table.h"
#include "questionnaire/statement_bank.h"
#include "run_state/interview_values.h"
#include "ui/push_button.h"

namespace pastorion {

void ResetProgramState() {
  Interview = {};
  Graphics = {};
  ProbedTextScreen = {};
  Multitasker = {};
  ResetMouseServices();
  ResetStatementBank();
  ResetToolkitState();
  ResetAnswerCapture();
  ResetDiagnosis();
  ResetAdvice();
}

int RunProgram(pc::Host& host) {
  pc::Machine machine(host);
  return RunProgram(machine);
}

int RunProgram(pc::Machine& machine) {
  ResetProgramState();
  return machine.Run(ProgramMain);
}

}  // namespace pastorion
