// A request to end the process (SIGHUP: the terminal closed; SIGINT: Ctrl+C;
// SIGTERM: a kill, a logout) that arrives while the program holds something
// open that it must close first, an unfinished print job, is only noted by
// the signal handler: nothing of that kind can be closed from a handler. The
// main flow closes it and lets the hold go, and the request is then raised
// again and ends the process as it would have on arrival.
#pragma once

namespace pastorion::host {

class EndRequestHold {
 public:
  EndRequestHold();
  // Raises a request noted meanwhile, once no other hold is on. The process
  // goes on only when the action found before the program's own lets it.
  ~EndRequestHold();
  EndRequestHold(const EndRequestHold&) = delete;
  EndRequestHold& operator=(const EndRequestHold&) = delete;
};

// For the signal handler: true when the signal is a request to end and was
// noted for the main flow (a hold is on); false when the handler is to act
// on the signal now.
bool NoteEndRequest(int signal_number);

// A request was noted and waits for the hold to go.
bool EndRequested();

}  // namespace pastorion::host
