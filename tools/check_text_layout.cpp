// Checks every stored text the program shows against the row rule and prints
// each fault; exits with 1 if there is any.

#include <cstdio>
#include <string>

#include "text_layout.h"

int main() {
  using namespace pastorion::text_layout;
  int faults = 0;
  for (const TextSource& source : TextSources()) {
    for (const std::string& message : CheckTextSource(source)) {
      std::printf("%s\n", message.c_str());
      ++faults;
    }
  }
  std::printf("%d text sources checked, %d faults\n", static_cast<int>(TextSources().size()),
              faults);
  return faults == 0 ? 0 : 1;
}
