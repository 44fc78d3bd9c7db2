#include "hw/environment_probe.h"

#include "pc/dos.h"
#include "run_state/run_state.h"

namespace pastorion {

void ProbeEnvironment() {
  pc::Registers r;
  r.ax = 0x2B01;
  r.cx = 0x4445;  // "DE"
  r.dx = 0x5351;  // "SQ"
  pc::MsDos(r);
  RunState& run = RunState::Current();
  run.DesqviewPresent = r.al() != 0xFF;
  run.DesqviewMajorVersion = run.DesqviewPresent ? r.bh() : 0;
  run.DesqviewMinorVersion = run.DesqviewPresent ? r.bl() : 0;
}

}  // namespace pastorion
