// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the parts one can build for an AF PSN: the capacitors-first search for the optimum
// network of 10 sections per line over 300-3000 Hz (budget 200 ms), for each resistor make, and
// 10,000 trials of matched parts over 200 frequencies (budget 1 s on two cores, as for
// independent parts).
#include <benchmark/benchmark.h>

#include "afpsn/design.h"
#include "afpsn/optimum/optimum.h"
#include "afpsn/parts/capacitors_first.h"
#include "afpsn/parts/matched_tolerance.h"

namespace {

using namespace morvanex::afpsn;

void BM_CapacitorsFirst10(benchmark::State& state) {
    OptimumSettings o;
    o.sections = 10;
    const LinePoles poles = poles_of(design_optimum(o).network);
    PartsSettings s;
    s.capacitors = CapacitorSource::E12;
    s.resistors = static_cast<ResistorMake>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(capacitors_first(poles, s, o.band).list->worst.suppression_db);
    }
}
BENCHMARK(BM_CapacitorsFirst10)
    ->Arg(static_cast<int>(ResistorMake::E96))
    ->Arg(static_cast<int>(ResistorMake::E96Pair))
    ->Arg(static_cast<int>(ResistorMake::E24Pair))
    ->Unit(benchmark::kMillisecond);

void BM_MatchedTolerance10000(benchmark::State& state) {
    Design d;
    d.seido = 80;
    d.stage = 10;
    d.f_cent = 350;
    d.run();
    const Network net = network_from_design(d);
    const std::vector<double> fs = log_frequencies(10, 100000, 200);
    MatchSettings m;
    m.scope = static_cast<MatchScope>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(run_matched_tolerance(net, ToleranceSettings{}, m, fs).yield);
    }
}
BENCHMARK(BM_MatchedTolerance10000)
    ->Arg(static_cast<int>(MatchScope::Network))
    ->Arg(static_cast<int>(MatchScope::Section))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
