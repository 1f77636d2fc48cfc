// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the AF PSN pole placement. The balancing search runs on the user-interface thread
// on every RUN and every activation of the design window, so one design must stay well below
// anything a user could notice (the aim is under 0.5 ms for the default design).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "afpsn/design.h"

namespace {

using morvanex::afpsn::Design;
using morvanex::afpsn::DesignResult;

void design_once(benchmark::State& state, double seido, double stage, std::int16_t f_cent) {
    for (auto _ : state) {
        Design d;
        d.seido = seido;
        d.stage = stage;
        d.f_cent = f_cent;
        if (d.run() != DesignResult::Ok) state.SkipWithError("design failed");
        benchmark::DoNotOptimize(d.C_low);
    }
}

void BM_DefaultDesign(benchmark::State& state) {
    design_once(state, 70, 7, 350);
}
BENCHMARK(BM_DefaultDesign)->Unit(benchmark::kMicrosecond);

void BM_Design80dB10Stages(benchmark::State& state) {
    design_once(state, 80, 10, 350);
}
BENCHMARK(BM_Design80dB10Stages)->Unit(benchmark::kMicrosecond);

// Every setting the design window accepts: the cost of the full sweep in the unit tests.
void BM_FullSweep(benchmark::State& state) {
    for (auto _ : state) {
        for (double seido : {60, 70, 80}) {
            for (int stage = morvanex::afpsn::kMinStages; stage <= morvanex::afpsn::kMaxStages;
                 ++stage) {
                for (int f_cent = 100; f_cent <= 1000; ++f_cent) {
                    Design d;
                    d.seido = seido;
                    d.stage = stage;
                    d.f_cent = static_cast<std::int16_t>(f_cent);
                    if (d.run() != DesignResult::Ok) state.SkipWithError("design failed");
                    benchmark::DoNotOptimize(d.C_low);
                }
            }
        }
    }
}
BENCHMARK(BM_FullSweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
