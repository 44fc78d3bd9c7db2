// A test fixture for driving the program's screens on a scripted machine,
// and helpers that read back what a user would see.
//
// Index: ProgramWorld and ProgramFixture (a scripted machine running the
// program); Render (a scratch machine for reference pictures);
// ShowsShadowedText; ReadRow (the text on a panel row); SpeakerHz.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/script/script_host.h"
#include "hw/mouse_services.h"
#include "interview/start_up.h"
#include "pc/frame.h"
#include "pc/graphics.h"
#include "pc/machine.h"
#include "run_state/run_state.h"
#include "ui/panel.h"

namespace pastorion_test {

using pastorion::StartUpToGraphics;

inline constexpr pc::ProgramTime kMs = 1000;

// A machine on a script host and a fresh run state, both current while the
// world lives. Tests that need one machine per case of a table make a world
// for each case.
class ProgramWorld {
 public:
  explicit ProgramWorld(script::ScriptConfig config = {})
      : host(std::move(config)), machine(host), scope(machine), state_scope(state) {}

  // Starts graphics and confines the pointer as the mouse check leaves it,
  // for tests that call the toolkit directly.
  void StartGraphics() {
    StartUpToGraphics();
    pastorion::CheckMouse();
  }

  // Runs `screens` after start-up the way a run does; gives the exit code,
  // or nothing when the script ran out while the program was waiting.
  std::optional<int> Run(const std::function<void()>& screens) {
    try {
      return machine.Run([&] {
        StartUpToGraphics();
        screens();
      });
    } catch (const script::ScriptExhausted&) {
      return std::nullopt;
    }
  }

  script::ScriptedHand& hand() { return host.hand(); }
  const pc::Frame& page() const { return machine.frame(); }
  int Pixel(int x, int y) const { return machine.frame().Pixel(x, y); }

  script::ScriptHost host;
  pc::Machine machine;
  pc::MachineScope scope;
  pastorion::RunState state;
  pastorion::RunStateScope state_scope;
};

class ProgramFixture : public ::testing::Test, public ProgramWorld {};

// Draws on a scratch machine with graphics started and gives its page, for
// reference pictures drawn straight through the graphics library. Only the
// scratch machine is touched, none of the program's own state.
inline pc::Frame Render(const std::function<void()>& draw) {
  script::ScriptHost host;
  pc::Machine machine(host);
  pc::MachineScope scope(machine);
  pc::RegisterBGIfont(pc::LinkedFont::kSansSerif);
  pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga);
  std::int16_t driver = pc::kVgaDriver;
  std::int16_t mode = 2;  // 640 x 480, 16 colours
  pc::InitGraph(driver, mode, "");
  draw();
  return machine.frame();
}

struct Rect {
  int left, top, right, bottom;  // edges included
};

// Checks text drawn with shadows: `reference` holds the text's own pixels in
// colour 15 on black, drawn where the text stands; over `area`, the page must
// show `text_colour` there, colour 0 where a shadow offset puts a text pixel,
// and `background` everywhere else.
inline ::testing::AssertionResult ShowsShadowedText(
    const pc::Frame& page, const pc::Frame& reference, int text_colour,
    const std::vector<std::pair<int, int>>& shadow_offsets, int background, Rect area) {
  int text_pixels = 0;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      int expected = background;
      for (const auto& [dx, dy] : shadow_offsets) {
        if (reference.Pixel(x - dx, y - dy) == 15) expected = 0;
      }
      if (reference.Pixel(x, y) == 15) {
        expected = text_colour;
        ++text_pixels;
      }
      if (page.Pixel(x, y) != expected) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                             << int(page.Pixel(x, y)) << ", expected " << expected;
      }
    }
  }
  if (text_pixels == 0) return ::testing::AssertionFailure() << "the reference shows no text";
  return ::testing::AssertionSuccess();
}

// The 8 x 8 font's glyphs as bit patterns, to read text back off the page.
using GlyphBits = std::array<std::uint8_t, 8>;

inline GlyphBits CellBits(const pc::Frame& frame, int left, int top, int colour) {
  GlyphBits bits{};
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      if (frame.Pixel(left + column, top + row) == colour) bits[row] |= 0x80 >> column;
    }
  }
  return bits;
}

inline const std::map<GlyphBits, char>& PrintableGlyphs() {
  // Laid out 64 to a line, since the page is 80 cells wide.
  const auto cell_x = [](int c) { return 8 * ((c - 32) % 64); };
  const auto cell_y = [](int c) { return 8 * ((c - 32) / 64); };
  static const std::map<GlyphBits, char> glyphs = [&] {
    const pc::Frame frame = Render([&] {
      pc::SetColor(15);
      for (int c = 33; c < 127; ++c) {
        pc::OutTextXY(std::int16_t(cell_x(c)), std::int16_t(cell_y(c)), std::string(1, char(c)));
      }
    });
    std::map<GlyphBits, char> table;
    for (int c = 33; c < 127; ++c) table[CellBits(frame, cell_x(c), cell_y(c), 15)] = char(c);
    return table;
  }();
  return glyphs;
}

// The text a row of 8 x 8 cells shows in colour 15 from (x, top) on, with
// trailing blanks dropped; a cell that shows no printable glyph reads as '?'.
inline std::string ReadText(const pc::Frame& frame, int x, int top, int cells) {
  std::string text;
  for (int i = 0; i < cells && x + 8 * i + 7 < pc::Frame::kWidth; ++i) {
    const GlyphBits bits = CellBits(frame, x + 8 * i, top, 15);
    if (bits == GlyphBits{}) {
      text += ' ';
      continue;
    }
    const auto found = PrintableGlyphs().find(bits);
    text += found == PrintableGlyphs().end() ? '?' : found->second;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The text a panel row shows, from column x on.
inline std::string ReadRow(const pc::Frame& frame, int row, int x = pastorion::kLeftColumnX,
                           int cells = 61) {
  return ReadText(frame, x, pastorion::PanelRowTop(row), cells);
}

// The frequency the speaker really plays for Sound(freq_hz): the timer's
// clock over a whole divisor.
inline double SpeakerHz(int freq_hz) { return 1193181.0 / (1193181 / freq_hz); }

}  // namespace pastorion_test
