// A program's command line, by the GNU conventions: --help and --version
// answer on standard output; anything else it does not take is refused on
// standard error with exit code 2, before the host starts.
#pragma once

#include <optional>

#include "pc/host.h"

namespace pastorion::host {

// What --help says around its list of options, each part ending with a line
// end: before it, what the program is and how it is used on this host; after
// it, the host's settings and the program's exit statuses.
struct ProgramHelp {
  const char* about = "";
  const char* notes = "";
};

// What the command line asks for.
struct CommandLine {
  // Set when the program is not to run: the exit code to end with.
  std::optional<int> exit_code;
  // --language=en or --language=es: the user's language, whatever the
  // environment says.
  std::optional<pc::Language> language;
};

CommandLine AnswerCommandLine(int argc, char** argv, const ProgramHelp& help);

}  // namespace pastorion::host
