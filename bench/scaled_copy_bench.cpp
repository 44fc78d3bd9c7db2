// A whole page on its way to a window's framebuffer: painted through the
// palette, then widened at each whole scale; each held against a memset of
// as many bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/common/frame_painter.h"
#include "host/common/scaled_copy.h"
#include "pc/frame.h"

namespace {

using pastorion::host::CopyScaled;
using pastorion::host::Framebuffer;
using pastorion::host::ScaledPlacement;
using pc::Frame;

// The window the page fills at state.range(0).
struct Window {
  explicit Window(int scale)
      : width(Frame::kWidth * scale),
        height(Frame::kHeight * scale),
        pixels(static_cast<std::size_t>(width) * height) {}
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

void BM_WindowMemset(benchmark::State& state) {
  Window window(static_cast<int>(state.range(0)));
  int colour = 0;
  for (auto _ : state) {
    std::memset(window.pixels.data(), ++colour & 15, window.pixels.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(window.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * window.pixels.size() * sizeof(std::uint32_t));
}
BENCHMARK(BM_WindowMemset)->ArgName("scale")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

void BM_WholePageScaledCopy(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  Window window(scale);
  std::vector<std::uint32_t> page(Frame::kWidth * Frame::kHeight);
  const Framebuffer target{reinterpret_cast<std::uint8_t*>(window.pixels.data()),
                           window.width * static_cast<int>(sizeof(std::uint32_t)), window.width,
                           window.height};
  const ScaledPlacement placement{0, 0, scale, 0x00FFFFFFu};
  std::uint32_t colour = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::fill(page.begin(), page.end(), 0xFF000000u | ++colour);
    state.ResumeTiming();
    CopyScaled(page.data(), Frame::kWidth, Frame::kWidth, 0, Frame::kHeight, target, placement);
    benchmark::DoNotOptimize(window.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * window.pixels.size() * sizeof(std::uint32_t));
}
BENCHMARK(BM_WholePageScaledCopy)
    ->ArgName("scale")
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMicrosecond);

// The page through the palette into 32-bit pixels, before any scaling.
void BM_WholePagePainted(benchmark::State& state) {
  pc::Frame frame;
  for (int y = 0; y < Frame::kHeight; ++y) {
    for (int x = 0; x < Frame::kWidth; ++x) {
      frame.SetPixel(x, y, static_cast<std::uint8_t>((x ^ y) & 15));
    }
  }
  std::vector<std::uint32_t> argb(Frame::kWidth * Frame::kHeight);
  for (auto _ : state) {
    pastorion::host::PaintFrame(frame, argb.data(), Frame::kWidth);
    benchmark::DoNotOptimize(argb.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * argb.size() * sizeof(std::uint32_t));
}
BENCHMARK(BM_WholePagePainted)->Unit(benchmark::kMicrosecond);

}  // namespace
