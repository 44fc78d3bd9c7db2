#include "hw/adapter_probe.h"

#include <array>

#include "pc/dos.h"
#include "run_state/run_state.h"

namespace pastorion {
namespace {

constexpr std::uint8_t kNoSuchPairing = 255;

// Text rows by adapter code and font class; 255 marks a pairing the adapter
// does not produce.
constexpr std::array<std::array<std::uint8_t, 3>, 9> kRowsTable = {{
    {25, 25, 25},
    {kNoSuchPairing, 25, kNoSuchPairing},
    {25, kNoSuchPairing, kNoSuchPairing},
    {43, 25, kNoSuchPairing},
    {43, 25, kNoSuchPairing},
    {50, 28, 25},
    {50, 28, 25},
    {kNoSuchPairing, kNoSuchPairing, 25},
    {kNoSuchPairing, kNoSuchPairing, 25},
}};

std::uint8_t TranslateDisplayCode(std::uint8_t code) {
  switch (code) {
    case 0x00:
      return 0;
    case 0x01:
      return 1;
    case 0x02:
      return 2;
    case 0x04:
      return 4;
    case 0x05:
      return 3;
    case 0x07:
      return 5;
    case 0x08:
      return 6;
    case 0x0A:
    case 0x0C:
      return 8;
    case 0x0B:
      return 7;
    default:
      return 2;
  }
}

}  // namespace

std::uint8_t DetectAdapter() {
  pc::Registers r;
  r.ax = 0x1A00;
  pc::Intr(0x10, r);
  if (r.al() == 0x1A) return TranslateDisplayCode(r.bl());

  r = {};
  r.ax = 0x1200;
  r.bx = 0x0010;
  pc::Intr(0x10, r);
  if (r.bx == 0x0010) {
    // No EGA: the equipment word's initial video mode tells CGA from MDA.
    pc::Registers equipment;
    pc::Intr(0x11, equipment);
    switch ((equipment.ax >> 4) & 0x03) {
      case 1:
      case 2:
        return 2;
      case 3:
        return 1;
      default:
        return 0;
    }
  }

  r = {};
  r.ax = 0x1200;
  r.set_bl(0x10);
  pc::Intr(0x10, r);
  return r.bh() == 0 ? 4 : 3;
}

std::uint8_t DetectFontClass(std::uint8_t adapter_code) {
  switch (adapter_code) {
    case 2:
      return 0;
    case 1:
      return 1;
    case 7:
    case 8:
      return 2;
    default:
      break;
  }
  pc::Registers r;
  r.ax = 0x1130;
  r.set_bh(0);
  pc::Intr(0x10, r);
  switch (r.cl()) {
    case 8:
      return 0;
    case 14:
      return 1;
    default:
      return 2;
  }
}

void ProbeTextScreen() {
  pc::Registers r;
  r.set_ah(0x0F);
  pc::Intr(0x10, r);
  RunState& run = RunState::Current();
  run.TextColumns = r.ah();

  const std::uint8_t adapter = DetectAdapter();
  // With no adapter found every class gives 25 rows, so none is looked up.
  const std::uint8_t font_class = adapter == 0 ? 0 : DetectFontClass(adapter);
  run.TextRows = kRowsTable[adapter][font_class];
  run.TextPageBytes = static_cast<std::uint16_t>(run.TextColumns * 2 * run.TextRows);
  constexpr std::array<std::uint8_t, 3> kHeights = {8, 14, 16};
  run.CharacterHeight = kHeights[font_class];
}

}  // namespace pastorion
