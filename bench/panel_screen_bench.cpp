// One whole panel screen drawn through the program's toolkit: the panel with
// its four bevels and banner, seven buttons and twelve shadowed text rows,
// then handed to the host with its description.
#include <benchmark/benchmark.h>

#include <string_view>

#include "host/script/script_host.h"
#include "interview/start_up.h"
#include "pc/crt.h"
#include "pc/machine.h"
#include "run_state/run_state.h"
#include "ui/panel.h"
#include "ui/push_button.h"

namespace {

void BM_PanelScreen(benchmark::State& state) {
  script::ScriptHost host;
  pc::Machine machine(host);
  pc::MachineScope scope(machine);
  pastorion::RunState run;
  const pastorion::RunStateScope run_scope(run);
  pastorion::StartUpToGraphics();
  pastorion::SetPanelPalette();
  constexpr std::string_view kRow = "If your graphics mode was incorrectly set, the  problem  will";
  constexpr std::string_view kCaptions[] = {"Loneliness", "Overwork",  "Finances", "Family time",
                                            "Criticism",  "Isolation", "Quit"};
  for (auto _ : state) {
    pastorion::DrawPanel();
    for (int i = 0; i < 7; ++i) {
      const bool quit = i == 6;
      pastorion::MainButtons.DrawButton(kCaptions[i], quit ? 530 : 95,
                                        static_cast<std::int16_t>(quit ? 397 : 157 + 40 * i));
    }
    for (std::uint16_t row = 0; row < 12; ++row) pastorion::WriteLeftLine(row, kRow);
    // The screen's first wait hands it to the host, and with it the text it
    // now shows, read once.
    pc::Delay(0);
    benchmark::DoNotOptimize(machine.frame().pixels().data());
  }
}
BENCHMARK(BM_PanelScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
