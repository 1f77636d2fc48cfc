// SPDX-License-Identifier: GPL-3.0-or-later
// A normalised ladder made real: scaled to a frequency and a source resistance and
// transformed into a lowpass, a highpass or a bandpass (each inductor of the lowpass a series
// L and C, each capacitor a parallel C and L, tuned to the geometric centre). The ladder is
// built as a circuit for the engine, whose responses are the only ones the designer shows;
// the parts list is read back from it.
//
// Names follow the positions of the prototype: C1, L2, C3 ... ; where a position holds a
// resonator of a transmission zero, both of its parts carry the number (L2 and C2). In a
// bandpass every position becomes a resonator (Lk and Ck); one that held two parts becomes
// two, and their parts are told apart by the shape they form: Lks and Cks in series, Lkp and
// Ckp in parallel.
#pragma once

#include <string>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "lcfilter/synthesis/ladder.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::synthesis {

// Where the normalised ladder goes; the load is the ladder's own times the source.
struct Scaling {
    ResponseType response = ResponseType::Lowpass;
    double pass_edge_hz = 1;  // lowpass, highpass: where the prototype's 1 rad/s goes
    double center_hz = 1;     // bandpass: the geometric centre ...
    double bandwidth_hz = 1;  // ... and the width the prototype's passband becomes
    double source_ohms = 1;
};

Scaling scaling_of(const Settings& s);

circuit::FilterCircuit ladder_circuit(const NormalizedLadder& ladder, const Scaling& scaling);

struct Part {
    enum class Kind { Capacitor, Inductor };
    std::string name;
    Kind kind = Kind::Capacitor;
    double value = 0;  // farads or henries
};

// The capacitors and inductors of a circuit, in the order they were placed.
std::vector<Part> parts_of(const circuit::FilterCircuit& c);

// Settings synthesized and made real, or the refusal check() gives them (and nothing else).
struct RealLadder {
    Refusal refusal = Refusal::None;
    std::string part_out_of_range;  // the part's name, refused as PartOutOfRange
    NormalizedLadder prototype;
    circuit::FilterCircuit circuit;
    std::vector<Part> parts;
};
RealLadder design(const Settings& s);

}  // namespace morvanex::lcfilter::synthesis
