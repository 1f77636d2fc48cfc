// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/response_sweep.h"

#include <algorithm>
#include <cmath>

namespace morvanex::filterresponse {

namespace {

// How far either side of the design frequency a sweep reaches, as a ratio.
double sweep_ratio(const DesignedFilter& design) {
    switch (design.shape) {
        case FilterShape::Lowpass:
        case FilterShape::Highpass:
            return 10;
        case FilterShape::Bandpass: {
            // A crystal filter is a few hundredths of a per cent wide: a few widths either
            // side, so that its skirts and the far-off floor below it show.
            if (design.designer == DesignerKind::CrystalFilter)
                return 1 + 6 * design.bandwidth_hz / design.cutoff_hz;
            const double widths = 1 + design.bandwidth_hz / design.cutoff_hz;
            return std::clamp(widths, 1.2, 10.0);
        }
        case FilterShape::PhaseSplitter:
            return 1.5;
    }
    return 10;
}

}  // namespace

SweepSpan sweep_span(const DesignedFilter& design) {
    const double ratio = sweep_ratio(design);
    return {design.cutoff_hz / ratio, design.cutoff_hz * ratio};
}

std::vector<double> sweep_frequencies(const DesignedFilter& design) {
    const double ratio = sweep_ratio(design);
    constexpr int kHalf = kSweepIntervals / 2;
    std::vector<double> f(kSweepIntervals + 1);
    for (int i = 0; i <= kSweepIntervals; ++i) {
        const double exponent = static_cast<double>(i - kHalf) / kHalf;
        f[static_cast<std::size_t>(i)] =
            i == kHalf ? design.cutoff_hz : design.cutoff_hz * std::pow(ratio, exponent);
    }
    return f;
}

}  // namespace morvanex::filterresponse
