// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the active filter sheet. RUN and every activation of the window design and draw
// the whole filter on the user-interface thread; with the repaint that follows, the largest
// design (order 8) must stay well under 20 ms.
#include <benchmark/benchmark.h>

#include "activefilter/design.h"
#include "activefilter/schematic.h"

namespace {

using morvanex::Sheet;
using namespace morvanex::activefilter;

void design_and_draw(benchmark::State& state, DesignType type) {
    Settings settings;
    settings.select_method(Method::Chebyshev10);
    settings.pole_count = kMaxOrder;
    // The window's client area in twips.
    Sheet sheet(11790, 8910);
    for (auto _ : state) {
        if (draw_design(sheet, settings, type) != RunCheck::Ready) {
            state.SkipWithError("settings refused");
        }
        benchmark::DoNotOptimize(sheet.items().data());
    }
    state.counters["items"] = static_cast<double>(sheet.items().size());
}

void BM_Order8UnityLowpass(benchmark::State& state) {
    design_and_draw(state, DesignType::LowpassUnity);
}
BENCHMARK(BM_Order8UnityLowpass)->Unit(benchmark::kMicrosecond);

void BM_Order8GainLowpass(benchmark::State& state) {
    design_and_draw(state, DesignType::LowpassGain);
}
BENCHMARK(BM_Order8GainLowpass)->Unit(benchmark::kMicrosecond);

void BM_Order8Highpass(benchmark::State& state) {
    design_and_draw(state, DesignType::HighpassUnity);
}
BENCHMARK(BM_Order8Highpass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
