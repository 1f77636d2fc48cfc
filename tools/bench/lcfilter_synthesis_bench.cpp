// Timing of the LC ladder synthesis in the core: a 15th-order ladder of each family between
// unequal terminations (budget 1 ms; the designer window synthesizes on every change of a
// setting), an 11th-order elliptic one, and the fewest-parts search for the 7.3 MHz harmonic
// lowpass mask over every family and order (budget 20 ms).
#include <benchmark/benchmark.h>

#include "lcfilter/synthesis/mask_search.h"
#include "lcfilter/synthesis/synthesis.h"

namespace {

using namespace morvanex::lcfilter::synthesis;

void BM_SynthesizeHighestOrder(benchmark::State& state) {
    PrototypeRequest p;
    p.family = kFamilies[static_cast<std::size_t>(state.range(0))];
    p.order = max_order(p.family);
    p.ripple_db = 0.1;
    p.stop_attenuation_db = 80;
    p.load_ratio = 4;  // 50 to 200 ohms
    p.first_element = FirstElement::SeriesInductor;
    state.SetLabel(std::string(family_name(p.family)) + " " + std::to_string(p.order));
    for (auto _ : state) {
        const Synthesis s = synthesize(p);
        if (s.refusal != Refusal::None) state.SkipWithError("refused");
        benchmark::DoNotOptimize(s.ladder.load);
    }
}
BENCHMARK(BM_SynthesizeHighestOrder)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_FewestPartsForHarmonicLowpass(benchmark::State& state) {
    const Mask mask;  // 7.3 MHz, 0.1 dB; 14.6 MHz, 50 dB; 50 ohms
    for (auto _ : state) {
        const MaskSearch search = search_mask(mask);
        if (!search.fewest_parts()) state.SkipWithError("no family meets the mask");
        benchmark::DoNotOptimize(search.fits.data());
    }
}
BENCHMARK(BM_FewestPartsForHarmonicLowpass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
