#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "pc/bitmap_font.h"
#include "pc/frame.h"
#include "pc/painter.h"

namespace {

// What the drawing benchmarks are held against: writing the whole page at the
// speed of memory.
void BM_PageMemset(benchmark::State& state) {
  std::vector<std::uint8_t> page(pc::Frame::kWidth * pc::Frame::kHeight);
  int colour = 0;
  for (auto _ : state) {
    std::memset(page.data(), ++colour & 15, page.size());
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * pc::Frame::kWidth * pc::Frame::kHeight);
}
BENCHMARK(BM_PageMemset);

void BM_FullScreenBar(benchmark::State& state) {
  pc::Frame frame;
  pc::Painter painter(frame);
  const pc::FillPattern solid = pc::FillPattern::Solid(7);
  for (auto _ : state) {
    painter.FillRect(0, 0, 639, 479, solid);
    benchmark::DoNotOptimize(frame.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * pc::Frame::kWidth * pc::Frame::kHeight);
}
BENCHMARK(BM_FullScreenBar);

// The panel's top bevel: a trapezoid 541 pixels long, 5 rows deep.
void BM_BevelFloodFill(benchmark::State& state) {
  pc::Frame frame;
  pc::Painter painter(frame);
  for (auto _ : state) {
    state.PauseTiming();
    painter.FillRect(49, 49, 589, 429, pc::FillPattern::Solid(7));
    painter.DrawLine(49, 49, 589, 49, 15);
    painter.DrawLine(589, 49, 585, 53, 15);
    painter.DrawLine(585, 53, 53, 53, 15);
    painter.DrawLine(53, 53, 49, 49, 15);
    state.ResumeTiming();
    painter.FloodFill(51, 50, 15, pc::FillPattern::Solid(15));
    benchmark::DoNotOptimize(frame.pixels().data());
  }
}
BENCHMARK(BM_BevelFloodFill);

// A full row of the left text column.
void BM_BitmapTextRow61(benchmark::State& state) {
  pc::Frame frame;
  pc::Painter painter(frame);
  const std::string row = "If your graphics mode was incorrectly set, the  problem  will";
  for (auto _ : state) {
    pc::DrawBitmapText(painter, 77, 129, row, 15, 1, pc::CodePage::k437);
    benchmark::DoNotOptimize(frame.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(row.size()));
}
BENCHMARK(BM_BitmapTextRow61);

}  // namespace
