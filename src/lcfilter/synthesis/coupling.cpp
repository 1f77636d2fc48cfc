// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/coupling.h"

#include <cmath>

namespace morvanex::lcfilter::synthesis {

std::optional<CouplingCoefficients> coupling_coefficients(const NormalizedLadder& ladder) {
    const auto& branches = ladder.branches;
    if (branches.empty()) return std::nullopt;
    // A resonant branch holds a transmission zero, not a coupled resonator, so no coefficients
    // exist.
    for (const Branch& branch : branches)
        if (branch.resonant()) return std::nullopt;

    CouplingCoefficients coefficients;
    // q_in = g_0 g_1 with g_0 = 1, so it is just the first value.
    coefficients.q_in = branches.front().value();
    for (std::size_t i = 0; i + 1 < branches.size(); ++i)
        coefficients.k.push_back(1 / std::sqrt(branches[i].value() * branches[i + 1].value()));
    const Branch& last = branches.back();
    // g_{n+1} is the load as a resistance after a shunt branch and as a conductance after a series
    // one.
    const double g_load = last.in_series_arm() ? 1 / ladder.load : ladder.load;
    coefficients.q_out = last.value() * g_load;
    return coefficients;
}

}  // namespace morvanex::lcfilter::synthesis
