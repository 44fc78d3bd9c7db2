#include "host/common/end_request.h"

#include <signal.h>

#include <csignal>

namespace pastorion::host {
namespace {

// Read by signal handlers.
volatile std::sig_atomic_t holding = 0;
volatile std::sig_atomic_t noted_signal = 0;

bool IsEndRequest(int signal_number) {
  return signal_number == SIGHUP || signal_number == SIGINT || signal_number == SIGTERM;
}

}  // namespace

EndRequestHold::EndRequestHold() { holding = holding + 1; }

EndRequestHold::~EndRequestHold() {
  holding = holding - 1;
  const int signal_number = noted_signal;
  if (signal_number == 0 || holding != 0) return;
  noted_signal = 0;
  raise(signal_number);
}

bool NoteEndRequest(int signal_number) {
  if (holding == 0 || !IsEndRequest(signal_number)) return false;
  noted_signal = signal_number;
  return true;
}

bool EndRequested() { return noted_signal != 0; }

}  // namespace pastorion::host
