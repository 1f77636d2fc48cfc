// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the circuit engine: a response window's sweep of an LC bandpass (S21, S11 and group
// delay at 400 frequencies; budget 2 ms for nine poles) of the LC window's bandpass: 3600 kHz
// centre, 800 kHz bandwidth, 500 ohm terminations.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/circuit/two_port.h"
#include "lcfilter/netlist.h"

namespace {

using namespace morvanex::circuit;

// The LC window's own bandpass of a method and pole count (frequencies in kHz, as the window
// takes them), without an impedance change.
FilterCircuit lc_bandpass(morvanex::lcfilter::Method method, int poles) {
    return morvanex::lcfilter::bandpass_circuit(morvanex::lcfilter::prototype(method, poles), 800,
                                                3600, 500, 0);
}

std::vector<double> sweep_frequencies() {
    std::vector<double> f;
    for (int i = 0; i < 400; ++i) f.push_back(2e6 + 4e6 * i / 399);
    return f;
}

void BM_Bandpass9PoleSweep400(benchmark::State& state) {
    const FilterCircuit t = lc_bandpass(morvanex::lcfilter::Method::ButterWorth, 9);
    const std::vector<double> f = sweep_frequencies();
    for (auto _ : state) benchmark::DoNotOptimize(two_port_sweep(t, f));
}
BENCHMARK(BM_Bandpass9PoleSweep400)->Unit(benchmark::kMillisecond);

void BM_Bandpass5PoleChebyshevSweep400(benchmark::State& state) {
    const FilterCircuit t = lc_bandpass(morvanex::lcfilter::Method::Cheby010, 5);
    const std::vector<double> f = sweep_frequencies();
    for (auto _ : state) benchmark::DoNotOptimize(two_port_sweep(t, f));
}
BENCHMARK(BM_Bandpass5PoleChebyshevSweep400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
