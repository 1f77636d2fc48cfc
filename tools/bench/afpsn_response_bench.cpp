// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the AF PSN response: one 200-point sweep of the largest design (what the response
// graph redraws; budget 5 ms), its true worst in-band suppression, and a tolerance analysis of
// 10,000 trials over 200 frequencies (budget 1 s on two cores).
#include <benchmark/benchmark.h>

#include "afpsn/design.h"
#include "afpsn/network/response.h"
#include "afpsn/network/tolerance.h"

namespace {

using namespace morvanex::afpsn;

Network largest() {
    Design d;
    d.seido = 80;
    d.stage = 10;
    d.f_cent = 350;
    d.run();
    return network_from_design(d);
}

void BM_ResponseSweep200(benchmark::State& state) {
    const Network net = largest();
    const std::vector<double> fs = log_frequencies(10, 100000, 200);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sweep(net, fs));
        benchmark::DoNotOptimize(worst_suppression(net, 300, 3000));
    }
}
BENCHMARK(BM_ResponseSweep200)->Unit(benchmark::kMillisecond);

void BM_CircuitSolve(benchmark::State& state) {
    const Network net = largest();
    for (auto _ : state) benchmark::DoNotOptimize(circuit_response(net, 1000));
}
BENCHMARK(BM_CircuitSolve)->Unit(benchmark::kMillisecond);

void BM_Tolerance10000(benchmark::State& state) {
    const Network net = largest();
    const std::vector<double> fs = log_frequencies(10, 100000, 200);
    ToleranceSettings s;
    for (auto _ : state) benchmark::DoNotOptimize(run_tolerance(net, s, fs).yield);
}
BENCHMARK(BM_Tolerance10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
