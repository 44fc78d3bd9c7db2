// Lists the jobs of the print server that CUPS_SERVER names, the finished
// ones too, one a line: the job's number and its state as IPP names it
// (pending, pending-held, processing, processing-stopped, canceled, aborted,
// completed).
//
//   job_states
#include <cups/cups.h>

#include <cstdio>

int main() {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  if (count < 0) {
    std::fprintf(stderr, "job_states: %s\n", cupsLastErrorString());
    return 1;
  }
  for (int i = 0; i < count; ++i) {
    std::printf("%d %s\n", jobs[i].id, ippEnumString("job-state", jobs[i].state));
  }
  cupsFreeJobs(count, jobs);
  return 0;
}
