// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the crystal filter's core: one ladder designed (8 crystals with Cp, Chebyshev
// 0.5 dB, 2.4 kHz at 4.9 MHz), the widest bandwidth its crystals allow, the window's whole
// Design (ladder, limit, engine figures), and 8 crystals placed from a batch of 50.
#include <benchmark/benchmark.h>

#include <random>

#include "xtal/placing.h"
#include "xtal/xtal_state.h"

namespace {

using namespace morvanex::xtal;

LadderRequest request() {
    LadderRequest r;
    r.prototype = *prototype(Family::Chebyshev, 8, 0.5);
    r.bandwidth_hz = 2400;
    r.bandwidth_is = BandwidthIs::ThreeDb;
    r.crystals.assign(8, Crystal{4.9152e6, 0.095, 4e-12, 0});
    return r;
}

void BM_DesignEightCrystalLadder(benchmark::State& state) {
    const LadderRequest r = request();
    for (auto _ : state) benchmark::DoNotOptimize(design_ladder(r));
}
BENCHMARK(BM_DesignEightCrystalLadder)->Unit(benchmark::kMillisecond);

void BM_MaxBandwidth(benchmark::State& state) {
    const LadderRequest r = request();
    for (auto _ : state) benchmark::DoNotOptimize(max_bandwidth_hz(r));
}
BENCHMARK(BM_MaxBandwidth)->Unit(benchmark::kMillisecond);

void BM_WindowDesign(benchmark::State& state) {
    XtalState s;
    const Settings settings = s.settings();
    for (auto _ : state) benchmark::DoNotOptimize(s.design(settings));
}
BENCHMARK(BM_WindowDesign)->Unit(benchmark::kMillisecond);

void BM_PlaceEightOfFifty(benchmark::State& state) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Crystal> batch;
    for (int i = 0; i < 50; ++i)
        batch.push_back({4.9152e6 + 1000 * u(rng), 0.095 * (0.98 + 0.04 * u(rng)),
                         (3.9 + 0.2 * u(rng)) * 1e-12, 15});
    LadderRequest r = request();
    for (auto _ : state) benchmark::DoNotOptimize(place_batch(batch, r));
}
BENCHMARK(BM_PlaceEightOfFifty)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
