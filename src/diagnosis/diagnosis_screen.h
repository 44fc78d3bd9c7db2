// The diagnosis screen: the summary of the answers and the six areas to read advice on.
#pragma once

namespace pastorion {

// The summary and the six area buttons; never returns.
[[noreturn]] void RunDiagnosis();

}  // namespace pastorion
