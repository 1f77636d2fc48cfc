// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the filter response window: from a design handed over to its plots drawn (budget
// 50 ms once the plot module is loaded), and a yield run of 1,000 trials of the 9-pole LC
// bandpass over the window's 401 frequencies on two threads (budget 0.5 s), and one of the RF
// PSN's phase splitter.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "filterresponse/filter_response_form.h"
#include "filterresponse/response_sweep.h"
#include "filterresponse/splitter_yield.h"
#include "filterresponse/yield_run.h"
#include "lcfilter/response_handover.h"
#include "rfpsn/response_handover.h"

namespace {

using namespace morvanex;

filterresponse::DesignedFilter nine_pole_bandpass() {
    lcfilter::Settings s;
    s.poles = 9;
    return lcfilter::designed_filter(s);
}

void BM_OpenToPlotsDrawn(benchmark::State& state) {
    auto& windows = WindowServices::get();
    windows.register_window(window_names::filter_response, [] { return new FilterResponseForm(); });
    // The plot module loaded and the window built once, as after the first opening.
    auto* form = windows.show_as<filterresponse::FilterHandover>(window_names::filter_response);
    form->show_filter(nine_pole_bandpass());
    QApplication::processEvents();
    lcfilter::Settings other;
    other.poles = 7;
    const filterresponse::DesignedFilter designs[] = {nine_pole_bandpass(),
                                                      lcfilter::designed_filter(other)};
    int k = 0;
    for (auto _ : state) {
        form->show_filter(designs[k++ % 2]);
        QApplication::processEvents();
    }
    windows.reset();
}
BENCHMARK(BM_OpenToPlotsDrawn)->Unit(benchmark::kMillisecond);

void BM_Yield1000NinePoleBandpass(benchmark::State& state) {
    const filterresponse::DesignedFilter d = nine_pole_bandpass();
    const circuit::FilterCircuit& c = d.circuits[0].circuit;
    const filterresponse::YieldMask mask = filterresponse::default_mask(d, d.circuits[0]);
    const std::vector<double> f = filterresponse::sweep_frequencies(d);
    filterresponse::YieldSettings s;
    s.trials = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(filterresponse::run_yield(c, s, mask, f, {}, nullptr, 2).yield);
    }
}
BENCHMARK(BM_Yield1000NinePoleBandpass)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 trials of the RF PSN's coil network at its start values (3550 kHz, 500 Ω), both
// outputs over the window's 401 frequencies, on two threads, with its default limits.
void BM_Yield1000RfPsnSplitter(benchmark::State& state) {
    rfpsn::HfNetwork net;
    net.l_hf = rfpsn::hf_inductance(net);
    const filterresponse::DesignedFilter d = rfpsn::designed_filter(net);
    const auto pair = filterresponse::splitter_pair(d, d.circuits);
    const std::vector<double> f = filterresponse::sweep_frequencies(d);
    const auto worst = filterresponse::splitter_worst(*pair, f);
    const filterresponse::SplitterMask mask = filterresponse::default_splitter_mask(*worst);
    filterresponse::YieldSettings s;
    s.trials = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            filterresponse::run_splitter_yield(*pair, s, mask, f, {}, nullptr, 2).yield);
    }
}
BENCHMARK(BM_Yield1000RfPsnSplitter)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's part of the first: curves, step responses and figures, without drawing.
void BM_StateOfNinePoleBandpass(benchmark::State& state) {
    const filterresponse::DesignedFilter d = nine_pole_bandpass();
    for (auto _ : state) {
        filterresponse::FilterResponseState s;
        s.show_filter(d);
        benchmark::DoNotOptimize(s.figures().size());
    }
}
BENCHMARK(BM_StateOfNinePoleBandpass)->Unit(benchmark::kMillisecond);

}  // namespace
