// One whole run of the program.
#pragma once

#include "pc/host.h"
#include "pc/machine.h"
#include "run_state/run_state.h"

namespace pastorion {

// Builds a fresh machine over the host and a fresh run state, runs the
// program to its end and gives the exit code; both are gone afterwards.
int RunProgram(pc::Host& host);

// The same on a machine the caller has built, so that tests can read the
// machine afterwards.
int RunProgram(pc::Machine& machine);

// The same with a run state the caller has made fresh (`RunState state;`),
// so that tests can read it afterwards as well.
int RunProgram(pc::Machine& machine, RunState& state);

}  // namespace pastorion
