// Writes a PNG of every screen of the program (the opening dialogue, the
// questionnaire, each diagnosis summary, every advice page, the print
// confirmation, the statements that follow the minister's sex, and a
// run-time error report on the text screen) into the directory given on the
// command line, for golden pictures and for a person to look at; and of every
// screen of the Spanish edition, with its text screens, into its es/ folder.
// With --descriptions it writes instead, on standard output, what each panel
// screen of the English edition, or with "es" after it of the Spanish one,
// tells a host of itself (its paragraphs and its choices' captions) as one
// JSON array in UTF-8, for the web page's tests.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "diagnosis_screens.h"
#include "dialogue_screens.h"
#include "host/common/code_page_text.h"
#include "host/script/png_image.h"
#include "pc/screen_description.h"
#include "report_screen.h"
#include "text_screens.h"

namespace {

// Writes one picture, a page or an image; false when the file cannot be
// written.
template <typename Picture>
bool WritePicture(const std::string& path, const Picture& picture) {
  if (!script::WritePng(picture, path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

// Writes one list of scenes; false when a file cannot be written.
template <typename Scenes, typename ShootScene>
bool WriteScenes(const std::string& directory, const Scenes& scenes, ShootScene shoot) {
  for (const auto& screen : scenes) {
    if (!WritePicture(directory + "/" + std::string(screen.name) + ".png", shoot(screen))) {
      return false;
    }
  }
  return true;
}

// Every graphics screen of the edition of `language` into `directory`.
bool WriteEdition(const std::string& directory, pc::Language language) {
  const auto shoot_later_screen = [](const diagnosis_screens::Screen& screen) {
    return diagnosis_screens::ShootPanelScreen(screen);
  };
  return WriteScenes(directory, dialogue_screens::Screens(language),
                     [](const dialogue_screens::Screen& screen) {
                       return dialogue_screens::ShootDialogue(screen);
                     }) &&
         WriteScenes(directory, diagnosis_screens::Screens(language), shoot_later_screen) &&
         WriteScenes(directory, diagnosis_screens::StatementScreens(language),
                     shoot_later_screen) &&
         WriteScenes(directory, diagnosis_screens::AdviceScreens(language), shoot_later_screen);
}

// The text, in the edition's code page, as a JSON string in UTF-8; the
// program's texts have no controls.
std::string JsonString(std::string_view text, pc::CodePage code_page) {
  std::string escaped;
  for (const char c : text) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  std::string json = "\"";
  pastorion::host::AppendTextAsUtf8(escaped, code_page, json);
  return json + "\"";
}

std::string JsonDescription(std::string_view name, const pc::ScreenDescription& description,
                            pc::CodePage code_page) {
  std::string json = "{\"name\": " + JsonString(name, code_page) + ", \"text\": [";
  for (std::size_t i = 0; i < description.text.size(); ++i) {
    json += (i > 0 ? ", " : "") + JsonString(description.text[i], code_page);
  }
  json += "], \"choices\": [";
  for (std::size_t i = 0; i < description.choices.size(); ++i) {
    json += (i > 0 ? ", " : "") + JsonString(description.choices[i].caption, code_page);
  }
  return json + "]}";
}

template <typename Scenes, typename ShootScene>
void DescribeScenes(const Scenes& scenes, ShootScene shoot, pc::CodePage code_page, bool& first) {
  for (const auto& screen : scenes) {
    std::printf("%s%s", first ? "[\n" : ",\n",
                JsonDescription(screen.name, shoot(screen).description, code_page).c_str());
    first = false;
  }
}

void DescribeAll(pc::Language language) {
  const auto shoot_later_screen = [](const diagnosis_screens::Screen& screen) {
    return diagnosis_screens::ShootPanelScreen(screen);
  };
  const pc::CodePage code_page =
      language == pc::Language::kSpanish ? pc::CodePage::k850 : pc::CodePage::k437;
  bool first = true;
  DescribeScenes(
      dialogue_screens::Screens(language),
      [](const dialogue_screens::Screen& screen) {
        return dialogue_screens::ShootDialogue(screen);
      },
      code_page, first);
  DescribeScenes(diagnosis_screens::Screens(language), shoot_later_screen, code_page, first);
  DescribeScenes(diagnosis_screens::AdviceScreens(language), shoot_later_screen, code_page, first);
  std::printf("%s]\n", first ? "[" : "\n");
}

}  // namespace

int main(int argc, char** argv) {
  const bool describe = argc >= 2 && std::string_view(argv[1]) == "--descriptions";
  const bool spanish_descriptions = describe && argc == 3 && std::string_view(argv[2]) == "es";
  if (describe
          ? argc > 3 || (argc == 3 && !spanish_descriptions && std::string_view(argv[2]) != "en")
          : argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n       %s --descriptions [en|es]\n", argv[0],
                 argv[0]);
    return 2;
  }
  if (describe) {
    DescribeAll(spanish_descriptions ? pc::Language::kSpanish : pc::Language::kEnglish);
    return 0;
  }
  const std::string directory = argv[1];
  const std::string spanish =
      directory + "/" + dialogue_screens::GoldenFolder(pc::Language::kSpanish);
  std::error_code made;
  std::filesystem::create_directories(spanish, made);
  if (made) {
    std::fprintf(stderr, "cannot make %s: %s\n", spanish.c_str(), made.message().c_str());
    return 1;
  }
  const bool written =
      WriteEdition(directory, pc::Language::kEnglish) &&
      WritePicture(directory + "/" + std::string(report_screen::kName) + ".png",
                   report_screen::ShootReport().picture) &&
      WriteEdition(spanish, pc::Language::kSpanish) &&
      WriteScenes(spanish, text_screens::Screens(pc::Language::kSpanish),
                  [](const text_screens::Screen& screen) { return text_screens::Shoot(screen); });
  return written ? 0 : 1;
}
