// SPDX-License-Identifier: GPL-3.0-or-later
// A designed filter as a designer hands it over and every response, yield and export reads it:
// its circuits between their terminations (filter_circuit.h), its shape and where it came
// from, and what the design promises. Plain values, so that a designer, the command line and
// the response window share them without knowing each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/circuit/filter_circuit.h"

namespace morvanex::circuit {

// Which curves and figures apply.
enum class FilterShape { Lowpass, Highpass, Bandpass, PhaseSplitter };
// Where the design came from: what its parts are made of and which losses apply.
enum class DesignerKind { LcFilter, RcFilter, ActiveFilter, RfPsn, LcDesigner, CrystalFilter };

// One circuit of a design: an LC or active filter has one; the RC filter window draws three
// ladders and a highpass; a phase splitter's two outputs are given as two circuits (the same
// network read at each output) whose outputs are compared.
struct NamedCircuit {
    std::string name;  // as the designer's sheet calls it ("12dB/Oct", "0° output (out)")
    circuit::FilterCircuit circuit;
    // Where one circuit is of another kind than the design (the RC sheet's highpass beside its
    // lowpass ladders).
    std::optional<FilterShape> shape = {};
    // Parts taken as they are, by name: a crystal's motional arm and holder capacitance are
    // no capacitor or inductor one buys or winds, so they are never rounded to a series,
    // given no loss of a part's Q, nor drawn with a part's tolerance (the crystal's own Rm is
    // in the circuit).
    std::vector<std::string> exact_parts = {};

    bool exact(const std::string& part) const {
        for (const std::string& name : exact_parts)
            if (name == part) return true;
        return false;
    }
};

struct DesignedFilter {
    DesignerKind designer = DesignerKind::LcFilter;
    FilterShape shape = FilterShape::Lowpass;
    std::string title;  // what the designer's sheet says it is, for the window's caption
    std::vector<NamedCircuit> circuits;
    double cutoff_hz = 0;     // the edge (lowpass, highpass), the centre (bandpass, splitter)
    double bandwidth_hz = 0;  // bandpass only
    double ripple_db = 0;     // the passband ripple the design promises; 0 where it has none
    // A phase splitter: the phase difference its outputs are designed to keep (the second's
    // phase minus the first's, degrees); its yield is measured against it.
    std::optional<double> phase_difference_deg = {};
    // What the designer knows beyond the circuit, one line each (an active filter's stages
    // with their f0, Q and gain); shown as given.
    std::vector<std::string> notes;
};

}  // namespace morvanex::circuit
