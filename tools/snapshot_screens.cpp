// Writes a PNG of every screen of the program (the opening dialogue, the
// questionnaire, each diagnosis summary, every advice page, the print
// confirmation, and a run-time error report on the text screen) into the
// directory given on the command line, for golden pictures and for a person
// to look at.
#include <cstdio>
#include <string>

#include "diagnosis_screens.h"
#include "dialogue_screens.h"
#include "host/script/png_image.h"
#include "report_screen.h"

namespace {

// Writes one list of scenes; false when a file cannot be written.
template <typename Scenes, typename ShootScene>
bool WriteScenes(const std::string& directory, const Scenes& scenes, ShootScene shoot) {
  for (const auto& screen : scenes) {
    const std::string path = directory + "/" + std::string(screen.name) + ".png";
    if (!script::WritePng(shoot(screen), path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return false;
    }
    std::printf("%s\n", path.c_str());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::string directory = argv[1];
  const auto shoot_later_screen = [](const diagnosis_screens::Screen& screen) {
    return diagnosis_screens::ShootPanelScreen(screen);
  };
  const bool written =
      WriteScenes(directory, dialogue_screens::Screens(),
                  [](const dialogue_screens::Screen& screen) {
                    return dialogue_screens::ShootDialogue(screen);
                  }) &&
      WriteScenes(directory, diagnosis_screens::Screens(), shoot_later_screen) &&
      WriteScenes(directory, diagnosis_screens::AdviceScreens(), shoot_later_screen);
  if (!written) return 1;
  const std::string report = directory + "/" + std::string(report_screen::kName) + ".png";
  if (!script::WritePng(report_screen::ShootReport().picture, report)) {
    std::fprintf(stderr, "cannot write %s\n", report.c_str());
    return 1;
  }
  std::printf("%s\n", report.c_str());
  return 0;
}
