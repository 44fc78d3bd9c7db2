#include "screen_run.h"

#include "../tools/diagnosis_screens.h"
#include "hw/linked_graphics.h"
#include "pc/graphics.h"
#include "ui/panel.h"

namespace screen_run {

using namespace pastorion;

pc::PagePoint ButtonCentre(std::string_view caption, int x, int y) {
  return pc::ChoiceCentre(
      ButtonChoice({caption, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}));
}

std::optional<int> ScreenRun::Run(const std::function<void()>& screen) {
  machine_.emplace(host_);
  const RunStateScope scope(state_);
  try {
    return machine_->Run([&] {
      diagnosis_screens::SetUpPanelScreen();
      screen();
    });
  } catch (const script::ScriptExhausted& exhausted) {
    if (exhausted.reason() != script::ScriptExhausted::Reason::kStepsTaken) throw;
    return std::nullopt;
  }
}

ScreenRun& ScreenRun::ClickButton(std::string_view caption, int x, int y) {
  const pc::PagePoint centre = ButtonCentre(caption, x, y);
  hand().Click(centre.x, centre.y);
  return *this;
}

bool RowShows(const pc::Frame& frame, int column_x, int row_top, std::string_view text) {
  const int right = column_x + 8 * static_cast<int>(text.size()) + 1;
  const int bottom = row_top + 9;
  // A bare page with graphics started is enough: colour numbers are compared.
  script::ScriptHost host;
  pc::Machine reference(host);
  RunState scratch;
  const RunStateScope scope(scratch);
  reference.Run([&] {
    RegisterLinkedDrivers();
    std::int16_t driver = pc::kVgaDriver, mode = 2;
    pc::InitGraph(driver, mode, "");
    StripClear(static_cast<std::int16_t>(column_x - 1), static_cast<std::int16_t>(row_top - 1),
               static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom));
    pc::SetTextJustify(pc::kLeftText, pc::kTopText);
    pc::SetTextStyle(pc::kDefaultFont, pc::kHorizDir, 1);
    pc::SetColor(0);
    pc::OutTextXY(static_cast<std::int16_t>(column_x + 1), static_cast<std::int16_t>(row_top + 1),
                  text);
    pc::SetColor(15);
    pc::OutTextXY(static_cast<std::int16_t>(column_x), static_cast<std::int16_t>(row_top), text);
  });
  for (int y = row_top - 1; y <= bottom; ++y) {
    for (int x = column_x - 1; x <= right; ++x) {
      if (frame.Pixel(x, y) != reference.frame().Pixel(x, y)) return false;
    }
  }
  return true;
}

int MissBuzzes(const std::vector<pc::SpeakerChange>& timeline) {
  int buzzes = 0;
  for (const pc::SpeakerChange& change : timeline) {
    // The speaker sounds what the timer's divisor makes of 600 Hz.
    if (change.freq_hz > 599 && change.freq_hz < 601) ++buzzes;
  }
  return buzzes;
}

}  // namespace screen_run
