#include "hw/cursor_shape.h"

#include "pc/dos.h"

namespace pastorion {

void RestoreNormalCursor() {
  constexpr std::uint8_t kMonochromeText = 7;
  const bool monochrome = pc::BiosDataByte(pc::kBiosVideoModeOffset) == kMonochromeText;
  pc::Registers r;
  r.set_ah(0x01);
  r.set_ch(monochrome ? 12 : 6);
  r.set_cl(monochrome ? 13 : 7);
  pc::Intr(0x10, r);
}

}  // namespace pastorion
