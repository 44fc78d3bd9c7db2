#include "host/common/command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/common/language_choice.h"

namespace pastorion::host {
namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage = "Usage: %s [OPTION]...\n";

constexpr const char* kOptionList =
    "      --language=LANG  show the program in LANG: en (English) or es (Spanish),\n"
    "                         whatever the environment says\n"
    "      --help           display this help and exit\n"
    "      --version        output version information and exit\n";

constexpr const char* kVersion =
    "pastorion " PASTORION_VERSION
    "\n"
    "Copyright (c) 2026 The Pastorion developers\n"
    "License: MIT.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// An answer on standard output that did not get there is an error.
int Answered(const char* program) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(errno));
    return 1;
  }
  return 0;
}

// A command line on which the program does not run.
CommandLine Ending(int exit_code) {
  CommandLine line;
  line.exit_code = exit_code;
  return line;
}

int Refused(const char* program) {
  std::fprintf(stderr, kUsage, program);
  std::fprintf(stderr, "Try '%s --help' for more information.\n", program);
  return kUsageError;
}

}  // namespace

CommandLine AnswerCommandLine(int argc, char** argv, const ProgramHelp& help) {
  const char* program = argc > 0 ? argv[0] : "pastorion";
  enum Option : int { kHelpOption = 1, kVersionOption, kLanguageOption };
  static const option kOptions[] = {
      {"help", no_argument, nullptr, kHelpOption},
      {"version", no_argument, nullptr, kVersionOption},
      {"language", required_argument, nullptr, kLanguageOption},
      {nullptr, 0, nullptr, 0},
  };
  CommandLine line;
  // getopt_long itself names an unknown or ambiguous option on standard error.
  opterr = 1;
  optind = 0;
  for (;;) {
    switch (getopt_long(argc, argv, "", kOptions, nullptr)) {
      case -1:
        if (optind < argc) {
          std::fprintf(stderr, "%s: unexpected argument '%s'\n", program, argv[optind]);
          return Ending(Refused(program));
        }
        return line;
      case kHelpOption:
        std::printf(kUsage, program);
        std::printf("%s\n%s\n%s", help.about, kOptionList, help.notes);
        return Ending(Answered(program));
      case kVersionOption:
        std::fputs(kVersion, stdout);
        return Ending(Answered(program));
      case kLanguageOption:
        line.language = LanguageNamed(optarg);
        if (!line.language) {
          std::fprintf(stderr, "%s: invalid argument '%s' for '--language'\n", program, optarg);
          std::fputs("Valid arguments are:\n  - 'en'\n  - 'es'\n", stderr);
          return Ending(Refused(program));
        }
        break;
      default:
        return Ending(Refused(program));
    }
  }
}

}  // namespace pastorion::host
