// Pastorion in a web browser: one interview after another, each started from
// the page's link when the last one has ended.
#include "host/web/web_host.h"
#include "interview/run_program.h"

int main() {
  pastorion::web::WebHost host;
  for (;;) {
    pastorion::RunProgram(host);
    host.AwaitRestart();
  }
}
