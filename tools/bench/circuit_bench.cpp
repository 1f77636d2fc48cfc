// Timing of the circuit engine: a response window's sweep of an LC bandpass (S21, S11 and group
// delay at 400 frequencies; budget 2 ms for nine poles), built here as a plain netlist from its
// lowpass prototype: 3600 kHz centre, 800 kHz bandwidth, 500 ohm terminations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/circuit/two_port.h"

namespace {

using namespace morvanex::circuit;

// Shunt parallel-LC and series-LC resonators alternating, the first one shunt.
FilterCircuit lc_bandpass(const std::vector<double>& g) {
    constexpr double kCentreHz = 3600e3;
    constexpr double kBandwidthHz = 800e3;
    constexpr double kOhms = 500;
    const double w0 = 2 * std::numbers::pi * kCentreHz;
    const double bw = 2 * std::numbers::pi * kBandwidthHz;
    FilterCircuit t;
    Netlist& n = t.netlist;
    Node node = n.add_node("in");
    t.in = node;
    for (std::size_t k = 0; k < g.size(); ++k) {
        if (k % 2 == 0) {
            n.add(Capacitor{node, kGround, g[k] / (kOhms * bw)});
            n.add(Inductor{node, kGround, kOhms * bw / (w0 * w0 * g[k])});
        } else {
            const Node middle = n.add_node("m" + std::to_string(k));
            const Node next = n.add_node("n" + std::to_string(k));
            n.add(Inductor{node, middle, g[k] * kOhms / bw});
            n.add(Capacitor{middle, next, bw / (w0 * w0 * g[k] * kOhms)});
            node = next;
        }
    }
    t.out = node;
    t.terminations = {kOhms, kOhms};
    return t;
}

std::vector<double> butterworth(int poles) {
    std::vector<double> g;
    for (int k = 1; k <= poles; ++k) {
        g.push_back(2 * std::sin((2 * k - 1) * std::numbers::pi / (2 * poles)));
    }
    return g;
}

std::vector<double> sweep_frequencies() {
    std::vector<double> f;
    for (int i = 0; i < 400; ++i) f.push_back(2e6 + 4e6 * i / 399);
    return f;
}

void BM_Bandpass9PoleSweep400(benchmark::State& state) {
    const FilterCircuit t = lc_bandpass(butterworth(9));
    const std::vector<double> f = sweep_frequencies();
    for (auto _ : state) benchmark::DoNotOptimize(two_port_sweep(t, f));
}
BENCHMARK(BM_Bandpass9PoleSweep400)->Unit(benchmark::kMillisecond);

void BM_Bandpass5PoleChebyshevSweep400(benchmark::State& state) {
    const FilterCircuit t = lc_bandpass({1.1468, 1.3712, 1.9750, 1.3712, 1.1468});
    const std::vector<double> f = sweep_frequencies();
    for (auto _ : state) benchmark::DoNotOptimize(two_port_sweep(t, f));
}
BENCHMARK(BM_Bandpass5PoleChebyshevSweep400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
