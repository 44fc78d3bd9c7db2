// One scripted whole interview in a process of its own, so that the process's
// peak memory is the interview's:
//   /usr/bin/time -v build/bench/interview_peak_memory
#include "../scripted_interview.h"
#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "pc/machine.h"

int main() {
  script::ScriptHost host;
  bench::ScriptInterview(host.hand());
  pc::Machine machine(host);
  return pastorion::RunProgram(machine);
}
