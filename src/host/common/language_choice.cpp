#include "host/common/language_choice.h"

#include <array>

namespace pastorion::host {

std::optional<pc::Language> LanguageNamed(std::string_view code) {
  if (code == "en") return pc::Language::kEnglish;
  if (code == "es") return pc::Language::kSpanish;
  return std::nullopt;
}

pc::Language LanguageFromEnvironment(const EnvironmentVariable& variable) {
  if (const char* language = variable("LANGUAGE")) {
    std::string_view list = language;
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      const std::string_view entry = list.substr(0, colon);
      if (entry.starts_with("es")) return pc::Language::kSpanish;
      if (entry.starts_with("en")) return pc::Language::kEnglish;
      list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
  }
  for (const char* name : std::array{"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale = value;
    return locale == "es" || locale.starts_with("es_") ? pc::Language::kSpanish
                                                       : pc::Language::kEnglish;
  }
  return pc::Language::kEnglish;
}

}  // namespace pastorion::host
