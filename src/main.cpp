// Pastorion on a Linux desktop.
#include <cstdlib>

#include "host/common/command_line.h"
#include "host/common/language_choice.h"
#include "host/common/standard_streams.h"
#include "host/common/terminal_session.h"
#include "host/sdl/desktop_help.h"
#include "host/sdl/sdl_host.h"
#include "interview/run_program.h"

int main(int argc, char** argv) {
  pastorion::host::OpenMissingStandardStreams();
  const pastorion::host::CommandLine line =
      pastorion::host::AnswerCommandLine(argc, argv, pastorion::sdl::kDesktopHelp);
  if (line.exit_code) return *line.exit_code;
  const pastorion::host::TerminalSession terminal;
  pastorion::sdl::SdlHost host(
      line.language.value_or(pastorion::host::LanguageFromEnvironment(std::getenv)));
  return pastorion::RunProgram(host);
}
