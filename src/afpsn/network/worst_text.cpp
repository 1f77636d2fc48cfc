// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/worst_text.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::afpsn {

std::string worst_text(double db) {
    if (std::isnan(db)) return {};
    if (!(db > kWorstNoiseFloorDb))
        return std::string("below ").append(plain_text(kWorstNoiseFloorDb)).append(" dB");
    // A network far off its band can pass the wrong sideband without bound (+inf at a phase
    // error of 180 degrees); the pattern would print every digit.
    if (!(db < kWorstCeilingDb))
        return std::string("above ").append(plain_text(kWorstCeilingDb)).append(" dB");
    return format(db, "###.00") + " dB";
}

}  // namespace morvanex::afpsn
