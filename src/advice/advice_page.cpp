#include "advice/advice_page.h"

namespace pastorion {

namespace {

// The words a marker stands for: {his} the minister's own possessive, {he}
// the minister. The Brother form of {he} carries a space so that both forms
// are three characters wide and a justified row keeps its width.
struct Marker {
  std::string_view name;
  std::string_view sister_form;
  std::string_view brother_form;
};
constexpr Marker kPronounMarkers[] = {
    {"{his}", "her", "his"},
    {"{he}", "she", " he"},
};
constexpr std::string_view kSpouseMarker = "{wife}";

}  // namespace

int AdviceRowNumber(const AdvicePage& page, int index) {
  const int row = kAdviceFirstRow + index;
  return row < page.gap_row ? row : row + 1;
}

std::string BuildAdviceRow(const AdviceRow& row, std::string_view spouse_word,
                           std::string_view husband_word) {
  const bool sister = spouse_word == husband_word;
  const std::string_view stored = sister && !row.husband_text.empty() ? row.husband_text : row.text;
  std::string built;
  built.reserve(stored.size());
  for (std::size_t at = 0; at < stored.size();) {
    bool replaced = false;
    if (stored[at] == '{') {
      const std::string_view rest = stored.substr(at);
      if (rest.starts_with(kSpouseMarker)) {
        built += spouse_word;
        at += kSpouseMarker.size();
        replaced = true;
      }
      for (const Marker& marker : kPronounMarkers) {
        if (!replaced && rest.starts_with(marker.name)) {
          built += sister ? marker.sister_form : marker.brother_form;
          at += marker.name.size();
          replaced = true;
        }
      }
    }
    if (!replaced) built += stored[at++];
  }
  return built;
}

}  // namespace pastorion
