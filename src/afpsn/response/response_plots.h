// SPDX-License-Identifier: GPL-3.0-or-later
// What the response window shows, as data: the phase-difference and suppression plots over a
// band, the histogram of a tolerance run, the cursor read-out and the CSV of the curves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "afpsn/network/response.h"
#include "afpsn/network/tolerance.h"
#include "common/plot.h"

namespace morvanex::afpsn {

// The response of one network over the frequencies shown, and its worst in the band.
struct NetworkResponse {
    std::vector<ResponsePoint> points;
    WorstSuppression worst;
};

// Everything the plots are made from. The tolerance result, when present, was run over the
// same frequencies.
struct ResponseView {
    double band_low = 300;
    double band_high = 3000;
    std::vector<double> frequencies;
    NetworkResponse ideal;
    std::optional<NetworkResponse> standard;  // parts rounded to E96 / E24
    const ToleranceResult* tolerance = nullptr;
    double target_db = 40;
};

// The frequencies shown for a band: from a third of its lower edge to three times its upper
// edge (within 1 Hz..1 MHz), evenly on a log scale.
std::vector<double> shown_frequencies(double band_low, double band_high);
NetworkResponse network_response(const Network& network, const std::vector<double>& frequencies,
                                 double band_low, double band_high);

// Curves on these plots never go below this (a sweep point can land on an exact zero of the
// phase error, where the suppression is minus infinity).
inline constexpr double kSuppressionFloorDb = -300;

Plot phase_plot(const ResponseView& view);
Plot suppression_plot(const ResponseView& view);
Plot histogram_plot(const ToleranceResult& result, double target_db);

// "615.2 Hz: phase difference 89.99969°, suppression -69.07 dB" (and the standard-value
// network's figures after a "|" when given).
std::string readout_text(const Network& ideal, const Network* standard, double frequency);

// One row per frequency: the ideal network's line phases, difference, amplitude ratio and
// suppression, then the standard network's and the tolerance curves when the view has them.
// A value that is no finite number (a suppression of minus infinity) is an empty cell.
std::string response_csv(const ResponseView& view);

}  // namespace morvanex::afpsn
