// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of an LC filter RUN in the core: the settings check and the whole sheet of the
// largest design, a 9-pole bandpass with its ends tapped. RUN and the window's activation
// draw on the user-interface thread; with the repaint that follows, a RUN should stay well
// under 20 ms, so the core's share must be a small part of that.
#include <benchmark/benchmark.h>

#include "common/sheet.h"
#include "lcfilter/settings.h"
#include "lcfilter/sheets.h"

namespace {

using namespace morvanex;
using namespace morvanex::lcfilter;

Settings largest_design() {
    Settings s;
    s.method = Method::Bessel;
    s.poles = 9;
    s.f_center = 7050;
    s.f_band = 100;
    s.z_circuit = 200;
    s.z_change = 20;
    return s;
}

void BM_CheckAndDrawNinePoleTappedBandpass(benchmark::State& state) {
    static const FixedTextMetrics metrics;
    Sheet sheet(kSheetWidth, kSheetHeight, &metrics);
    const Settings s = largest_design();
    for (auto _ : state) {
        if (check(s) != Refusal::None || !draw_design(sheet, s)) {
            state.SkipWithError("design refused");
        }
        benchmark::DoNotOptimize(sheet.items().data());
    }
    state.counters["items"] = static_cast<double>(sheet.items().size());
}
BENCHMARK(BM_CheckAndDrawNinePoleTappedBandpass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
