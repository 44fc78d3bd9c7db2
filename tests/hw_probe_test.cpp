// The adapter probe, the environment probe and the mouse services, on
// machines of every kind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "host/script/script_host.h"
#include "hw/adapter_probe.h"
#include "hw/environment_probe.h"
#include "hw/mouse_services.h"
#include "interview/run_program.h"
#include "pc/machine.h"
#include "run_state/run_state.h"
#include "ui/push_button.h"

namespace {

using pc::Adapter;

struct ProbeCase {
  Adapter adapter;
  int font_height;
  int display_code;  // -1: the adapter's own
  std::uint8_t adapter_code;
  std::uint8_t rows;
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
  *out << case_names::AdapterName(c.adapter) << " with a " << c.font_height << "-line font";
  if (c.display_code >= 0) *out << " and display code " << c.display_code;
}
std::string CaseName(const ProbeCase& c) {
  std::string name =
      std::string(case_names::AdapterName(c.adapter)) + "_Font" + std::to_string(c.font_height);
  if (c.display_code >= 0) name += "_DisplayCode" + std::to_string(c.display_code);
  return name;
}

class TextScreenProbeTest : public testing::TestWithParam<ProbeCase> {};

TEST_P(TextScreenProbeTest, FindsTheAdapterAndTheRows) {
  const ProbeCase& c = GetParam();
  script::ScriptConfig config;
  config.setup.adapter = c.adapter;
  config.setup.font_height = c.font_height;
  config.setup.display_code = c.display_code;
  script::ScriptHost host(config);
  pc::Machine machine(host);
  pc::MachineScope scope(machine);
  pastorion::RunState state;
  const pastorion::RunStateScope state_scope(state);
  EXPECT_EQ(pastorion::DetectAdapter(), c.adapter_code);
  pastorion::ProbeTextScreen();
  EXPECT_EQ(state.TextColumns, 80);
  EXPECT_EQ(state.TextRows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, TextScreenProbeTest,
    testing::Values(
        ProbeCase{Adapter::kNone, 16, -1, 0, 25}, ProbeCase{Adapter::kMda, 14, -1, 1, 25},
        ProbeCase{Adapter::kHercules, 14, -1, 1, 25}, ProbeCase{Adapter::kCga, 8, -1, 2, 25},
        ProbeCase{Adapter::kEgaMono, 8, -1, 3, 43}, ProbeCase{Adapter::kEgaMono, 14, -1, 3, 25},
        ProbeCase{Adapter::kEgaColour, 8, -1, 4, 43}, ProbeCase{Adapter::kEgaColour, 14, -1, 4, 25},
        ProbeCase{Adapter::kEgaColour, 16, -1, 4, 255}, ProbeCase{Adapter::kVgaMono, 8, -1, 5, 50},
        ProbeCase{Adapter::kVgaMono, 14, -1, 5, 28}, ProbeCase{Adapter::kVgaMono, 16, -1, 5, 25},
        ProbeCase{Adapter::kVgaColour, 8, -1, 6, 50}, ProbeCase{Adapter::kVgaColour, 14, -1, 6, 28},
        ProbeCase{Adapter::kVgaColour, 16, -1, 6, 25},
        ProbeCase{Adapter::kVgaColour, 19, -1, 6, 25}, ProbeCase{Adapter::kMcgaMono, 16, -1, 7, 25},
        ProbeCase{Adapter::kMcgaColour, 16, -1, 8, 25}, ProbeCase{Adapter::kIbm8514, 16, -1, 6, 25},
        // A display code the translation does not list counts as CGA.
        ProbeCase{Adapter::kVgaColour, 16, 0x06, 2, 25},
        ProbeCase{Adapter::kVgaColour, 16, 0x0A, 8, 25}),
    case_names::ByCaseName());

TEST(EnvironmentProbeTest, NoMultitaskerAnswers) {
  script::ScriptHost host;
  pc::Machine machine(host);
  pc::MachineScope scope(machine);
  pastorion::RunState state;
  const pastorion::RunStateScope state_scope(state);
  state.DesqviewPresent = true;
  pastorion::ProbeEnvironment();
  EXPECT_FALSE(state.DesqviewPresent);
}

class MouseServicesTest : public testing::Test {
 protected:
  // Reading the position polls the host: the hand keeps still meanwhile.
  void KeepHandStill() { host.hand().Wait(60'000); }
  script::ScriptHost host;
  pc::Machine machine{host};
  pc::MachineScope scope{machine};
  pastorion::RunState state;
  pastorion::RunStateScope state_scope{state};
};

TEST_F(MouseServicesTest, InitOnAn80By25ScreenConfinesToItsCellsAndCentres) {
  KeepHandStill();
  pastorion::MouseInit();
  EXPECT_TRUE(state.MousePresent);
  EXPECT_EQ(machine.mouse().min_x(), 0);
  EXPECT_EQ(machine.mouse().max_x(), 639);
  EXPECT_EQ(machine.mouse().min_y(), 0);
  EXPECT_EQ(machine.mouse().max_y(), 199);
  EXPECT_EQ(pastorion::MouseX(), 320);
  EXPECT_EQ(pastorion::MouseY(), 100);
  EXPECT_EQ(host.warps().back(), (script::PointerPosition{320, 100}));
}

TEST_F(MouseServicesTest, AnEgaWithA16LineFontReachesRow2039) {
  state.TextRows = 255;
  pastorion::MouseInit();
  EXPECT_EQ(machine.mouse().max_y(), 2039);
}

TEST_F(MouseServicesTest, RangeInEitherOrderConfinesAlike) {
  KeepHandStill();
  pastorion::MouseSetRange(630, 460, 10, 10);
  EXPECT_EQ(machine.mouse().min_x(), 10);
  EXPECT_EQ(machine.mouse().max_x(), 630);
  EXPECT_EQ(machine.mouse().min_y(), 10);
  EXPECT_EQ(machine.mouse().max_y(), 460);
  pastorion::MouseMoveTo(700, 0);
  EXPECT_EQ(pastorion::MouseX(), 630);
  EXPECT_EQ(pastorion::MouseY(), 10);
}

TEST_F(MouseServicesTest, ReleasedLooksOnlyAtTheMaskedButtons) {
  pastorion::MouseInit();
  host.hand().Press(2).Wait(1).Press(1).Wait(1).Release(2).Wait(60'000);
  EXPECT_TRUE(pastorion::MouseReleased(1)) << "right held only";
  EXPECT_FALSE(pastorion::MouseReleased(2));
  while (pastorion::MouseReleased(1)) {
  }
  EXPECT_FALSE(pastorion::MouseReleased(2)) << "both held";
  while (!pastorion::MouseReleased(2)) {
  }
  EXPECT_FALSE(pastorion::MouseReleased(1)) << "left still held";
}

TEST_F(MouseServicesTest, TwoHidesAndOneShowLeaveThePointerHidden) {
  pastorion::MouseInit();
  pastorion::MouseShow();
  EXPECT_TRUE(machine.frame().pointer_visible);
  pastorion::MouseHide();
  pastorion::MouseHide();
  pastorion::MouseShow();
  EXPECT_FALSE(machine.frame().pointer_visible);
}

struct ModeCase {
  std::uint16_t buttons;
  const char* line;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << "button count " << c.buttons; }
std::string CaseName(const ModeCase& c) { return std::to_string(c.buttons) + "Buttons"; }

class MouseModeTest : public testing::TestWithParam<ModeCase> {};

TEST_P(MouseModeTest, ResetButtonCountGivesTheMode) {
  script::ScriptConfig config;
  config.setup.mouse_buttons = GetParam().buttons;
  script::ScriptHost host(config);
  host.hand().Click(pastorion::kQuitButton.x, pastorion::kQuitButton.y);
  EXPECT_EQ(pastorion::RunProgram(host), 0);
  EXPECT_NE(host.transcript().find(std::string(GetParam().line) + "\n"), std::string::npos)
      << host.transcript();
}

INSTANTIATE_TEST_SUITE_P(ButtonCounts, MouseModeTest,
                         testing::Values(ModeCase{2, "Mouse Mode: Microsoft Mouse Mode"},
                                         ModeCase{3, "Mouse Mode: Microsoft Mouse Mode"},
                                         ModeCase{0xFFFF, "Mouse Mode: Microsoft Mouse Mode"},
                                         ModeCase{1, "Mouse Mode: PC Mouse Mode"},
                                         ModeCase{0, "Mouse Mode: Unrecognised Mouse Mode"}),
                         case_names::ByCaseName());

}  // namespace
