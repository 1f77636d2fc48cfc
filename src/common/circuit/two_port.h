// SPDX-License-Identifier: GPL-3.0-or-later
// A filter between its terminations (filter_circuit.h), and what a response window plots of
// it: voltage gain, S21, S11, input impedance and group delay over a list of frequencies, all
// from the circuit driven() builds.
#pragma once

#include <optional>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "common/circuit/polar.h"

namespace morvanex::circuit {

struct Impedance {
    double resistance = 0;
    double reactance = 0;
};

struct TwoPortPoint {
    double frequency = 0;
    Polar gain;  // V(out) / V(src)
    // S21 = 2 sqrt(Rs / RL) V(out) / V(src) and S11 = (Zin - Rs) / (Zin + Rs), the terminations
    // being the reference impedances; none when either is 0 or open.
    std::optional<Polar> s21;
    std::optional<Polar> s11;
    // Looking into the filter's input with the load in place; none when no current flows in
    // (above a teraohm).
    std::optional<Impedance> input_impedance;
    // -d(phase of the gain) / dw in seconds; none where the output is zero (below -280 dB).
    std::optional<double> group_delay;
};

// One point per frequency (Hz), in their order. No value when the filter holds an
// independent source, its input and output are not two distinct nodes other than ground, the
// source resistance is negative or not finite, the load is not above zero, a frequency is
// negative or not finite, or the circuit has no single solution at one of them.
std::optional<std::vector<TwoPortPoint>> two_port_sweep(const FilterCircuit& filter,
                                                        const std::vector<double>& frequencies);

}  // namespace morvanex::circuit
