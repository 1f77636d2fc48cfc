// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of what the optimum window computes for one Design (budget 20 ms from Enter to the
// window redrawn): the design, the fewest-sections search, the classic network beside it, the
// curves over the shown band and the plot built from them. The heaviest case is 20 sections
// per line over the widest band with a target no count reaches, so the search runs to 20.
#include <benchmark/benchmark.h>

#include "afpsn/optimum/optimum_plots.h"

namespace {

using namespace morvanex::afpsn;

void window_design(const OptimumSettings& s, benchmark::State& state) {
    for (auto _ : state) {
        const OptimumDesign design = design_optimum(s);
        const SectionSearch search = fewest_sections(s);
        const OptimumView view =
            optimum_view(design, classic_network(s.section_count(), {}), s.band.low, s.band.high);
        const morvanex::Plot plot = optimum_suppression_plot(view);
        benchmark::DoNotOptimize(search.sections);
        benchmark::DoNotOptimize(plot.series.size());
    }
}

void BM_OptimumWindowWidestDeepest(benchmark::State& state) {
    OptimumSettings s;
    s.band = {1, 100000};
    s.sections = 20;
    s.target_db = 150;
    window_design(s, state);
}
BENCHMARK(BM_OptimumWindowWidestDeepest)->Unit(benchmark::kMillisecond);

void BM_OptimumWindowWithClassic(benchmark::State& state) {
    OptimumSettings s;
    s.sections = 10;
    window_design(s, state);
}
BENCHMARK(BM_OptimumWindowWithClassic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
