// A run-time error report on the text screen, as the desktop's window shows
// it when there is no terminal to show it: for the snapshot tool and the
// golden-picture test.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnosis_screens.h"
#include "host/common/text_screen_painter.h"
#include "host/script/png_image.h"

namespace report_screen {

inline constexpr std::string_view kName = "text_runtime_error";

struct Report {
  int exit_code = 0;
  script::RgbImage picture;
};

// Start-up as a run does it, then the error a printer that is not ready
// gives. The error is raised here rather than by a print, so that its code
// location (this file's line) stays put while the program's sources change.
inline Report ShootReport() {
  script::ScriptHost host;
  pc::Machine machine(host);
  pastorion::RunState state;
  const pastorion::RunStateScope scope(state);
  const int exit_code = machine.Run([] {
    diagnosis_screens::SetUpPanelScreen();
    pc::RunError(152);
  });
  const pc::TextScreen& screen = machine.text_screen();
  const int width = screen.columns() * pastorion::host::kTextCellWidth;
  std::vector<std::uint32_t> argb(
      static_cast<std::size_t>(width * screen.rows() * pastorion::host::kTextCellHeight));
  pastorion::host::PaintTextScreen(screen, machine.code_page(), argb.data(), width);
  return {exit_code, script::ArgbToRgb(argb, width)};
}

}  // namespace report_screen
