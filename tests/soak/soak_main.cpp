// The soak: whole random runs of the program on the script host, each from
// a seed of its own, checked after every run.
//
//   soak [--seed N] [--runs N] [--jobs N] [--show] [--save-input FILE]
//
// Runs seeds N, N+1, ... in --jobs worker processes. A failing run prints its
// seed and faults; a worker that dies (a sanitizer report, a crash) or whose
// run takes longer than a run can is reported with the seed it was on, and a
// new worker takes over its remaining seeds. --show prints each run's plan;
// --save-input writes the bytes of a single run as a fuzz input. Exits 0
// when every run was sound.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "byte_source.h"
#include "run_checks.h"
#include "run_outcome.h"
#include "run_plan.h"

namespace {

struct Options {
  std::uint64_t seed = 1;
  std::int64_t runs = 1000;
  int jobs = 1;
  bool show = false;
  std::string save_input;
};

// What a worker tells the parent, in memory they share.
struct WorkerSlot {
  std::atomic<std::int64_t> index{0};  // the run it is on, counted from 0
  std::atomic<std::int64_t> run_started_ms{0};
  std::atomic<std::int64_t> finished{0};
  std::atomic<std::int64_t> failed{0};
  std::atomic<std::int64_t> reached_diagnosis{0};
  std::atomic<std::int64_t> printed{0};
  std::atomic<std::int64_t> polls{0};
  std::atomic<std::int64_t> exit_codes[std::size(soak::kDocumentedExitCodes) + 1]{};
};

// No sound run takes this long even in a sanitized debug build; a worker
// still on one run after it is taken to hang.
constexpr std::int64_t kRunTimeout_ms = 120'000;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Say(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::string ReplayCommand(std::uint64_t seed) {
  return "scripts/soak --seed " + std::to_string(seed) + " --runs 1 --show";
}

void RunOne(const Options& options, std::uint64_t seed, WorkerSlot& slot) {
  soak::SeededBytes bytes(seed);
  const soak::RunPlan plan = soak::DecodeRun(bytes);
  if (options.show) Say("seed " + std::to_string(seed) + "\n" + soak::DescribePlan(plan));
  if (!options.save_input.empty()) {
    std::ofstream out(options.save_input, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.given().data()),
              static_cast<std::streamsize>(bytes.given().size()));
  }
  const soak::RunOutcome outcome = soak::RunOnce(plan);
  const std::vector<std::string> faults = soak::CheckRun(plan, outcome);
  if (!faults.empty()) {
    std::string report = "FAIL seed " + std::to_string(seed) + ":\n";
    for (const std::string& fault : faults) report += "  " + fault + "\n";
    Say(report + "  replay: " + ReplayCommand(seed) + "\n");
    ++slot.failed;
  }
  if (outcome.current_statement == 101) ++slot.reached_diagnosis;
  if (!outcome.jobs.empty()) ++slot.printed;
  slot.polls += outcome.polls;
  std::size_t code = 0;
  while (code < std::size(soak::kDocumentedExitCodes) &&
         (!outcome.exit_code || soak::kDocumentedExitCodes[code] != *outcome.exit_code)) {
    ++code;
  }
  ++slot.exit_codes[code];
}

// A worker takes runs first, first + stride, ... below the run count.
[[noreturn]] void Work(const Options& options, std::int64_t first, int stride, WorkerSlot& slot) {
  for (std::int64_t i = first; i < options.runs; i += stride) {
    slot.index = i;
    slot.run_started_ms = NowMs();
    RunOne(options, options.seed + static_cast<std::uint64_t>(i), slot);
    ++slot.finished;
  }
  slot.run_started_ms = 0;
  // exit, not _exit: the leak checker of a sanitized build runs at exit.
  std::exit(0);
}

pid_t StartWorker(const Options& options, std::int64_t first, int stride, WorkerSlot& slot) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (pid == 0) Work(options, first, stride, slot);
  return pid;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--show") {
      options.show = true;
    } else if (arg == "--seed" && has_value) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--runs" && has_value) {
      options.runs = std::strtoll(argv[++i], nullptr, 10);
    } else if (arg == "--jobs" && has_value) {
      options.jobs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--save-input" && has_value) {
      options.save_input = argv[++i];
    } else {
      return false;
    }
  }
  return options.save_input.empty() || options.runs == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s [--seed N] [--runs N] [--jobs N] [--show] [--save-input FILE "
                 "(with --runs 1)]\n",
                 argv[0]);
    return 2;
  }
  const int jobs = static_cast<int>(std::min<std::int64_t>(options.jobs, options.runs));
  void* shared = mmap(nullptr, sizeof(WorkerSlot) * static_cast<std::size_t>(jobs),
                      PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    std::perror("mmap");
    return 2;
  }
  auto* slots = new (shared) WorkerSlot[static_cast<std::size_t>(jobs)];
  Say("soak: " + std::to_string(options.runs) + " runs from seed " + std::to_string(options.seed) +
      " in " + std::to_string(jobs) + " workers\n");

  const std::int64_t started_ms = NowMs();
  std::vector<pid_t> workers(static_cast<std::size_t>(jobs));
  for (int k = 0; k < jobs; ++k) workers[k] = StartWorker(options, k, jobs, slots[k]);
  std::int64_t lost = 0;  // runs whose worker died or hung
  for (int running = jobs; running > 0;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int k = 0; k < jobs; ++k) {
      if (workers[k] == 0) continue;
      WorkerSlot& slot = slots[k];
      int status = 0;
      const pid_t ended = waitpid(workers[k], &status, WNOHANG);
      const std::int64_t began = slot.run_started_ms;
      const bool hung = ended == 0 && began != 0 && NowMs() - began > kRunTimeout_ms;
      if (ended == 0 && !hung) continue;
      if (hung) {
        kill(workers[k], SIGKILL);
        waitpid(workers[k], &status, 0);
      }
      workers[k] = 0;
      --running;
      if (!hung && WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
      const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(slot.index.load());
      const std::string how =
          hung ? "hung (no end after " + std::to_string(kRunTimeout_ms / 1000) + " s)"
          : WIFSIGNALED(status) ? "died by signal " + std::to_string(WTERMSIG(status))
                                : "died with exit status " + std::to_string(WEXITSTATUS(status));
      Say("FAIL seed " + std::to_string(seed) + ": the run " + how +
          "\n  replay: " + ReplayCommand(seed) + "\n");
      ++lost;
      slot.run_started_ms = 0;
      const std::int64_t next = slot.index + jobs;
      if (next < options.runs) {
        workers[k] = StartWorker(options, next, jobs, slot);
        ++running;
      }
    }
  }
  const double seconds = static_cast<double>(NowMs() - started_ms) / 1000.0;

  std::int64_t finished = 0, failed = lost, reached = 0, printed = 0, polls = 0;
  std::int64_t codes[std::size(soak::kDocumentedExitCodes) + 1] = {};
  for (int k = 0; k < jobs; ++k) {
    finished += slots[k].finished;
    failed += slots[k].failed;
    reached += slots[k].reached_diagnosis;
    printed += slots[k].printed;
    polls += slots[k].polls;
    for (std::size_t c = 0; c < std::size(codes); ++c) codes[c] += slots[k].exit_codes[c];
  }
  std::string summary =
      "soak: " + std::to_string(finished) + " runs in " + std::to_string(seconds) + " s (" +
      std::to_string(static_cast<double>(finished) / seconds) + " runs/s); " +
      std::to_string(reached) + " reached the diagnosis, " + std::to_string(printed) +
      " printed; " + std::to_string(polls / std::max<std::int64_t>(finished, 1)) +
      " mouse polls a run; exit codes:";
  for (std::size_t c = 0; c < std::size(soak::kDocumentedExitCodes); ++c) {
    summary +=
        " " + std::to_string(soak::kDocumentedExitCodes[c]) + " x" + std::to_string(codes[c]);
  }
  summary += ", other or none x" + std::to_string(codes[std::size(codes) - 1]);
  Say(summary + "\nsoak: " + std::to_string(failed) + " runs failed\n");
  return failed == 0 ? 0 : 1;
}
