// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine says a design's circuits do over a sweep and after a step, kept as curves
// the plots, figures, read-out and exports read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/circuit/polar.h"
#include "common/circuit/step_response.h"
#include "filterresponse/filter_handover.h"

namespace morvanex::filterresponse {

// Per frequency; NaN where the engine has no value (no S figures without terminations, no
// delay where the output is zero).
struct CircuitCurves {
    std::string name;
    bool solved = false;            // false: the engine had no solution; the curves are empty
    std::vector<double> gain_db;    // V(out) / V(src)
    std::vector<double> phase_deg;  // unwrapped along the sweep
    std::vector<double> group_delay_s;
    std::vector<double> s21_db;
    std::vector<double> s11_db;
    bool has_s = false;
};

struct Curves {
    std::vector<double> frequencies;
    std::vector<CircuitCurves> circuits;
};

Curves sweep_curves(const std::vector<NamedCircuit>& circuits,
                    const std::vector<double>& frequencies);

struct StepCurve {
    std::string name;
    std::optional<circuit::StepResponse> response;
};

std::vector<StepCurve> step_curves(const std::vector<NamedCircuit>& circuits);

// The level a figure is read from at one frequency: |S21| in dB where the circuit has S
// figures, else the gain in dB; none where the engine has no solution.
std::optional<double> level_db_at(const circuit::FilterCircuit& c, double f);

// A phase splitter's two outputs compared: the second's phase minus the first's, wrapped to
// -180..180 degrees, and the first's gain over the second's in dB.
struct SplitterPoint {
    double phase_difference_deg = 0;
    double balance_db = 0;
};
// `deg` moved by whole turns into -180..180.
double wrapped_degrees(double deg);
// Of the two outputs' gains; none where either output is zero.
std::optional<SplitterPoint> splitter_point(const circuit::Polar& first,
                                            const circuit::Polar& second);
std::optional<SplitterPoint> splitter_at(const std::vector<NamedCircuit>& circuits, double f);
std::vector<double> phase_differences(const Curves& curves);
std::vector<double> balances(const Curves& curves);

}  // namespace morvanex::filterresponse
