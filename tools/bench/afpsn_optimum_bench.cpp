// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the optimum AF PSN: one design of 3 sections per line over 300-3000 Hz with its
// true worst suppression (budget 1 ms), and the search for the fewest sections (budget 10 ms),
// both for a target met at 3 per line and for one that 20 per line over the widest band miss.
#include <benchmark/benchmark.h>

#include "afpsn/optimum/optimum.h"

namespace {

using namespace morvanex::afpsn;

void BM_OptimumDesign(benchmark::State& state) {
    OptimumSettings s;
    s.sections = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(design_optimum(s).worst.suppression_db);
}
BENCHMARK(BM_OptimumDesign)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_FewestSections(benchmark::State& state) {
    OptimumSettings s;
    s.target_db = 60;
    for (auto _ : state) benchmark::DoNotOptimize(fewest_sections(s).sections);
}
BENCHMARK(BM_FewestSections)->Unit(benchmark::kMillisecond);

void BM_FewestSectionsNotReached(benchmark::State& state) {
    OptimumSettings s;
    s.band = {1, 100000};
    s.target_db = 150;
    for (auto _ : state) benchmark::DoNotOptimize(fewest_sections(s).sections);
}
BENCHMARK(BM_FewestSectionsNotReached)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
