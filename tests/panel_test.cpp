#include "ui/panel.h"

#include <gtest/gtest.h>

#include <string>

#include "program_fixture.h"
#include "ui/push_button.h"

namespace {

using pastorion_test::ProgramFixture;
using pastorion_test::Rect;
using pastorion_test::Render;
using pastorion_test::ShowsShadowedText;

class PanelTest : public ProgramFixture {
 protected:
  void SetUp() override { StartGraphics(); }
};

TEST_F(PanelTest, PaletteShowsThePanelColours) {
  pastorion::SetPanelPalette();
  struct Case {
    int colour;
    int r6, g6, b6;
  };
  // 0, 8, 12, 14 and 15 keep the display's standard values.
  const Case cases[] = {
      {0, 0, 0, 0},     {1, 27, 27, 27},  {7, 37, 29, 29},  {8, 21, 21, 21},  {9, 52, 52, 52},
      {12, 63, 21, 21}, {13, 54, 54, 29}, {14, 63, 63, 21}, {15, 63, 63, 63},
  };
  const auto eight_bits = [](int v6) { return std::uint8_t((v6 << 2) | (v6 >> 4)); };
  for (const Case& c : cases) {
    const pc::Rgb8 expected{eight_bits(c.r6), eight_bits(c.g6), eight_bits(c.b6)};
    EXPECT_EQ(page().ColourRgb(std::uint8_t(c.colour)), expected) << "colour " << c.colour;
  }
  // Two registers no colour of this mode shows still take their low six bits.
  const std::array<std::uint8_t, 3> register_59{55, 55, 62};
  const std::array<std::uint8_t, 3> register_15{60, 60, 60};
  EXPECT_EQ(page().dac(59), register_59);
  EXPECT_EQ(page().dac(15), register_15);
}

TEST_F(PanelTest, BevelsBannerAndFaceHaveTheirColours) {
  pastorion::DrawPanel();
  struct Case {
    int x, y, colour;
    const char* where;
  };
  const Case cases[] = {
      {319, 239, 7, "face"},
      {54, 54, 7, "face just inside the bevels"},
      {584, 424, 7, "face just inside the bevels"},
      {51, 50, 15, "top bevel's fill seed"},
      {588, 51, 1, "right bevel's fill seed"},
      {317, 428, 8, "bottom bevel's fill seed"},
      {50, 51, 9, "left bevel's fill seed"},
      {300, 49, 15, "top bevel, outer edge"},
      {300, 53, 15, "top bevel, inner edge"},
      {589, 239, 1, "right bevel, outer edge"},
      {585, 239, 1, "right bevel, inner edge"},
      {300, 429, 8, "bottom bevel, outer edge"},
      {300, 425, 8, "bottom bevel, inner edge"},
      {49, 239, 9, "left bevel, outer edge"},
      {53, 239, 9, "left bevel, inner edge"},
      // Each later bevel covers the corner line it shares with an earlier one.
      {49, 49, 9, "top left corner"},
      {51, 51, 9, "top left diagonal"},
      {589, 49, 1, "top right corner"},
      {587, 51, 1, "top right diagonal"},
      {589, 429, 8, "bottom right corner"},
      {587, 427, 8, "bottom right diagonal"},
      {49, 429, 9, "bottom left corner"},
      {51, 427, 9, "bottom left diagonal"},
      {48, 48, 0, "outside, top left"},
      {590, 430, 0, "outside, bottom right"},
      {175, 65, 12, "banner frame, top left"},
      {465, 111, 12, "banner frame, bottom right"},
      {179, 69, 12, "banner frame, inner corner"},
      {461, 107, 12, "banner frame, inner corner"},
      {180, 70, 1, "banner inside, top left"},
      {460, 106, 1, "banner inside, bottom right"},
      {467, 113, 0, "banner shadow, bottom right"},
      {466, 67, 0, "banner shadow, right, top"},
      {177, 112, 0, "banner shadow, below, left"},
      {467, 66, 7, "above the shadow's right arm"},
      {176, 113, 7, "left of the shadow's lower arm"},
      {468, 113, 7, "right of the shadow"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.where << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(PanelTest, TitleCarriesATwoPixelShadow) {
  const auto set_title_text = [] {
    pc::SetTextJustify(pc::kCenterText, pc::kTopText);
    pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  };
  const pc::Frame reference = Render([&] {
    set_title_text();
    pc::SetColor(15);
    pc::OutTextXY(323, 66, "Pastorion");
  });
  pastorion::DrawPanel();
  set_title_text();
  state.TitleText = std::string_view("Pastorion");
  pastorion::DrawTitle(323, 66);
  EXPECT_TRUE(ShowsShadowedText(page(), reference, 15, {{1, 1}, {2, 2}}, 1, {180, 70, 460, 106}));
}

TEST_F(PanelTest, RowsStandFifteenPixelsApartWithAShadowOnePixelDown) {
  struct Case {
    int row;
    int top;
  };
  for (const Case c : {Case{5, 129}, Case{12, 234}, Case{21, 369}}) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    const std::string text = "Good morning!";
    const pc::Frame reference = Render([&] {
      pc::SetColor(15);
      pc::OutTextXY(77, std::int16_t(c.top), text);
    });
    pastorion::DrawPanel();
    pastorion::WriteLeftLine(std::uint16_t(c.row), text);
    const Rect area{70, c.top - 3, 570, c.top + 11};
    EXPECT_TRUE(ShowsShadowedText(page(), reference, 15, {{1, 1}}, 7, area));
  }
}

TEST_F(PanelTest, FullRowsOfBothColumnsEndAtTheSameEdge) {
  pastorion::DrawPanel();
  // Full blocks fill their whole cells, so the row's extent shows exactly.
  pastorion::WriteLeftLine(5, std::string(61, '\xDB'));
  pastorion::WriteRightLine(7, std::string(37, '\xDB'));
  struct Case {
    int row, left;
  };
  for (const Case c : {Case{5, pastorion::kLeftColumnX}, Case{7, pastorion::kRightColumnX}}) {
    const int top = pastorion::PanelRowTop(c.row);
    EXPECT_EQ(Pixel(c.left - 1, top), 7) << "row " << c.row;
    EXPECT_EQ(Pixel(c.left, top), 15) << "row " << c.row;
    EXPECT_EQ(Pixel(564, top), 15) << "row " << c.row;
    EXPECT_EQ(Pixel(564, top + 7), 15) << "row " << c.row;
    EXPECT_EQ(Pixel(565, top), 7) << "row " << c.row << ": the shadow starts a row lower";
    EXPECT_EQ(Pixel(565, top + 8), 0) << "row " << c.row;
    EXPECT_EQ(Pixel(566, top + 8), 7) << "row " << c.row;
  }
}

TEST_F(PanelTest, ClearPanelKeepsTheBannerAndQuitAndRemovesTheRest) {
  pastorion::SetPanelPalette();
  pastorion::DrawPanel();
  pc::SetTextJustify(pc::kCenterText, pc::kTopText);
  pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  state.TitleText = std::string_view("Pastorion");
  pastorion::DrawTitle(323, 66);
  pc::SetTextJustify(pc::kLeftText, pc::kTopText);
  pc::SetTextStyle(pc::kDefaultFont, pc::kHorizDir, 1);
  const pastorion::Button& quit = pastorion::kQuitButton;
  pastorion::MainButtons.DrawButton(quit.caption, quit.x, quit.y);
  const pc::Frame before = page();

  for (std::uint16_t row = 5; row <= 20; ++row) {
    pastorion::WriteLeftLine(row, std::string(61, '\xDB'));
  }
  for (const auto& [caption, x, y] : {std::tuple{"Fine!", 170, 245},
                                      {"Information", 216, 382},
                                      {"Continue", 360, 382},
                                      {"Sister", 360, 323}}) {
    pastorion::MainButtons.DrawButton(caption, std::int16_t(x), std::int16_t(y));
  }
  pastorion::ClearPanel();
  EXPECT_TRUE(page().pixels() == before.pixels())
      << "the panel differs from the one with only its banner and \"Quit\"";
}

}  // namespace
