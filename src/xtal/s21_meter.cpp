// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/s21_meter.h"

#include <cmath>

namespace morvanex::xtal {

// S21 = 2·V(out)/V(src)·sqrt(Rs/RL), so in dB the offset 10·log10(4·Rs/RL) is added to the gain's
// dB. With 50 Ω at both ends it is about 6.02 dB, so a lossless passband that sees half the source
// voltage reads 0 dB.
S21Meter::S21Meter(const circuit::FilterCircuit& filter)
    : driven_(circuit::driven(filter)), system_(circuit::AcSystem::of(driven_.netlist)) {
    const circuit::Terminations& t = filter.terminations;
    offset_db_ = 10 * std::log10(4 * t.source_ohms / t.load_ohms);
}

// Gives no value when the system was never stamped, when the solve fails, or when the gain is zero
// or NaN, whose logarithm would not be finite.
std::optional<double> S21Meter::db(double f) {
    if (!system_ || !system_->solve(f)) return std::nullopt;
    const double g = circuit::solved_gain(*system_, driven_).magnitude;
    if (!(g > 0)) return std::nullopt;
    return 20 * std::log10(g) + offset_db_;
}

// Each step halves the interval. The side that reads above `level_db` becomes the new `inside`, so
// either ordering of the two ends works. The 1e-9 tolerance is met after about 30 halvings, well
// within the cap of 80.
std::optional<double> crossing_hz(S21Meter& meter, double level_db, double inside, double outside) {
    const double span = std::abs(outside - inside);
    for (int i = 0; i < 80 && std::abs(outside - inside) > 1e-9 * span; ++i) {
        const double mid = (inside + outside) / 2;
        const auto db = meter.db(mid);
        if (!db) return std::nullopt;
        (*db > level_db ? inside : outside) = mid;
    }
    return (inside + outside) / 2;
}

}  // namespace morvanex::xtal
