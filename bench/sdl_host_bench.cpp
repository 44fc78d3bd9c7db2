// The desktop host's clock against the real one: how long the program's
// timed sounds and pauses last, and what presenting a page costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "host/sdl/sdl_host.h"
#include "pc/frame.h"

namespace {

using pastorion::sdl::SdlHost;

// The program time the host has reached, as a poll reports it. An idle poll
// may wait for events a while: that is not part of what is measured.
pc::ProgramTime Now(SdlHost& host, benchmark::State& state) {
  state.PauseTiming();
  std::vector<pc::PointerEvent> events;
  const pc::ProgramTime now = host.Poll(0, events).now;
  state.ResumeTiming();
  return now;
}

// The click chirp: 100 x (1 ms at 1000 Hz, 1 ms off, 1 ms at 2000 Hz), each
// step a Delay(1): 300 ms of program time.
void BM_ChirpOfThreeHundredOneMillisecondPauses(benchmark::State& state) {
  SdlHost host;
  host.Setup();
  for (auto _ : state) {
    pc::ProgramTime t = Now(host, state);
    for (int round = 0; round < 100; ++round) {
      host.Speaker(t, 1000);
      host.WaitUntil(t += 1000);
      host.Speaker(t, 0);
      host.WaitUntil(t += 1000);
      host.Speaker(t, 2000);
      host.WaitUntil(t += 1000);
    }
    host.Speaker(t, 0);
  }
}
BENCHMARK(BM_ChirpOfThreeHundredOneMillisecondPauses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_PauseOfSevenHundredMilliseconds(benchmark::State& state) {
  SdlHost host;
  host.Setup();
  for (auto _ : state) host.WaitUntil(Now(host, state) + 700'000);
}
BENCHMARK(BM_PauseOfSevenHundredMilliseconds)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// What changes from one present to the next.
enum class Change { kPointer, kButton, kWholePage };

// Painting a changed page into the window and presenting it; needs a display.
// The window's scale is the largest that fits the desktop: run it on
// displays of several sizes (bench/present_by_scale.sh).
void BM_PresentAChangedPage(benchmark::State& state) {
  const auto change = static_cast<Change>(state.range(0));
  SdlHost host;
  if (host.Setup().adapter == pc::Adapter::kNone) {
    state.SkipWithError("no display");
    return;
  }
  host.GraphicsMode(true);
  pc::Frame frame;
  frame.pointer_visible = true;
  std::uint8_t colour = 0;
  for (auto _ : state) {
    // The host presents at most once a display frame (some report 50 Hz):
    // the page changes more than a frame later.
    const pc::ProgramTime next_frame = Now(host, state) + 25'000;
    state.PauseTiming();
    host.WaitUntil(next_frame);
    colour = static_cast<std::uint8_t>((colour + 1) % 16);
    switch (change) {
      case Change::kPointer:
        frame.pointer_x = (frame.pointer_x + 1) % pc::Frame::kWidth;
        break;
      case Change::kButton:  // a push button's face, 90 x 30
        for (int y = 385; y < 415; ++y) {
          for (int x = 520; x < 610; ++x) frame.SetPixel(x, y, colour);
        }
        frame.CountChange();
        break;
      case Change::kWholePage:
        for (int y = 0; y < pc::Frame::kHeight; ++y) {
          for (int x = 0; x < pc::Frame::kWidth; ++x) frame.SetPixel(x, y, colour);
        }
        frame.CountChange();
        break;
    }
    state.ResumeTiming();
    if (!host.Present(frame)) state.SkipWithError("the page was not presented");
  }
  host.GraphicsMode(false);
}
BENCHMARK(BM_PresentAChangedPage)
    ->ArgName("change")  // 0 the pointer, 1 a button, 2 the whole page
    ->Arg(static_cast<int>(Change::kPointer))
    ->Arg(static_cast<int>(Change::kButton))
    ->Arg(static_cast<int>(Change::kWholePage))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(60);

}  // namespace
