// Pastorion on a Linux desktop.
#include "host/common/command_line.h"
#include "host/common/standard_streams.h"
#include "host/common/terminal_session.h"
#include "host/sdl/desktop_help.h"
#include "host/sdl/sdl_host.h"
#include "interview/run_program.h"

int main(int argc, char** argv) {
  pastorion::host::OpenMissingStandardStreams();
  if (const auto answered =
          pastorion::host::AnswerCommandLine(argc, argv, pastorion::sdl::kDesktopHelp)) {
    return *answered;
  }
  const pastorion::host::TerminalSession terminal;
  pastorion::sdl::SdlHost host;
  return pastorion::RunProgram(host);
}
