#include "ui/panel.h"

#include "pc/graphics.h"
#include "run_state/run_state.h"
#include "ui/bevel.h"
#include "ui/colours.h"
#include "ui/screen_text.h"

namespace pastorion {
namespace {

void WriteShadowedLine(std::int16_t x, std::uint16_t row, std::string_view text) {
  const std::string_view cut = text.substr(0, 255);
  const std::int16_t top = PanelRowTop(row);
  pc::SetColor(colour::kBlack);
  pc::OutTextXY(static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(top + 1), cut);
  pc::SetColor(colour::kWhite);
  pc::OutTextXY(x, top, cut);
  NoteRow(x, top, cut);
}

}  // namespace

void SetPanelPalette() {
  // The colour registers keep only the low six bits of each byte: these give
  // the pressed captions' soft yellow (13), the bevels' light and dark greys
  // (9 and 1) and the warm face (7).
  pc::SetRGBPalette(61, 246, 246, 29);
  pc::SetRGBPalette(59, 247, 247, 254);
  pc::SetRGBPalette(15, 252, 252, 252);
  pc::SetRGBPalette(57, 244, 244, 244);
  pc::SetRGBPalette(1, 27, 27, 27);
  pc::SetRGBPalette(7, 165, 157, 157);
}

void DrawPanel() {
  pc::SetFillStyle(pc::kSolidFill, colour::kWarmGrey);
  pc::Bar(49, 49, 589, 429);
  DrawBevel({{49, 49}, {589, 49}, {585, 53}, {53, 53}}, {51, 50}, colour::kWhite);
  DrawBevel({{589, 429}, {589, 49}, {585, 53}, {585, 425}}, {588, 51}, colour::kGrey);
  DrawBevel({{585, 425}, {53, 425}, {49, 429}, {589, 429}}, {317, 428}, colour::kDarkGrey);
  DrawBevel({{53, 53}, {53, 425}, {49, 429}, {49, 49}}, {50, 51}, colour::kLightGrey);

  // The title banner: its shadow, its frame, then its inside.
  pc::SetFillStyle(pc::kSolidFill, colour::kBlack);
  pc::Bar(177, 67, 467, 113);
  pc::SetFillStyle(pc::kSolidFill, colour::kLightRed);
  pc::Bar(175, 65, 465, 111);
  pc::SetFillStyle(pc::kSolidFill, colour::kGrey);
  pc::Bar(180, 70, 460, 106);
}

void DrawTitle(std::int16_t x, std::int16_t y) {
  const pc::ShortString<255>& title = RunState::Current().TitleText;
  pc::SetColor(colour::kBlack);
  pc::OutTextXY(static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(y + 1), title);
  pc::OutTextXY(static_cast<std::int16_t>(x + 2), static_cast<std::int16_t>(y + 2), title);
  pc::SetColor(colour::kWhite);
  pc::OutTextXY(x, y, title);
  NoteTitle(title);
}

void WriteLeftLine(std::uint16_t row, std::string_view text) {
  WriteShadowedLine(kLeftColumnX, row, text);
}

void WriteRightLine(std::uint16_t row, std::string_view text) {
  WriteShadowedLine(kRightColumnX, row, text);
}

void ClearPanel() {
  // Two rectangles, so that the banner above y = 120 and the corner where
  // "Quit" stands are left alone.
  StripClear(70, 120, 570, 375);
  StripClear(70, 120, 510, 423);
}

void StripClear(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
  pc::SetFillStyle(pc::kSolidFill, colour::kWarmGrey);
  pc::Bar(left, top, right, bottom);
  NoteClear(left, top, right, bottom);
}

}  // namespace pastorion
