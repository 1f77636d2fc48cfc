// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the LC ladder synthesis in the core: a 15th-order ladder of each family between
// unequal terminations (budget 1 ms; the designer window synthesizes on every change of a
// setting), an 11th-order elliptic one, and the fewest-parts search for the 7.3 MHz harmonic
// lowpass mask over every family and order (budget 20 ms).
#include <benchmark/benchmark.h>

#include "lcfilter/designer/designer_state.h"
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

// What the LC designer window does on Design: a 15th-order ladder (Chebyshev,
// 50 to 200 ohms, bandpass) read from the boxes, synthesized, made real, its parts listed
// and its S21 and S11 computed by the engine at the plot's 401 points.
void BM_DesignerDesignsFromTheBoxes(benchmark::State& state) {
    namespace designer = morvanex::lcfilter::designer;
    designer::LcDesignerState designer_state;
    designer::Entered e = designer::entered_of(designer_state.settings());
    e.choices.response = ResponseType::Bandpass;
    e.text(designer::Box::Order) = "15";
    e.text(designer::Box::Cutoff) = "7.1M";
    e.text(designer::Box::Bandwidth) = "300k";
    e.text(designer::Box::LoadR) = "200";
    for (auto _ : state) {
        if (!designer_state.design(e).done()) state.SkipWithError("refused");
        benchmark::DoNotOptimize(designer_state.plot().series.data());
    }
}
BENCHMARK(BM_DesignerDesignsFromTheBoxes)->Unit(benchmark::kMillisecond);

// Coupled resonators from the boxes (budget 2 ms): five Chebyshev resonators at 14 MHz on a
// lossy coil and lossy capacitors, designed, their figures measured by the engine, and S21 and
// S11 with the lossless design's S21 at the plot's 401 points.
void BM_DesignerDesignsCoupledResonators(benchmark::State& state) {
    namespace designer = morvanex::lcfilter::designer;
    designer::LcDesignerState designer_state;
    designer::Entered e = designer_state.shown();
    e.choices.response = ResponseType::Bandpass;
    e.choices.topology = designer::Topology::CoupledResonators;
    e.choices.end_match = designer::EndMatch::TappedPair;
    e.text(designer::Box::Order) = "5";
    e.text(designer::Box::Cutoff) = "14.1M";
    e.text(designer::Box::Bandwidth) = "400k";
    e.text(designer::Box::Inductance) = "1u";
    e.text(designer::Box::CoilQ) = "200";
    e.text(designer::Box::CapacitorQ) = "1000";
    for (auto _ : state) {
        if (!designer_state.design(e).done()) state.SkipWithError("refused");
        benchmark::DoNotOptimize(designer_state.plot().series.data());
    }
}
BENCHMARK(BM_DesignerDesignsCoupledResonators)->Unit(benchmark::kMillisecond);

// The designer's Find fewest parts for the harmonic lowpass mask, boxes read included.
void BM_DesignerFindsFewest(benchmark::State& state) {
    namespace designer = morvanex::lcfilter::designer;
    designer::LcDesignerState designer_state;
    const designer::Entered e = designer::entered_of(designer_state.settings());
    for (auto _ : state) {
        if (!designer_state.find_fewest(e).done()) state.SkipWithError("refused");
        benchmark::DoNotOptimize(designer_state.search().fits.data());
    }
}
BENCHMARK(BM_DesignerFindsFewest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
