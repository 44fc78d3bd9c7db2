// Preloaded into the program: libcups's cupsWriteRequestData takes a second
// over every write before it passes the write on, and the writes made so far
// are counted in the file that SLOW_PRINT_COUNT names. A print pass slow
// enough for a signal to arrive in its middle.
#include <cups/cups.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" http_status_t cupsWriteRequestData(http_t* http, const char* buffer, size_t length) {
  using Write = http_status_t (*)(http_t*, const char*, size_t);
  static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "cupsWriteRequestData"));
  static int writes = 0;
  // A signal does not make the network any faster.
  timespec left{1, 0};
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
