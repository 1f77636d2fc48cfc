// SPDX-License-Identifier: GPL-3.0-or-later
// The two networks of the RF PSN worksheet as circuits, in ohms, farads and henries.
#pragma once

#include "common/circuit/filter_circuit.h"
#include "rfpsn/design.h"

namespace morvanex::rfpsn {

// The RC network with its phase splitter: the transistor's collector and emitter as two
// ideal sources of opposite phase, VC (-1 V at node "collector") and VE (+1 V at node
// "emitter"). Branch 1 runs R1 from the collector to "out1" and C1 on to the emitter, branch
// 2 likewise R2, "out2" and C2. Both sources drive at once: the outputs are ac_solve's node
// voltages, relative to the signal at the emitter.
struct SplitterCircuit {
    circuit::Netlist netlist;
    circuit::Node out1 = 0;
    circuit::Node out2 = 0;
};

SplitterCircuit rc_network_circuit(const RcNetwork& net);

// The same RC network as a circuit driven from one input, as the filter response window
// sweeps it: the signal at the emitter is the input ("emitter"), and the transistor splitter's
// opposite signal at the collector comes from an ideal inverter, U1 with its equal input and
// feedback resistors RSPLIT_E and RSPLIT_C (a real splitter's emitter and collector
// resistors, whose mismatch unbalances it just as theirs does). Both branches are present;
// `output` says which junction is the circuit's output, read by an open load.
enum class RcOutput { Branch1, Branch2 };
circuit::FilterCircuit rc_network_filter(const RcNetwork& net, RcOutput output);

// The high-frequency network between two terminations of the system impedance: the windings
// T1 in series from "in" through the tap "tap" to "out", C1 from the tap to ground, the load
// at "out". Its two outputs are "out" and "in" itself (the far side of the source's
// resistor). The windings are given by their series inductance, as the worksheet shows and a
// meter reads it with one winding's start joined to the other's end; `coupling` is how
// tightly they are coupled (1 for the bifilar winding the design assumes).
circuit::FilterCircuit hf_network_circuit(const HfNetwork& net, double coupling = 1);

}  // namespace morvanex::rfpsn
