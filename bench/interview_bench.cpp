// A whole scripted interview in the script host.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "pc/machine.h"
#include "scripted_interview.h"

namespace {

void BM_WholeInterview(benchmark::State& state) {
  std::size_t printed_bytes = 0;
  for (auto _ : state) {
    script::ScriptHost host;
    bench::ScriptInterview(host.hand());
    pc::Machine machine(host);
    const int exit_code = pastorion::RunProgram(machine);
    if (exit_code != 0) state.SkipWithError("the interview did not end through Quit");
    printed_bytes = host.printout().size();
    benchmark::DoNotOptimize(exit_code);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_KiB"] = static_cast<double>(usage.ru_maxrss);
  state.counters["printed_bytes"] = static_cast<double>(printed_bytes);
}
BENCHMARK(BM_WholeInterview)->Unit(benchmark::kMillisecond);

}  // namespace
