// Many interviews in one process, as the browser page runs them: a run after
// others that left different values behind is the run it is alone, in a
// process of its own, so that a run starts from nothing of the ones before.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "back_to_back/interviews.h"

namespace back_to_back {
namespace {

// The interview run by interview_alone, in a process of its own.
RunRecord RunAlone(const Interview& interview) {
  const std::string command = "'" PASTORION_INTERVIEW_ALONE "' " + std::string(interview.name);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot start " << command;
    return {};
  }
  std::string written;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    written.append(buffer, got);
  }
  EXPECT_EQ(pclose(pipe), 0) << command;
  return Read(written);
}

void ExpectSameRun(const RunRecord& alone, const RunRecord& after) {
  EXPECT_EQ(after.exit_code, alone.exit_code);
  ASSERT_EQ(after.pages.size(), alone.pages.size())
      << "the run after others showed more or fewer pages";
  for (std::size_t i = 0; i < alone.pages.size(); ++i) {
    ASSERT_EQ(after.pages[i], alone.pages[i])
        << "page " << i << " of " << alone.pages.size() << " differs from the same run alone";
  }
  EXPECT_EQ(after.transcript, alone.transcript);
  EXPECT_EQ(after.printout, alone.printout);
  EXPECT_EQ(after.speaker_changes, alone.speaker_changes);
  EXPECT_EQ(after.answers, alone.answers);
}

TEST(BackToBackRuns, ARunAfterOthersIsTheRunAlone) {
  const RunRecord sister_alone = RunAlone(kSister);
  const RunRecord brother_alone = RunAlone(kBrother);
  const RunRecord skipper_alone = RunAlone(kSkipper);
  const RunRecord hermana_alone = RunAlone(kHermana);
  // The runs are different enough to leave something behind, and the one
  // that skips the dialogue keeps the starting values, which a run left
  // behind would replace.
  ASSERT_NE(sister_alone.printout, brother_alone.printout);
  ASSERT_NE(sister_alone.answers, brother_alone.answers);
  ASSERT_FALSE(brother_alone.printout.empty());
  ASSERT_NE(skipper_alone.answers.find("|1|Brother|wife|"), std::string::npos)
      << skipper_alone.answers;
  ASSERT_NE(sister_alone.answers.find("|0|Sister|husband|"), std::string::npos)
      << sister_alone.answers;
  // The Spanish run leaves its edition's words, and its code page, behind it.
  ASSERT_NE(hermana_alone.answers.find("|0|Hermana|esposo|"), std::string::npos)
      << hermana_alone.answers;
  ASSERT_FALSE(hermana_alone.printout.empty());

  // One after another in this process, each after a run that left other
  // values behind.
  struct Next {
    const Interview& interview;
    const RunRecord& alone;
  };
  for (const Next& next :
       {Next{kSister, sister_alone}, Next{kSkipper, skipper_alone}, Next{kBrother, brother_alone},
        Next{kHermana, hermana_alone}, Next{kSkipper, skipper_alone}, Next{kSister, sister_alone},
        Next{kHermana, hermana_alone}, Next{kBrother, brother_alone}}) {
    SCOPED_TRACE(next.interview.name);
    ExpectSameRun(next.alone, RunInterview(next.interview));
  }
}

}  // namespace
}  // namespace back_to_back
