// Writes a PNG of the questionnaire, each diagnosis summary, the print
// confirmation and every advice page into the directory given on the command
// line, for golden pictures and for a person to look at.
#include <cstdio>
#include <string>
#include <vector>

#include "diagnosis_screens.h"
#include "host/script/png_image.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::string directory = argv[1];
  for (const auto* screens : {&diagnosis_screens::Screens(), &diagnosis_screens::AdviceScreens()}) {
    for (const diagnosis_screens::Screen& screen : *screens) {
      const std::string path = directory + "/" + std::string(screen.name) + ".png";
      if (!script::WritePng(diagnosis_screens::Shoot(screen), path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
      std::printf("%s\n", path.c_str());
    }
  }
  return 0;
}
