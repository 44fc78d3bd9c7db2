// What must hold after every soak run, whatever the hand did.
#pragma once

#include <string>
#include <vector>

#include "run_outcome.h"
#include "run_plan.h"

namespace soak {

// The exit codes a run may end with: every regular end, a refused font or
// driver or a failed graphics start, and the run-time error of a console
// that cannot be written. A failed printer does not end the run.
inline constexpr int kDocumentedExitCodes[] = {0, 1, 160};

// The faults found, one sentence each; none when the run was sound.
std::vector<std::string> CheckRun(const RunPlan& plan, const RunOutcome& outcome);

}  // namespace soak
