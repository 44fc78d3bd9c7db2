// Preloaded into the program: libcups's cupsWriteRequestData takes a while
// over every write before it passes the write on (SLOW_PRINT_DELAY_MS, a
// second if unset), and the writes made so far are counted in the file that
// SLOW_PRINT_COUNT names. A print pass slow enough for a signal, or a fault
// of the print server, to arrive in its middle.
//
// With SLOW_PRINT_STOP_BEFORE_END, the process of that number (the print
// server) is stopped (SIGSTOP) just before the end of a document goes to it:
// a server that hangs after it has answered the program for the last time,
// and before it has the whole job.
#include <cups/cups.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

timespec Delay() {
  const char* delay = std::getenv("SLOW_PRINT_DELAY_MS");
  const long delay_ms = delay != nullptr ? std::atol(delay) : 1000;
  return {delay_ms / 1000, (delay_ms % 1000) * 1'000'000};
}

}  // namespace

extern "C" http_status_t cupsWriteRequestData(http_t* http, const char* buffer, size_t length) {
  using Write = http_status_t (*)(http_t*, const char*, size_t);
  static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "cupsWriteRequestData"));
  static int writes = 0;
  // A signal does not make the network any faster.
  timespec left = Delay();
  while (nanosleep(&left, &left) != 0) {
  }
  const http_status_t status = real(http, buffer, length);
  ++writes;
  if (const char* count_file = std::getenv("SLOW_PRINT_COUNT")) {
    const int fd = open(count_file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      dprintf(fd, "%d\n", writes);
      close(fd);
    }
  }
  return status;
}

// A write of no bytes ends a request sent in chunks, as a document is.
extern "C" ssize_t httpWrite2(http_t* http, const char* buffer, size_t length) {
  using Write = ssize_t (*)(http_t*, const char*, size_t);
  static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "httpWrite2"));
  if (const char* server = std::getenv("SLOW_PRINT_STOP_BEFORE_END");
      server != nullptr && length == 0) {
    kill(static_cast<pid_t>(std::atol(server)), SIGSTOP);
  }
  return real(http, buffer, length);
}
