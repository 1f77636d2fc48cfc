// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine says the designed coupled-resonator filter does, for the figures beside its
// plot: the loss at the centre, the ripple across the passband, the -3 dB points, and where
// the coil has a Q, how far the inner resonators' loss rounds the passband beyond a flat loss.
#pragma once

#include <optional>

#include "lcfilter/designer/coupled/coupled_design.h"

namespace morvanex::lcfilter::designer {

struct CoupledFigures {
    double centre_loss_db = 0;  // -S21 at the centre entered (the lossy circuit)
    double least_loss_db = 0;   // the passband's best
    // Between the prototype's passband edges (Omega = -1 .. 1), of the filter designed for
    // lossless parts: the most loss less the least (the family's ripple; 3 dB for those
    // normalised to 3 dB).
    double ripple_db = 0;
    Edges three_db;  // 3 dB below the least loss, of the lossy circuit
    // Lossy: the largest departure, over the same band, of its loss less its centre loss from
    // the lossless design's loss less its own (0 without losses).
    double rounding_db = 0;
};

// None where the engine has no solution.
std::optional<CoupledFigures> coupled_figures(const CoupledSettings& s, const CoupledDesign& d);

}  // namespace morvanex::lcfilter::designer
