// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/band.h"

namespace morvanex::afpsn {

namespace {
bool within_range(double edge) {
    return edge >= kLowestBandEdge && edge <= kHighestBandEdge;
}
}  // namespace

Band::Refusal Band::check() const {
    // Written so that NaN fails every test.
    if (!(low > 0) || !(high > 0)) return Refusal::EdgeNotPositive;
    if (!within_range(low) || !within_range(high)) return Refusal::EdgeOutOfRange;
    if (!(high > low)) return Refusal::NotAscending;
    return Refusal::None;
}

}  // namespace morvanex::afpsn
