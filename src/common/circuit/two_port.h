// A filter between terminations, and what a response window plots of it: voltage gain, S21,
// S11, input impedance and group delay over a list of frequencies.
//
// The driven circuit is built the same way every time: a source VIN (AC 1, the open-circuit
// voltage) drives node "src", the source resistance RS runs from src to the filter's input
// (no RS and src = in when it is 0), and the load RL sits from the output to ground (none when
// it is open).
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "common/circuit/netlist.h"
#include "common/circuit/polar.h"

namespace morvanex::circuit {

struct Terminations {
    double source_ohms = 50;      // 0: an ideal voltage source
    double load_ohms = INFINITY;  // infinity: open
};

struct TwoPort {
    Netlist filter;  // parts and op-amps; no independent source
    Node input = 0;
    Node output = 0;
    Terminations terminations;
};

struct DrivenCircuit {
    Netlist netlist;
    int source = 0;  // VIN's element index
    Node src = 0;    // the node VIN drives (the input itself when there is no RS)
    Node in = 0;
    Node out = 0;
};

// No value when the filter holds an independent source, input and output are not two distinct
// nodes other than ground, the source resistance is negative or not finite, the load is not
// above zero, or the filter already uses the names it would add (node "src" with a source
// resistance, elements VIN, RS, RL).
std::optional<DrivenCircuit> driven_circuit(const TwoPort& two_port);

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

// One point per frequency (Hz), in their order. No value when driven_circuit refuses the two
// port, a frequency is negative or not finite, or the circuit has no single solution at one of
// them.
std::optional<std::vector<TwoPortPoint>> two_port_sweep(const TwoPort& two_port,
                                                        const std::vector<double>& frequencies);

}  // namespace morvanex::circuit
