// SPDX-License-Identifier: GPL-3.0-or-later
// The loss of a built ladder as the engine computes it, below the most the ladder passes (its
// peak gain, which unequal terminations hold under the available power): 0 dB at the peaks of
// its passband, its ripple at the passband edge, its attenuation in the stopband.
#pragma once

#include <optional>

#include "common/circuit/filter_circuit.h"

namespace morvanex::lcfilter::synthesis {

class LadderLoss {
  public:
    LadderLoss(const circuit::FilterCircuit& ladder, double peak_gain);

    // dB at f Hz; no value where the engine has none.
    std::optional<double> at(double hz) const;

  private:
    circuit::DrivenCircuit driven_;
    double offset_db_ = 0;  // from the engine's gain to the loss below the peak
};

}  // namespace morvanex::lcfilter::synthesis
