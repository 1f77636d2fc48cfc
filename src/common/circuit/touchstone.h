// SPDX-License-Identifier: GPL-3.0-or-later
// A filter's scattering parameters as a Touchstone file (.s2p) for a simulator or a network
// analyser's software: S11, S21, S12 and S22 over a list of frequencies, each port referred
// to its own termination. S12 and S22 are the filter driven from its output (its
// terminations swapped), as the engine computes them, not assumed from reciprocity.
//
// Version 1 ("# Hz S MA R 50") has one reference impedance for both ports, and every reader
// opens it; version 2.0 gives each port its own with a [Reference] line, and many readers do
// not take it. A filter between equal terminations is the same in both and is written as
// version 1. Between unequal ones the version is a choice: version 1 refers both ports to the
// source's termination (the engine drives the filter between two such terminations: what a
// network analyser of that impedance measures), version 2.0 each port to its own. Magnitudes
// and angles (degrees), numbers at full precision whatever the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "common/circuit/polar.h"

namespace morvanex::circuit {

struct SParameters {
    double frequency = 0;  // Hz
    Polar s11, s21, s12, s22;
};

struct TwoPortData {
    double port1_ohms = 50;
    double port2_ohms = 50;
    // The load the filter was designed for, where the ports are referred to another
    // impedance (version 1 of a filter between unequal terminations): said in a comment.
    std::optional<double> designed_load_ohms;
    std::vector<SParameters> points;
};

enum class TouchstoneVersion { One, Two };

// None where two_port_sweep has none either way round, or a termination is open or zero.
std::optional<TwoPortData> s_parameters(const FilterCircuit& filter,
                                        const std::vector<double>& frequencies,
                                        TouchstoneVersion version = TouchstoneVersion::One);

// `comment` lines come first, each after "! ".
std::string touchstone_text(const TwoPortData& data, std::string_view comment);

// The file read back (versions 1 and 2.0 as written above, MA, RI or DB, any frequency unit):
// for tests and for checking a file written; none for text that is no such file.
std::optional<TwoPortData> read_touchstone(std::string_view text);

}  // namespace morvanex::circuit
