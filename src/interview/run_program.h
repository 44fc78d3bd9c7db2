// One whole run of the program.
#pragma once

#include "pc/host.h"
#include "pc/machine.h"

namespace pastorion {

// Builds a fresh machine over the host, resets every program-wide variable,
// runs the program to its end and gives the exit code.
int RunProgram(pc::Host& host);

// The same on a machine the caller has built, so that tests can read the
// machine afterwards.
int RunProgram(pc::Machine& machine);

// Every program-wide variable back to its starting value, so that any
// number of runs fit in one process.
void ResetProgramState();

}  // namespace pastorion
