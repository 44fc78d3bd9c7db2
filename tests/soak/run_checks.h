// What must hold after every soak run, whatever the hand did.
#pragma once

#include <string>
#include <vector>

#include "run_outcome.h"
#include "run_plan.h"

namespace soak {

// The exit codes a run may end with: every regular end, a refused font or
// driver or a failed graphics start, and the run-time errors of a failed
// printer (150 plus the device's code) or console.
inline constexpr int kDocumentedExitCodes[] = {0, 1, 152, 159, 160, 162};

// The faults found, one sentence each; none when the run was sound.
std::vector<std::string> CheckRun(const RunPlan& plan, const RunOutcome& outcome);

}  // namespace soak
