#include "hw/linked_graphics.h"

#include <array>
#include <string>
#include <string_view>

#include "pc/crt.h"
#include "pc/graphics.h"
#include "pc/system.h"

namespace pastorion {
namespace {

struct LinkedFontEntry {
  pc::LinkedFont font;
  std::string_view name;
};

struct LinkedDriverEntry {
  pc::LinkedDriver driver;
  std::string_view name;
};

constexpr std::array<LinkedFontEntry, 3> kFonts = {{
    {pc::LinkedFont::kSansSerif, "SansSerif"},
    {pc::LinkedFont::kTriplex, "Triplex"},
    {pc::LinkedFont::kSmall, "Small"},
}};

constexpr std::array<LinkedDriverEntry, 5> kDrivers = {{
    {pc::LinkedDriver::kAtt, "AT&T"},
    {pc::LinkedDriver::kCga, "CGA"},
    {pc::LinkedDriver::kEgaVga, "EGA-VGA"},
    {pc::LinkedDriver::kHercules, "Hercules"},
    {pc::LinkedDriver::kPc3270, "PC-3270"},
}};

constexpr std::uint16_t kRegistrationFailed = 1;

[[noreturn]] void ReportRefusal(std::string_view name, std::string_view separator) {
  pc::WriteLn();
  pc::WriteLn(std::string(name) + std::string(separator) + pc::GraphErrorMsg(pc::GraphResult()));
  pc::Halt(kRegistrationFailed);
}

}  // namespace

void RegisterLinkedFonts() {
  for (const LinkedFontEntry& entry : kFonts) {
    if (pc::RegisterBGIfont(entry.font) < 0) ReportRefusal(entry.name, " font: ");
  }
}

void RegisterLinkedDrivers() {
  for (const LinkedDriverEntry& entry : kDrivers) {
    if (pc::RegisterBGIdriver(entry.driver) < 0) ReportRefusal(entry.name, ": ");
  }
}

}  // namespace pastorion
