// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/figures.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/si_number.h"
#include "xtal/s21_meter.h"

namespace morvanex::xtal {

// None without a -60 dB width, or with a -6 dB width not above zero (this also catches NaN). A 6
// kHz width at -60 dB over 2.4 kHz at -6 dB gives 2.5.
std::optional<double> LadderFigures::shape_factor() const {
    if (!bw60_hz || !(bw6_hz > 0)) return std::nullopt;
    return *bw60_hz / bw6_hz;
}

std::optional<LadderFigures> ladder_figures(const circuit::FilterCircuit& c, double near_hz,
                                            double width_hz,
                                            std::optional<std::pair<double, double>> passband) {
    S21Meter meter(c);
    // The passband's best point and the band above -3 dB from it, on a fine grid.
    constexpr int kSteps = 600;
    // Sweeps 1.5 widths either side in 600 steps: near 10 MHz with a 2.4 kHz width, 12 Hz apart.
    // Any point the engine cannot answer abandons the whole result.
    const double low = near_hz - 1.5 * width_hz;
    const double high = near_hz + 1.5 * width_hz;
    std::vector<double> f(kSteps + 1), db(kSteps + 1);
    std::size_t best = 0;
    for (int i = 0; i <= kSteps; ++i) {
        const auto k = static_cast<std::size_t>(i);
        f[k] = low + (high - low) * i / kSteps;
        const auto v = meter.db(f[k]);
        if (!v) return std::nullopt;
        db[k] = *v;
        // A strict comparison keeps the first of equal maxima.
        if (db[k] > db[best]) best = k;
    }
    LadderFigures out;
    const double peak = db[best];
    out.insertion_loss_db = -peak;
    // Steps out from the peak by a fiftieth of the width, giving up beyond `span`. A point with no
    // answer counts as below the level and stops the walk. crossing_hz then refines between the
    // last point above the level and the first below it.
    const auto edge = [&](double below, double span) -> std::optional<std::pair<double, double>> {
        // Outwards from the peak to the first point below the level, then bisection.
        const double level = peak - below;
        double lo = f[best], hi = f[best];
        const double step = width_hz / 50;
        while (meter.db(lo - step).value_or(-INFINITY) > level) {
            lo -= step;
            if (f[best] - lo > span) return std::nullopt;
        }
        while (meter.db(hi + step).value_or(-INFINITY) > level) {
            hi += step;
            if (hi - f[best] > span) return std::nullopt;
        }
        const auto a = crossing_hz(meter, level, lo, lo - step);
        const auto b = crossing_hz(meter, level, hi, hi + step);
        if (!a || !b) return std::nullopt;
        return std::pair{*a, *b};
    };
    // Both 3 dB and 6 dB edges are required. The 60 dB edges are optional and are searched over
    // twelve of the measured 3 dB widths, not the nominal width.
    const auto e3 = edge(3.0103, 10 * width_hz);
    const auto e6 = edge(6.0206, 10 * width_hz);
    if (!e3 || !e6) return std::nullopt;
    // The centre is the midpoint of the 3 dB edges, not the peak's frequency.
    out.centre_hz = (e3->first + e3->second) / 2;
    out.bw3_hz = e3->second - e3->first;
    out.bw6_hz = e6->second - e6->first;
    if (const auto e60 = edge(60, 12 * out.bw3_hz)) out.bw60_hz = e60->second - e60->first;
    if (passband) {
        // The ripple is read only at grid points inside the passband, so it is never negative and
        // its resolution is the grid's.
        double lowest = peak;
        for (std::size_t k = 0; k < f.size(); ++k)
            if (f[k] >= passband->first && f[k] <= passband->second)
                lowest = std::min(lowest, db[k]);
        out.ripple_db = peak - lowest;
    }
    // The floor is read at a single point ten 3 dB widths below the centre.
    const auto floor = meter.db(out.centre_hz - 10 * out.bw3_hz);
    if (!floor) return std::nullopt;
    out.floor_below_db = peak - *floor;
    return out;
}

// Eight lines in a fixed order. A missing -60 dB width or ripple is explained in words, and a
// missing shape factor shows as "-".
std::vector<std::pair<std::string, std::string>> figure_lines(const LadderFigures& f) {
    const auto hz = [](double v) { return si_text(v, 6, "Hz"); };
    const auto db = [](double v) { return fixed_decimal_text(v, 2) + " dB"; };
    std::vector<std::pair<std::string, std::string>> lines{
        {"Centre (engine)", hz(f.centre_hz)},
        {"-3 dB bandwidth", hz(f.bw3_hz)},
        {"-6 dB bandwidth", hz(f.bw6_hz)},
        {"-60 dB bandwidth",
         f.bw60_hz ? hz(*f.bw60_hz) : std::string("none: the floor below stays above -60 dB")},
        {"Shape factor 60/6", f.shape_factor() ? fixed_decimal_text(*f.shape_factor(), 2) : "-"},
        {"Ripple", f.ripple_db ? db(*f.ripple_db) : std::string("none: no ripple in this family")},
        {"Insertion loss", db(f.insertion_loss_db)},
        {"Floor below the passband", db(f.floor_below_db)}};
    return lines;
}

}  // namespace morvanex::xtal
