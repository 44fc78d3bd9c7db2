// Pastorion on a Linux desktop.
#include "host/common/terminal_session.h"
#include "host/sdl/command_line.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/standard_streams.h"
#include "interview/run_program.h"

int main(int argc, char** argv) {
  pastorion::sdl::OpenMissingStandardStreams();
  if (const auto answered = pastorion::sdl::AnswerCommandLine(argc, argv)) return *answered;
  const pastorion::host::TerminalSession terminal;
  pastorion::sdl::SdlHost host;
  return pastorion::RunProgram(host);
}
