#include "run_outcome.h"

#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "pc/machine.h"
#include "run_state/run_state.h"

namespace soak {
namespace {

// A script host that keeps the printer's writes job by job.
class JobKeepingHost : public script::ScriptHost {
 public:
  using ScriptHost::ScriptHost;

  pc::PrinterReply PrinterWrite(const std::string& bytes) override {
    const pc::PrinterReply reply = ScriptHost::PrinterWrite(bytes);
    const pc::PrinterStatus status = reply.status;
    if (!job_open_) jobs_.emplace_back();
    job_open_ = true;
    jobs_.back().lines.push_back({bytes, status});
    // A failed line ends its job; the next line begins another.
    job_open_ = status == pc::PrinterStatus::kOk;
    return reply;
  }
  pc::PrinterReply PrinterIdle() override {
    const pc::PrinterReply reply = ScriptHost::PrinterIdle();
    if (job_open_) jobs_.back().finish = reply.status;
    job_open_ = false;
    return reply;
  }

  std::vector<PrintJob>& jobs() { return jobs_; }

 private:
  std::vector<PrintJob> jobs_;
  bool job_open_ = false;
};

void ReadProgramState(const pastorion::RunState& state, RunOutcome& outcome) {
  using namespace pastorion;
  outcome.current_statement = state.CurrentStatement;
  for (int n = 1; n <= kStatementCount; ++n) {
    outcome.statement_scores.push_back(state.StatementBank[n].Score);
  }
  for (int a = 1; a <= kAreaCount; ++a) outcome.area_scores.push_back(state.AreaTable[a].Score);
  outcome.serious_count = state.SeriousCount;
  outcome.mood = state.Mood;
  outcome.spouse_word = state.SpouseWord.str();
  for (int i = 1; i <= kShortlistLength; ++i) {
    outcome.shortlist.push_back(state.Shortlist[i].Name.str());
  }
}

}  // namespace

RunOutcome RunOnce(const RunPlan& plan) {
  RunOutcome outcome;
  JobKeepingHost host(plan.config);
  GiveToHand(plan, host.hand());
  pc::Machine machine(host);
  pastorion::RunState state;
  try {
    outcome.exit_code = pastorion::RunProgram(machine, state);
  } catch (const script::ScriptExhausted& exhausted) {
    outcome.unended = exhausted.what();
  }
  outcome.transcript = host.transcript();
  outcome.polls = host.polls();
  outcome.exit_steps_left = machine.exit_proc() != nullptr;
  for (const std::uint8_t colour : machine.frame().pixels()) {
    if (colour >= pc::Frame::kPaletteRegisters) ++outcome.foreign_pixels;
  }
  const auto& timeline = host.speaker_timeline();
  outcome.speaker_on_at_end = !timeline.empty() && timeline.back().freq_hz != 0;
  outcome.jobs = std::move(host.jobs());
  ReadProgramState(state, outcome);
  return outcome;
}

}  // namespace soak
