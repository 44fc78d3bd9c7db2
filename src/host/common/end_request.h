// A request to end the process (SIGHUP: the terminal closed; SIGINT: Ctrl+C;
// SIGTERM: a kill, a logout) that arrives while the program holds something
// open that it must close first, an unfinished print job, is only noted by
// the signal handler: nothing of that kind can be closed from a handler. The
// main flow closes it and then ends by the signal; at the latest when the hold
// is let go, which never keeps a noted request waiting.
#pragma once

namespace pastorion::host {

class EndRequestHold {
 public:
  EndRequestHold();
  // Ends the process by a request noted meanwhile (see EndAsRequested).
  ~EndRequestHold();
  EndRequestHold(const EndRequestHold&) = delete;
  EndRequestHold& operator=(const EndRequestHold&) = delete;
};

// The signals that ask the process to end.
bool IsEndRequest(int signal_number);

// For the signal handler: true when the request was noted for the main flow
// (a hold is on), false when the handler is to act on it now.
bool NoteEndRequest(int signal_number);

// A request was noted and waits.
bool EndRequested();

// Raises the noted request again with no hold on, so that its handler ends
// the process as it would have on arrival. The process goes on only when the
// action found before the program's own lets it.
void EndAsRequested();

}  // namespace pastorion::host
