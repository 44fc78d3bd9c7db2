// Bringing the program up on a scripted machine as far as its first screen,
// for tests and tools that drive screens directly.
#pragma once

#include <cstdint>

#include "hw/adapter_probe.h"
#include "hw/display_gate.h"
#include "hw/linked_graphics.h"
#include "hw/mouse_services.h"
#include "interview/interview_values.h"
#include "pc/crt.h"
#include "pc/graphics.h"
#include "questionnaire/statement_bank.h"
#include "ui/push_button.h"

namespace scripted_start {

// Every program-wide variable the screens touch, back to its starting value.
inline void ResetProgramState() {
  pastorion::Interview = {};
  pastorion::TextScreen = {};
  pastorion::ResetMouseServices();
  pastorion::ResetStatementBank();
  pastorion::ResetToolkitState();
}

// What a run does before its first screen: the console, the linked fonts and
// drivers, the text-screen probe, the mouse services, the display gate and
// graphics.
inline void StartUpToGraphics() {
  pc::StartConsole();
  pastorion::RegisterLinkedFonts();
  pastorion::RegisterLinkedDrivers();
  pastorion::ProbeTextScreen();
  pastorion::StartMouseServices();
  std::int16_t driver = 0;
  std::int16_t mode = 0;
  pastorion::RunDisplayGate(driver, mode);
  pc::InitGraph(driver, mode, "");
}

}  // namespace scripted_start
