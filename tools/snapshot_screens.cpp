// Writes a PNG of every screen of the program (the opening dialogue, the
// questionnaire, each diagnosis summary, every advice page, the print
// confirmation, and a run-time error report on the text screen) into the
// directory given on the command line, for golden pictures and for a person
// to look at. With --descriptions it writes instead, on standard output, what
// each panel screen tells a host of itself (its paragraphs and its choices'
// captions) as one JSON array, for the page's tests.
#include <cstdio>
#include <string>
#include <string_view>

#include "diagnosis_screens.h"
#include "dialogue_screens.h"
#include "host/script/png_image.h"
#include "pc/screen_description.h"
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

// The text as a JSON string; the program's texts are printable ASCII.
std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  return json + "\"";
}

std::string JsonDescription(std::string_view name, const pc::ScreenDescription& description) {
  std::string json = "{\"name\": " + JsonString(name) + ", \"text\": [";
  for (std::size_t i = 0; i < description.text.size(); ++i) {
    json += (i > 0 ? ", " : "") + JsonString(description.text[i]);
  }
  json += "], \"choices\": [";
  for (std::size_t i = 0; i < description.choices.size(); ++i) {
    json += (i > 0 ? ", " : "") + JsonString(description.choices[i].caption);
  }
  return json + "]}";
}

template <typename Scenes, typename ShootScene>
void DescribeScenes(const Scenes& scenes, ShootScene shoot, bool& first) {
  for (const auto& screen : scenes) {
    std::printf("%s%s", first ? "[\n" : ",\n",
                JsonDescription(screen.name, shoot(screen).description).c_str());
    first = false;
  }
}

void DescribeAll() {
  const auto shoot_later_screen = [](const diagnosis_screens::Screen& screen) {
    return diagnosis_screens::ShootPanelScreen(screen);
  };
  bool first = true;
  DescribeScenes(
      dialogue_screens::Screens(),
      [](const dialogue_screens::Screen& screen) {
        return dialogue_screens::ShootDialogue(screen);
      },
      first);
  DescribeScenes(diagnosis_screens::Screens(), shoot_later_screen, first);
  DescribeScenes(diagnosis_screens::AdviceScreens(), shoot_later_screen, first);
  std::printf("%s]\n", first ? "[" : "\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n       %s --descriptions\n", argv[0], argv[0]);
    return 2;
  }
  if (std::string_view(argv[1]) == "--descriptions") {
    DescribeAll();
    return 0;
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
