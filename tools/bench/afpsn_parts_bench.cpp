// Timing of the parts one can build for an AF PSN: the capacitors-first search for the optimum
// network of 10 sections per line over 300-3000 Hz (budget 200 ms), for each resistor make.
#include <benchmark/benchmark.h>

#include "afpsn/optimum/optimum.h"
#include "afpsn/parts/capacitors_first.h"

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

}  // namespace

BENCHMARK_MAIN();
