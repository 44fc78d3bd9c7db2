#include "interview/run_program.h"

#include "interview/start_up.h"

namespace pastorion {

int RunProgram(pc::Host& host) {
  pc::Machine machine(host);
  return RunProgram(machine);
}

int RunProgram(pc::Machine& machine) {
  RunState state;
  return RunProgram(machine, state);
}

int RunProgram(pc::Machine& machine, RunState& state) {
  const RunStateScope scope(state);
  return machine.Run(ProgramMain);
}

}  // namespace pastorion
