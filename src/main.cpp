// Pastorion on a Linux desktop.
#include "host/common/terminal_session.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/standard_streams.h"
#include "interview/run_program.h"

int main() {
  pastorion::sdl::OpenMissingStandardStreams();
  const pastorion::host::TerminalSession terminal;
  pastorion::sdl::SdlHost host;
  return pastorion::RunProgram(host);
}
