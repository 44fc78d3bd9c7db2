// The planned whole interview on the script host, run again and again: the
// same program built for this machine and as WebAssembly, so that the two
// can be timed side by side (bench/web/page_bench.sh).
//
//   interview_run [RUNS]
//
// Prints the runs and the mean milliseconds per run.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "interview_plan.h"
#include "pc/machine.h"

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
  const interview_plan::Plan& plan = interview_plan::WholeInterview();
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < runs; ++run) {
    script::ScriptHost host;
    interview_plan::Give(plan, plan.clicks.size(), host.hand());
    pc::Machine machine(host);
    if (pastorion::RunProgram(machine) != 0 || host.printout().empty()) {
      std::fprintf(stderr, "the interview did not end as planned\n");
      return 1;
    }
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("%d runs, %.2f ms per run\n", runs, took.count() / runs);
  return 0;
}
