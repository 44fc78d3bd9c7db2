// The fuzz target: the fuzzer's bytes decoded into a whole run, as the soak
// decodes a seed's, with the soak's checks after it. A fault aborts, so that
// the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "byte_source.h"
#include "run_checks.h"
#include "run_outcome.h"
#include "run_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  soak::DataBytes bytes(std::span(data, size));
  const soak::RunPlan plan = soak::DecodeRun(bytes);
  const soak::RunOutcome outcome = soak::RunOnce(plan);
  const std::vector<std::string> faults = soak::CheckRun(plan, outcome);
  if (faults.empty()) return 0;
  std::fprintf(stderr, "the run was not sound:\n");
  for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
  std::fprintf(stderr, "its plan:\n%s", soak::DescribePlan(plan).c_str());
  std::abort();
}
