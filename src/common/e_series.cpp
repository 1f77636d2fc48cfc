// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/e_series.h"

#include <array>
#include <cmath>

namespace morvanex {
namespace e_series {

// Each table holds one decade scaled to 100..999 in ascending order, so front() is the smallest
// value and back() the largest, which nearest_in_series relies on.
constexpr std::array<double, 6> kE6 = {100, 150, 220, 330, 470, 680};

constexpr std::array<double, 12> kE12 = {100, 120, 150, 180, 220, 270,
                                         330, 390, 470, 560, 680, 820};

constexpr std::array<double, 24> kE24 = {100, 110, 120, 130, 150, 160, 180, 200,
                                         220, 240, 270, 300, 330, 360, 390, 430,
                                         470, 510, 560, 620, 680, 750, 820, 910};

constexpr std::array<double, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

}  // namespace e_series

std::span<const double> series_decade(ESeries series) {
    switch (series) {
        case ESeries::E6:
            return e_series::kE6;
        case ESeries::E12:
            return e_series::kE12;
        case ESeries::E24:
            return e_series::kE24;
        case ESeries::E96:
            return e_series::kE96;
    }
    // Reached only for an ESeries value outside the four enumerators; such a value falls back to
    // E96.
    return e_series::kE96;
}

double nearest_in_series(double value, ESeries series) {
    if (!(value > 0) || !std::isfinite(value)) return value;
    const std::span<const double> decade_values = series_decade(series);
    // Example: value 4700 gives floor(log10) = 3, so decade = 10^1 = 10 and mantissa = 470.
    const double decade = std::pow(10.0, std::floor(std::log10(value)) - 2);
    const double mantissa = value / decade;  // 100 <= mantissa < 1000, up to rounding
    double best = decade_values.front();
    double best_distance = INFINITY;
    // Distance is the absolute log of the ratio, so 470 against 560 and 560 against 470 score the
    // same; on a tie the strict < keeps the candidate seen first.
    const auto consider = [&](double candidate) {
        const double distance = std::abs(std::log(mantissa / candidate));
        if (distance < best_distance) {
            best_distance = distance;
            best = candidate;
        }
    };
    for (double v : decade_values) consider(v);
    // Example in E12: mantissa 960 is ln(960/820) = 0.16 from 820 but ln(1000/960) = 0.04 from
    // 1000, so the result becomes the next decade's 100.
    consider(1000);                       // the next decade's first value
    consider(decade_values.back() / 10);  // the previous decade's last value
    return best * decade;
}

std::vector<double> series_values_between(ESeries series, double low, double high) {
    std::vector<double> values;
    // An empty list for a non-positive low, a high below low, or a non-finite high.
    if (!(low > 0) || !(high >= low) || !std::isfinite(high)) return values;
    // A value printed as 4.7 is 470 * 10^-2: computed so, it equals the double the text
    // "4.7" reads as, not 470 * 0.01.
    for (int exponent = static_cast<int>(std::floor(std::log10(low))) - 3;
         exponent <= static_cast<int>(std::ceil(std::log10(high))); ++exponent) {
        for (double m : series_decade(series)) {
            const double v =
                exponent >= 0 ? m * std::pow(10.0, exponent) : m / std::pow(10.0, -exponent);
            // The relative tolerance of 1e-12 lets a bound equal to a series value still include
            // it when the two doubles differ in the last bits.
            if (v >= low * (1 - 1e-12) && v <= high * (1 + 1e-12)) values.push_back(v);
        }
    }
    return values;
}

}  // namespace morvanex
