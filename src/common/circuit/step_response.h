// SPDX-License-Identifier: GPL-3.0-or-later
// The response at a node to a unit step of one source, from the same nodal matrices as the AC
// analysis integrated in time: G x + C x' = b u(t), the circuit at rest before t = 0.
//
// The trapezoidal rule integrates; its first step is a backward-Euler one, so that the unknowns
// without a derivative (node voltages set by resistors and op-amps alone, source currents) start
// where the step puts them instead of ringing about it. The fixed step comes from the
// circuit's fastest pole and the duration from its slowest (the generalised eigenvalues of
// (G, C); infinite ones, of the algebraic unknowns, are skipped).
#pragma once

#include <optional>
#include <vector>

#include "common/circuit/netlist.h"

namespace morvanex::circuit {

struct StepSettings {
    double duration = 0;  // seconds; 0: ten time constants of the slowest pole
    int max_steps = 100000;
};

struct StepResponse {
    std::vector<double> time;   // seconds, from 0 (the instant of the step, still at rest)
    std::vector<double> value;  // V(node) per volt (or ampere) of step
    double step = 0;            // the time step, seconds
    // Where the response settles: the DC solution, or the last value when the circuit has
    // none at DC (a node held only by capacitors).
    double final_value = 0;
    // How far the response goes beyond the final value, in % of it (0 when it does not); none
    // when the final value is 0.
    std::optional<double> overshoot_percent;
    // When the response enters +-2 % of the final value for good; none when the final value is
    // 0 or the response is still outside at the end.
    std::optional<double> settling_time;
};

// No value when the netlist is refused (see NodalMatrices::of), `source` is no independent
// source, `node` does not exist, the duration is negative or not finite, max_steps is below
// 2, or the circuit has no single solution at the time step.
std::optional<StepResponse> step_response(const Netlist& netlist, int source, Node node,
                                          const StepSettings& settings = {});

}  // namespace morvanex::circuit
