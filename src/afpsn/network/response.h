// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency response of an AF PSN built from its R and C values: both lines as cascades
// of first-order all-pass sections (network.h), the phase of each line, their difference, the
// amplitude ratio and the suppression of the opposite sideband.
#pragma once

#include <optional>
#include <vector>

#include "afpsn/network/network.h"
#include "afpsn/network/network_stages.h"
#include "afpsn/rc_table.h"

namespace morvanex::afpsn {

// Why a table cannot be built into a network.
enum class TableRefusal {
    None,
    NoStages,      // no designed stage at all
    MissingValue,  // a stage with an R or C that is zero, negative or not a number: no pole
};
TableRefusal check_table(const RcTable& table);

// The network of the table's `stages` columns; check_table first.
Network network_from_table(const RcTable& table);
// The network of a design's own poles with 10 kOhm resistors (what the table opens with).
Network network_from_design(const Design& design);

struct ResponsePoint {
    double frequency = 0;
    double phase_upper_deg = 0;  // each line's phase lag is negative, from 0 down
    double phase_lower_deg = 0;
    // Upper minus lower: the lower line lags by about 90 degrees in the band. Equals the
    // design's phase difference for ideal parts.
    double phase_difference_deg = 0;
    double amplitude_ratio = 1;  // |upper| / |lower|
    double suppression_db = 0;   // negative: the lower the better
};

// S = 10 log10((1 + a^2 - 2 a cos e) / (1 + a^2 + 2 a cos e)), e = difference - 90 degrees.
double suppression_db(double phase_difference_deg, double amplitude_ratio);

// The fast form: the product of each section's own transfer function, (1 - g s R C) /
// (1 + s R C) with g = feedback / input resistor, as the circuit engine fits it from the
// section's netlist. Line phases are unwrapped (sums of the sections' phases). The Network
// forms fit the sections on every call; a caller that asks at many frequencies fits once
// (network_stages) and passes the stages.
ResponsePoint cascade_response(const NetworkStages& stages, double f);
ResponsePoint cascade_response(const Network& network, double f);
// Only the suppression of cascade_response, without the line phases' arctangents.
double cascade_suppression(const NetworkStages& stages, double f);
double cascade_suppression(const Network& network, double f);
// The same figures from the circuit solved by nodal analysis (phases wrapped to -180..180,
// the difference too); no value when the circuit cannot be solved.
std::optional<ResponsePoint> circuit_response(const Network& network, double f);

// `count` frequencies spaced evenly on a log scale from `low` to `high` inclusive.
std::vector<double> log_frequencies(double low, double high, int count);
std::vector<ResponsePoint> sweep(const Network& network, const std::vector<double>& frequencies);

struct WorstSuppression {
    double frequency = 0;
    double suppression_db = 0;
};
// The highest (worst) suppression over low..high Hz: every local maximum of a log-spaced
// sweep, and both band edges, refined by golden-section search. A band that is not
// 0 < low < high gives no figure (NaN).
WorstSuppression worst_suppression(const NetworkStages& stages, double low, double high);
WorstSuppression worst_suppression(const Network& network, double low, double high);

}  // namespace morvanex::afpsn
