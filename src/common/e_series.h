// SPDX-License-Identifier: GPL-3.0-or-later
// The preferred-number series parts are sold in (E6 to E96), and the nearest value of one.
#pragma once

#include <span>
#include <vector>

namespace morvanex {

enum class ESeries { E6, E12, E24, E96 };

// One decade of the series as 100..999 (E12: 100, 120, 150 ...).
std::span<const double> series_decade(ESeries series);

// The nearest value of the series (nearest by ratio, so on a log scale) in any decade;
// a value that is not a positive finite number is returned unchanged.
double nearest_in_series(double value, ESeries series);

// Every value of the series from `low` to `high` inclusive, ascending.
std::vector<double> series_values_between(ESeries series, double low, double high);

}  // namespace morvanex
