// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/ladder.h"

namespace morvanex::lcfilter::synthesis {

// Each branch with a positive inductance counts once, so a tank or resonator adds one inductor, as
// a series inductor does.
int NormalizedLadder::inductors() const {
    int count = 0;
    for (const Branch& b : branches) count += b.inductance > 0 ? 1 : 0;
    return count;
}

// Likewise one per resonator or lone capacitor.
int NormalizedLadder::capacitors() const {
    int count = 0;
    for (const Branch& b : branches) count += b.capacitance > 0 ? 1 : 0;
    return count;
}

}  // namespace morvanex::lcfilter::synthesis
