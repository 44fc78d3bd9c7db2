#pragma once

namespace pastorion {

// The summary and the six area buttons; never returns.
[[noreturn]] void RunDiagnosis();

}  // namespace pastorion
