// SPDX-License-Identifier: GPL-3.0-or-later
// The frequencies a designed filter is shown over: spaced evenly on a log scale, with the
// design's own frequency (the cutoff or the centre) one of them, so that the plotted curve
// passes through it exactly.
#pragma once

#include <vector>

#include "filterresponse/filter_handover.h"

namespace morvanex::filterresponse {

// Points in a sweep: the design frequency is the middle one.
inline constexpr int kSweepIntervals = 400;

struct SweepSpan {
    double low = 0;
    double high = 0;
};

// A lowpass or highpass a decade either side of its cutoff (the 2nd and 3rd harmonics well
// inside); a bandpass its width either side; a phase splitter a factor 1.5 either side.
SweepSpan sweep_span(const DesignedFilter& design);

// kSweepIntervals + 1 frequencies from span.low to span.high, symmetric on a log scale about
// the design frequency, which is the middle one.
std::vector<double> sweep_frequencies(const DesignedFilter& design);

}  // namespace morvanex::filterresponse
