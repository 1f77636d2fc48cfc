// SPDX-License-Identifier: GPL-3.0-or-later
// Real parts' losses: an inductor's and a capacitor's Q at the design frequency as a
// resistance in series with it (R = wL / Q, R = 1 / (wCQ)).
#pragma once

#include <optional>
#include <vector>

#include "filterresponse/filter_handover.h"

namespace morvanex::filterresponse {

struct LossSettings {
    double inductor_q = 100;
    double capacitor_q = 1000;
    // The op-amps' gain-bandwidth product; none: ideal op-amps.
    std::optional<double> gain_bandwidth_hz = 1e6;

    enum class Refusal { None, InductorQ, CapacitorQ, GainBandwidth };
    // Q above 0 (and finite), a gain-bandwidth of at least 1 kHz (and finite).
    Refusal check() const;

    bool operator==(const LossSettings&) const = default;
};

// The lowest gain-bandwidth an op-amp's one-pole model may have.
inline constexpr double kLowestGainBandwidthHz = 1000;

// The open-loop gain at DC of the op-amps' one-pole model (100 dB).
inline constexpr double kOpAmpDcGain = 1e5;

// Each inductor, capacitor and coupled winding gets its series resistance, named after it
// ("R" + its name + "_loss") on a node of its own; with `real_op_amps` and a gain-bandwidth,
// each ideal op-amp becomes a one-pole one. Settings that fail check() change nothing.
std::vector<NamedCircuit> with_losses(const std::vector<NamedCircuit>& circuits,
                                      const LossSettings& losses, double design_hz,
                                      bool real_op_amps);

// The op-amps of `circuit` (named U1, U2 ... by stage) one-pole ones of `gbw_hz`.
circuit::FilterCircuit with_real_op_amps(circuit::FilterCircuit c, double gbw_hz);

}  // namespace morvanex::filterresponse
