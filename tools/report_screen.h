// The run-time error report of a print the printer refused, on the text
// screen as the desktop's window shows it when there is no terminal to show
// it: for the snapshot tool and the golden-picture test.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnosis_screens.h"
#include "host/common/text_screen_painter.h"
#include "host/script/png_image.h"

namespace report_screen {

inline constexpr std::string_view kName = "text_printer_not_ready";

struct Shot {
  int exit_code = 0;
  script::RgbImage picture;
};

// "Print" on the advice bar of Leadership control, "Print" on the
// confirmation, and the printer not ready for the first line.
inline Shot Shoot() {
  script::ScriptHost host;
  host.config().printer_failure =
      script::PrinterFailure{.at_line = 1, .status = pc::PrinterStatus::kNotReady};
  pc::Machine machine(host);
  diagnosis_screens::ResetProgramState();
  host.hand().Click(264, 400).Click(280, 181);
  Shot shot;
  shot.exit_code = machine.Run([] {
    diagnosis_screens::SetUpPanelScreen();
    pastorion::Interview.FormOfAddress = "Brother";
    pastorion::Interview.SpouseWord = "wife";
    pastorion::ShowAdvice("Leadership control");
  });
  const pc::TextScreen& screen = machine.text_screen();
  const int width = screen.columns() * pastorion::host::kTextCellWidth;
  std::vector<std::uint32_t> argb(
      static_cast<std::size_t>(width * screen.rows() * pastorion::host::kTextCellHeight));
  pastorion::host::PaintTextScreen(screen, argb.data(), width);
  shot.picture = script::ArgbToRgb(argb, width);
  return shot;
}

}  // namespace report_screen
