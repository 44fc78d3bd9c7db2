#include "hw/display_gate.h"

#include <array>
#include <string>
#include <string_view>

#include "hw/cursor_shape.h"
#include "hw/display_gate_es.h"
#include "pc/crt.h"
#include "pc/graphics.h"
#include "pc/system.h"
#include "run_state/edition.h"

namespace pastorion {
namespace {

// Double-line box drawing, at the same bytes in code pages 437 and 850.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';
constexpr char kLeftJoint = '\xCC';
constexpr char kRightJoint = '\xB9';

constexpr int kFrameColumn = 6;
constexpr int kInnerWidth = 68;
constexpr int kHeadingLead = 27;
constexpr std::uint8_t kLightGrey = 7;
constexpr std::uint8_t kBlinkingLightGrey = 135;

std::string FrameRow(char left, char fill, char right) {
  return left + std::string(kInnerWidth, fill) + right;
}

constexpr std::array<MessageRow, 13> kMessage = {{
    {6, "PASTORION has been  designed  for  use  with  MCGA,"},
    {7, "IBM8514, VGA, and  SuperVGA monitors only. It will not run on"},
    {8, "Hercules, CGA, EGA, or other monitors."},
    {10, "Either you do not have the correct monitor to run"},
    {11, "PASTORION,  or   your  monitor's graphics mode was incorrectly"},
    {12, "set before you ran PASTORION."},
    {14, "If your graphics mode was incorrectly set, the  problem  will"},
    {15, "almost  certainly  be  cured by selecting your monitor's MCGA"},
    {16, "IBM8514, VGA, or SuperVGA graphics  mode, then running"},
    {17, "Pastorion again."},
    {19, "If, however, you have a Hercules, CGA, EGA or other  incompa-"},
    {20, "tible monitor, the only solution is, unfortunately,  the  re-"},
    {21, "placement of your computer monitor!"},
}};

constexpr MonitorErrorWords kMonitorErrorWords{"PASTORION : MONITOR ERROR!", "MONITOR ERROR!",
                                               kMessage};

// The frame's top row with the heading inside it after its lead.
std::string HeadingRow(std::string_view heading) {
  std::string inside(kInnerWidth, ' ');
  inside.replace(kHeadingLead, heading.size(), heading);
  return kVertical + inside + kVertical;
}

// The column of the heading's blinking words, its last ones.
int BlinkingColumn(const MonitorErrorWords& words) {
  return kFrameColumn + 1 + kHeadingLead +
         static_cast<int>(words.heading.size() - words.blinking.size());
}

}  // namespace

const MonitorErrorWords& MonitorError() { return kMonitorErrorWords; }

void RunDisplayGate(std::int16_t& driver, std::int16_t& mode) {
  std::int16_t detected_mode = 0;
  pc::DetectGraph(driver, detected_mode);
  if (driver == pc::kVgaDriver) {
    mode = 2;
  } else if (driver == pc::kMcgaDriver) {
    mode = 5;
  } else if (driver == pc::kIbm8514Driver) {
    mode = 0;
  } else {
    ShowMonitorError();
    RestoreNormalCursor();
    pc::Halt(0);
  }
}

void ShowMonitorError() {
  const MonitorErrorWords& words = InEdition(MonitorError(), es::MonitorError());
  pc::ClrScr();
  pc::TextColor(kLightGrey);
  pc::GotoXY(kFrameColumn, 2);
  pc::Write(FrameRow(kTopLeft, kHorizontal, kTopRight));
  pc::GotoXY(kFrameColumn, 3);
  pc::Write(HeadingRow(words.heading));
  pc::GotoXY(kFrameColumn, 4);
  pc::Write(FrameRow(kLeftJoint, kHorizontal, kRightJoint));

  pc::TextColor(kBlinkingLightGrey);
  pc::GotoXY(BlinkingColumn(words), 3);
  pc::Write(words.blinking);

  pc::TextColor(kLightGrey);
  for (int row = 5; row <= 22; ++row) {
    pc::GotoXY(kFrameColumn, row);
    pc::Write(FrameRow(kVertical, ' ', kVertical));
  }
  for (const MessageRow& line : words.message) {
    pc::GotoXY(11, line.row);
    pc::WriteLn(line.text);
  }
  pc::GotoXY(kFrameColumn, 23);
  pc::Write(FrameRow(kBottomLeft, kHorizontal, kBottomRight));
  pc::GotoXY(1, 24);
}

}  // namespace pastorion
