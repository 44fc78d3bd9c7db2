#include "host/common/command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pastorion::host {
namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage = "Usage: %s [OPTION]...\n";

constexpr const char* kOptionList =
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n";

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

int Refused(const char* program) {
  std::fprintf(stderr, kUsage, program);
  std::fprintf(stderr, "Try '%s --help' for more information.\n", program);
  return kUsageError;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramHelp& help) {
  const char* program = argc > 0 ? argv[0] : "pastorion";
  enum Option : int { kHelpOption = 1, kVersionOption };
  static const option kOptions[] = {
      {"help", no_argument, nullptr, kHelpOption},
      {"version", no_argument, nullptr, kVersionOption},
      {nullptr, 0, nullptr, 0},
  };
  // getopt_long itself names an unknown or ambiguous option on standard error.
  opterr = 1;
  optind = 0;
  for (;;) {
    switch (getopt_long(argc, argv, "", kOptions, nullptr)) {
      case -1:
        if (optind < argc) {
          std::fprintf(stderr, "%s: unexpected argument '%s'\n", program, argv[optind]);
          return Refused(program);
        }
        return std::nullopt;
      case kHelpOption:
        std::printf(kUsage, program);
        std::printf("%s\n%s\n%s", help.about, kOptionList, help.notes);
        return Answered(program);
      case kVersionOption:
        std::fputs(kVersion, stdout);
        return Answered(program);
      default:
        return Refused(program);
    }
  }
}

}  // namespace pastorion::host
