// The graphics library's tests run on a machine over a host of their own;
// GraphicsTest starts the page the program draws on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pc/frame.h"
#include "pc/graphics.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace graphics_fixture {

using pc::Frame;

// Just enough of a host for the graphics library: a setup, files to read,
// and a record of the graphics mode switches.
class GraphicsTestHost : public pc::Host {
 public:
  pc::MachineSetup setup;
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::vector<std::string> files_asked;
  bool graphics_mode = false;

  pc::MachineSetup Setup() override { return setup; }
  pc::CivilTime Now() override { return {}; }
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                    std::size_t max_bytes) override {
    files_asked.push_back(name);
    const auto file = files.find(name);
    if (file == files.end()) return std::nullopt;
    std::vector<std::uint8_t> bytes = file->second;
    if (bytes.size() > max_bytes) bytes.resize(max_bytes + 1);
    return bytes;
  }
  bool WaitUntil(pc::ProgramTime) override { return true; }
  pc::PollResult Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>&) override {
    return {.now = now, .began = now};
  }
  void WarpPointer(int, int) override {}
  bool Present(const Frame&) override { return true; }
  void GraphicsMode(bool on) override { graphics_mode = on; }
  void CodePageChanged(pc::CodePage) override {}
  bool Console(const pc::ConsoleOp&, const pc::TextScreen&) override { return true; }
  void UnshownReport(const std::string&) override {}
  void Speaker(pc::ProgramTime, double) override {}
  pc::PrinterReply PrinterWrite(const std::string&) override { return {}; }
  pc::PrinterReply PrinterIdle() override { return {}; }
};

// A machine of the given adapter, made current, with nothing linked yet.
class BootedMachine : public ::testing::Test {
 protected:
  void Boot(pc::Adapter adapter = pc::Adapter::kVgaColour) {
    scope_.reset();
    host_.setup.adapter = adapter;
    machine_.emplace(host_);
    scope_.emplace(*machine_);
  }
  Frame& frame() { return machine_->frame(); }

  GraphicsTestHost host_;
  std::optional<pc::Machine> machine_;
  std::optional<pc::MachineScope> scope_;
};

// A 640 x 480 16-colour page as the program starts it.
class GraphicsTest : public BootedMachine {
 protected:
  void SetUp() override {
    Boot();
    ASSERT_EQ(pc::RegisterBGIfont(pc::LinkedFont::kSansSerif), pc::kSansSerifFont);
    ASSERT_EQ(pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga), pc::kVgaDriver);
    std::int16_t driver = pc::kVgaDriver, mode = 2;
    pc::InitGraph(driver, mode, "");
    ASSERT_EQ(pc::GraphResult(), pc::grOk);
  }

  // Every pixel of the page against the colour `expected` gives for it.
  template <typename Expected>
  void ExpectPage(Expected expected_colour) {
    int wrong = 0;
    for (int y = 0; y < Frame::kHeight; ++y) {
      for (int x = 0; x < Frame::kWidth; ++x) {
        const int expected = expected_colour(x, y);
        if (frame().Pixel(x, y) != expected && ++wrong <= 5) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int{frame().Pixel(x, y)}
                        << ", expected " << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  // The page: `colour` where `inside` holds, `outside` elsewhere.
  template <typename Inside>
  void ExpectPage(Inside inside, std::uint8_t colour, std::uint8_t outside) {
    ExpectPage([&](int x, int y) { return inside(x, y) ? colour : outside; });
  }

  struct Box {
    int left = Frame::kWidth, top = Frame::kHeight, right = -1, bottom = -1;
  };
  Box PixelsOf(std::uint8_t colour, int from_x = 0, int to_x = Frame::kWidth - 1) {
    Box box;
    for (int y = 0; y < Frame::kHeight; ++y) {
      for (int x = from_x; x <= to_x; ++x) {
        if (frame().Pixel(x, y) != colour) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
    return box;
  }
};

}  // namespace graphics_fixture
