// Pastorion in a web browser: one interview after another, each started from
// the web page's link when the last one has ended. The web page names the
// user's language as the program's one argument, "es" or "en" (English without
// it): Pastorion({page, arguments: ['es'], ...}).
#include "host/common/language_choice.h"
#include "host/web/web_host.h"
#include "interview/run_program.h"

int main(int argc, char** argv) {
  const auto language = pastorion::host::LanguageNamed(argc > 1 ? argv[1] : "");
  pastorion::web::WebHost host(language.value_or(pc::Language::kEnglish));
  for (;;) {
    pastorion::RunProgram(host);
    host.AwaitRestart();
  }
}
