// SPDX-License-Identifier: GPL-3.0-or-later
// What the optimum window shows, as data: the optimum network's suppression curve beside the
// classic AF PSN of as many sections, the texts of its figures, and its CSV export.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "afpsn/network/worst_text.h"
#include "afpsn/optimum/optimum.h"
#include "afpsn/response/response_plots.h"
#include "common/plot.h"

namespace morvanex::afpsn {

// The classic AF PSN drawn beside the optimum: its suppression class and centre.
struct ClassicReference {
    double seido = 70;  // dB: 60, 70 or 80
    int centre_hz = 350;
};

// The classic design of `sections` per line with 10 kOhm resistors. It exists for 6..10
// sections per line only; a class or centre it refuses, or a design whose balancing fails,
// gives none either.
std::optional<Network> classic_network(int sections, const ClassicReference& reference);

// Both curves over the frequencies shown for the band.
struct OptimumView {
    double band_low = 300;
    double band_high = 3000;
    std::vector<double> frequencies;
    NetworkResponse optimum;
    std::optional<NetworkResponse> classic;
};
OptimumView optimum_view(const OptimumDesign& design, const std::optional<Network>& classic,
                         double band_low, double band_high);

Plot optimum_suppression_plot(const OptimumView& view);

// "3 sections per line reach 60 dB", "1 section per line reaches 20 dB", or "more than 20
// sections per line would be needed".
std::string sections_needed_text(const SectionSearch& search, double target_db);
// A pole, R or C value in the table: four significant digits without an exponent
// ("455.8", "10.00", "0.03492").
std::string part_value_text(double value);

// The sections (line, number, pole, R, C), a blank line, then one row per shown frequency
// with the optimum's suppression and the classic's when there is one. A suppression below
// the noise floor is an empty cell, as the window prints "below -140 dB" for it.
std::string optimum_csv(const OptimumDesign& design, const OptimumView& view);

}  // namespace morvanex::afpsn
