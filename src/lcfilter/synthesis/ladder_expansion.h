// SPDX-License-Identifier: GPL-3.0-or-later
// The continued-fraction expansion of a ladder's input impedance into its branches: a pole at
// infinity is removed whole as a series inductor (or, from an admittance, a shunt capacitor);
// at a finite transmission zero it is first removed only in part (zero shifting), so that the
// remainder vanishes there, and the pole this leaves in the inverse is removed as the
// resonator that makes the zero.
#pragma once

#include <optional>
#include <vector>

#include "lcfilter/synthesis/ladder.h"
#include "lcfilter/synthesis/polynomial.h"

namespace morvanex::lcfilter::synthesis {

struct Expansion {
    std::vector<Branch> branches;
    Real load = 0;  // ohms
};

// The branches of Z = num / den (with a pole or a zero at infinity), the finite transmission
// zeros (rad/s) taken in the order given. No value where an element comes out negative or not
// finite (another order of the zeros may then work) or the remainder is no resistance.
std::optional<Expansion> expand(Polynomial num, Polynomial den, const std::vector<Real>& zeros);

}  // namespace morvanex::lcfilter::synthesis
