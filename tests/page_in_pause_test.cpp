// A page the host declines before a long pause is shown during the pause,
// and the pause still ends when the program's clock says.
#include <gtest/gtest.h>

#include <vector>

#include "pc/host.h"
#include "pc/machine.h"

namespace {

// Shows pages from real time kSlot_us on; before it, declines them and comes
// back from a pause at kSlot_us.
class PacedHost : public pc::Host {
 public:
  static constexpr pc::ProgramTime kSlot_us = 30'000;

  std::vector<pc::ProgramTime> waits_ended;  // real time when each wait came back
  std::vector<pc::ProgramTime> shown_at;
  int declined = 0;

  pc::MachineSetup Setup() override { return {}; }
  pc::CivilTime Now() override { return {}; }
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string&, std::size_t) override {
    return std::nullopt;
  }
  bool WaitUntil(pc::ProgramTime now) override {
    const bool early = waiting_ && kSlot_us < now;
    real_ = early ? kSlot_us : now;
    waits_ended.push_back(real_);
    return !early;
  }
  pc::PollResult Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>&) override {
    real_ = now;
    return {.now = now, .began = now};
  }
  void WarpPointer(int, int) override {}
  bool Present(const pc::Frame&) override {
    waiting_ = real_ < kSlot_us;
    if (waiting_) {
      ++declined;
      return false;
    }
    shown_at.push_back(real_);
    return true;
  }
  void GraphicsMode(bool) override {}
  void CodePageChanged(pc::CodePage) override {}
  bool Console(const pc::ConsoleOp&, const pc::TextScreen&) override { return true; }
  void UnshownReport(const std::string&) override {}
  void Speaker(pc::ProgramTime, double) override {}
  pc::PrinterReply PrinterWrite(const std::string&) override { return {}; }
  pc::PrinterReply PrinterIdle() override { return {}; }

 private:
  pc::ProgramTime real_ = 0;
  bool waiting_ = false;
};

TEST(PageInPause, ADeclinedPageIsShownAtTheHostsSlotAndThePauseLastsToTheMicrosecond) {
  PacedHost host;
  pc::Machine machine(host);
  machine.SetGraphicsOn(true);
  machine.MarkFrameDirty();
  machine.Pause(500'000);
  EXPECT_EQ(host.declined, 1);
  EXPECT_EQ(host.shown_at, (std::vector<pc::ProgramTime>{PacedHost::kSlot_us}));
  EXPECT_EQ(host.waits_ended, (std::vector<pc::ProgramTime>{PacedHost::kSlot_us, 500'000}));
  EXPECT_EQ(machine.now(), 500'000);
  // Shown: the next pause does not offer it again.
  machine.Pause(1'000);
  EXPECT_EQ(host.shown_at.size(), 1U);
  EXPECT_EQ(machine.now(), 501'000);
}

}  // namespace
