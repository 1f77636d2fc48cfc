// SPDX-License-Identifier: GPL-3.0-or-later
// A coupled-resonator bandpass designed for the coil the builder has: every resonator the same
// coil L, tuned by its own capacitor, coupled to the next by a capacitor between their tops,
// and each end matched exactly (end_match.h). The prototype is mapped as coupled_prototype.h
// says, so that the couplings, tuning and end match are exact at the resonance and the
// response keeps the family's shape across the band. A coil (and capacitors) of finite Q load
// every resonator: the ends are matched lighter by just that much, so that the end resonators
// keep the loaded Q the family needs; the inner resonators' loss is what rounds the passband
// of three and more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "lcfilter/designer/coupled/coupled_prototype.h"
#include "lcfilter/designer/coupled/coupled_settings.h"
#include "lcfilter/designer/coupled/end_match.h"
#include "lcfilter/synthesis/real_ladder.h"

namespace morvanex::lcfilter::designer {

// One end's match: a series capacitor (its shunt part counted in the tuning), or a tapped pair
// that is all of the end resonator's own capacitance.
struct EndParts {
    EndMatch kind = EndMatch::SeriesCapacitor;
    SeriesMatch series;
    TappedPair pair;
    double conductance = 0;  // what the termination must load the resonator with, S
    double external_q = 0;   // of the termination alone, w C0 / conductance
};

struct CoupledDesign {
    std::optional<CoupledRefusal> refusal;         // set: nothing below holds
    synthesis::CouplingCoefficients coefficients;  // normalised to the passband edge
    double edge_omega = 1;       // the prototype's Omega at the band edges entered
    BandMap map;                 // where the prototype lies
    double capacitance_f = 0;    // each resonator's total, C0
    double unloaded_q = 0;       // of a resonator (coil and capacitors); 0: lossless
    double end_loaded_q_in = 0;  // q_in / w': what the family needs of the first resonator
    double end_loaded_q_out = 0;
    std::vector<double> coupling_f;  // C(i, i+1)
    std::vector<double> tuning_f;    // per resonator; 0 where a tapped pair tunes it
    EndParts in, out;
    // The loss at the centre the lossy chain gives (the coil's cost, and an even-order
    // Chebyshev filter's ripple), and the -3 dB points the design puts the passband between.
    double predicted_centre_loss_db = 0;
    Edges design_3db;
    // With the coil's and capacitors' losses, each a resistance across its part.
    circuit::FilterCircuit circuit;
    circuit::FilterCircuit bare;  // the same parts, without the losses
    // The same filter designed for lossless parts: the family's own shape (empty where those
    // parts cannot be matched).
    circuit::FilterCircuit lossless;
    std::vector<synthesis::Part> parts;

    bool lossy() const { return unloaded_q > 0; }
};

CoupledDesign design_coupled(const CoupledSettings& s);

}  // namespace morvanex::lcfilter::designer
