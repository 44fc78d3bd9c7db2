// Runs one of the back-to-back test's interviews in a process of its own,
// which no other run can have touched, and writes its record to standard
// output.
//
//   interview_alone NAME
#include <cstdio>
#include <string>

#include "interviews.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: interview_alone NAME\n", stderr);
    return 2;
  }
  for (const back_to_back::Interview& interview : back_to_back::kInterviews) {
    if (interview.name != argv[1]) continue;
    const std::string written = back_to_back::Written(back_to_back::RunInterview(interview));
    return std::fwrite(written.data(), 1, written.size(), stdout) == written.size() ? 0 : 1;
  }
  std::fprintf(stderr, "interview_alone: no interview named %s\n", argv[1]);
  return 2;
}
