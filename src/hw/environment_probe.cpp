#include "hw/environment_probe.h"

#include "pc/dos.h"

namespace pastorion {

MultitaskerAnswer Multitasker;

void ProbeEnvironment() {
  pc::Registers r;
  r.ax = 0x2B01;
  r.cx = 0x4445;  // "DE"
  r.dx = 0x5351;  // "SQ"
  pc::MsDos(r);
  Multitasker.DesqviewPresent = r.al() != 0xFF;
  Multitasker.MajorVersion = Multitasker.DesqviewPresent ? r.bh() : 0;
  Multitasker.MinorVersion = Multitasker.DesqviewPresent ? r.bl() : 0;
}

}  // namespace pastorion
