// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/ladder_loss.h"

#include <cmath>

namespace morvanex::lcfilter::synthesis {

LadderLoss::LadderLoss(const circuit::FilterCircuit& ladder, double peak_gain)
    : driven_(circuit::driven(ladder)) {
    // The engine gives 20 log |V(out) / V(src)|; the transducer gain adds 4 R_S / R_L, and
    // the loss is counted from the peak.
    const circuit::Terminations& t = ladder.terminations;
    offset_db_ = 10 * std::log10(peak_gain) - 10 * std::log10(4 * t.source_ohms / t.load_ohms);
}

std::optional<double> LadderLoss::at(double hz) const {
    const auto gain = circuit::gain_db(driven_, hz);
    if (!gain) return std::nullopt;
    return offset_db_ - *gain;
}

}  // namespace morvanex::lcfilter::synthesis
