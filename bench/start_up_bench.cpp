// A whole run from power-on through the first screen to the closing notice
// on the script host.
#include <benchmark/benchmark.h>

#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "ui/push_button.h"

namespace {

void BM_StartUpToClosingNotice(benchmark::State& state) {
  for (auto _ : state) {
    script::ScriptHost host;
    host.hand().Click(pastorion::kQuitButton.x, pastorion::kQuitButton.y);
    benchmark::DoNotOptimize(pastorion::RunProgram(host));
  }
}
BENCHMARK(BM_StartUpToClosingNotice)->Unit(benchmark::kMicrosecond);

}  // namespace
