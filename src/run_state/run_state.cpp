#include "run_state/run_state.h"

#include <exception>

namespace pastorion {
namespace {

RunState* current_run = nullptr;

}  // namespace

RunState& RunState::Current() {
  if (current_run == nullptr) std::terminate();
  return *current_run;
}

RunStateScope::RunStateScope(RunState& state) : previous_(current_run) { current_run = &state; }

RunStateScope::~RunStateScope() { current_run = previous_; }

}  // namespace pastorion
