// SPDX-License-Identifier: GPL-3.0-or-later
// |S21| of a terminated filter in dB, from the engine, for the many solves a search makes:
// the circuit is stamped once and solved at each frequency asked.
#pragma once

#include <optional>

#include "common/circuit/ac_system.h"
#include "common/circuit/filter_circuit.h"

namespace morvanex::xtal {

class S21Meter {
  public:
    explicit S21Meter(const circuit::FilterCircuit& filter);

    // No value where the engine has none (or the circuit could not be stamped).
    std::optional<double> db(double f);

  private:
    circuit::DrivenCircuit driven_;
    std::optional<circuit::AcSystem> system_;
    double offset_db_ = 0;  // from V(out) / V(src) to S21
};

// Where |S21| falls through `level_db` (negative) between `inside` (above it) and `outside`
// (below it), by bisection to 1e-9 of their distance; none where the engine fails.
std::optional<double> crossing_hz(S21Meter& meter, double level_db, double inside, double outside);

}  // namespace morvanex::xtal
