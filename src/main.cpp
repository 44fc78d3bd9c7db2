// Pastorion on a Linux desktop.
#include "host/sdl/sdl_host.h"
#include "host/common/terminal_session.h"
#include "interview/run_program.h"

int main() {
  const pastorion::host::TerminalSession terminal;
  pastorion::sdl::SdlHost host;
  return pastorion::RunProgram(host);
}
