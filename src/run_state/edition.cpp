#include "run_state/edition.h"

#include "pc/dos.h"
#include "pc/host.h"
#include "pc/user_language.h"
#include "run_state/edition_es.h"

namespace pastorion {
namespace {

constexpr std::uint16_t kSetGlobalCodePage = 0x6602;
constexpr std::uint16_t kWesternEuropeCodePage = 850;

// DOS function 66h makes code page 850 active, whose glyphs and printer
// bytes hold every Spanish letter; true when DOS could.
bool UseWesternEuropeCodePage() {
  pc::Registers registers;
  registers.ax = kSetGlobalCodePage;
  registers.bx = kWesternEuropeCodePage;
  pc::MsDos(registers);
  return (registers.flags & pc::kCarryFlag) == 0;
}

}  // namespace

void StartEdition() {
  if (pc::UserLanguage() != pc::Language::kSpanish) return;
  // A DOS that cannot show the letters keeps the run in English.
  if (!UseWesternEuropeCodePage()) return;
  RunState& run = RunState::Current();
  run.Edition = Edition::kSpanish;
  run.FormOfAddress = es::kAddressWords.brother;
  run.SpouseWord = es::kAddressWords.wife;
}

const AddressWords& AddressWordsInEdition() { return InEdition(kAddressWords, es::kAddressWords); }

}  // namespace pastorion
