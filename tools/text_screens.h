// The text screens a user of an edition can meet: the monitor-error screen,
// the missing mouse, a graphics start that failed, and the closing notice,
// each as the desktop's window shows it when there is no terminal, for the
// snapshot tool and the golden-picture test.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "host/common/text_screen_painter.h"
#include "host/script/png_image.h"
#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "pc/machine.h"

namespace text_screens {

struct Screen {
  std::string_view name;  // the picture's file name, without ".png"
  // The machine, and the clicks of the hand, that lead to the screen.
  std::function<void(script::ScriptConfig&)> machine;
  std::function<void(script::ScriptedHand&)> reach;
  pc::Language language = pc::Language::kEnglish;
};

inline std::vector<Screen> Screens(pc::Language language) {
  const auto as_built = [](script::ScriptConfig&) {};
  const auto no_clicks = [](script::ScriptedHand&) {};
  std::vector<Screen> screens = {
      {"text_monitor_error",
       [](script::ScriptConfig& c) { c.setup.adapter = pc::Adapter::kEgaColour; }, no_clicks},
      {"text_no_mouse", [](script::ScriptConfig& c) { c.setup.mouse_present = false; }, no_clicks},
      {"text_graphics_error",
       [](script::ScriptConfig& c) { c.setup.adapter = pc::Adapter::kIbm8514; }, no_clicks},
      {"text_closing_notice", as_built, [](script::ScriptedHand& h) { h.Click(540, 400); }},
  };
  for (Screen& screen : screens) screen.language = language;
  return screens;
}

// The whole run to its end, and its last text screen in the code page the
// run left active.
inline script::RgbImage Shoot(const Screen& screen) {
  script::ScriptConfig config;
  config.setup.language = screen.language;
  screen.machine(config);
  script::ScriptHost host(std::move(config));
  screen.reach(host.hand());
  pc::Machine machine(host);
  pastorion::RunProgram(machine);
  const pc::TextScreen& text = machine.text_screen();
  const int width = text.columns() * pastorion::host::kTextCellWidth;
  std::vector<std::uint32_t> argb(
      static_cast<std::size_t>(width * text.rows() * pastorion::host::kTextCellHeight));
  pastorion::host::PaintTextScreen(text, machine.code_page(), argb.data(), width);
  return script::ArgbToRgb(argb, width);
}

}  // namespace text_screens
