// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/resistor_choice.h"

#include <algorithm>
#include <cmath>

#include "common/e_series.h"

namespace morvanex::afpsn {
namespace resistor_choice {

double ratio_error(double value, double target) {
    return std::abs(std::log(value / target));
}

// The larger part of a pair is at least half the target: every first value from there up to
// the target, each with the second part that fills the rest best.
BuiltResistor best_pair(double target, ESeries series) {
    BuiltResistor best{nearest_in_series(target, series), 0};
    double best_error = ratio_error(best.ohms(), target);
    for (double first : series_values_between(series, target / 2, target)) {
        const double rest = target - first;
        if (rest < kSmallestResistorOhm / 2) continue;
        const double second = std::max(nearest_in_series(rest, series), kSmallestResistorOhm);
        const double error = ratio_error(first + second, target);
        // Strictly better only: a single part wins a tie.
        if (error < best_error) {
            best = {first, second};
            best_error = error;
        }
    }
    return best;
}

}  // namespace resistor_choice

BuiltResistor choose_resistor(double target_ohm, ResistorMake make) {
    if (!(target_ohm > 0) || !std::isfinite(target_ohm)) return {};
    switch (make) {
        case ResistorMake::E96:
            return {nearest_in_series(target_ohm, ESeries::E96), 0};
        case ResistorMake::E96Pair:
            return resistor_choice::best_pair(target_ohm, ESeries::E96);
        case ResistorMake::E24Pair:
            return resistor_choice::best_pair(target_ohm, ESeries::E24);
    }
    return {};
}

}  // namespace morvanex::afpsn
