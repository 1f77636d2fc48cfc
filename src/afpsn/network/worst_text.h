// SPDX-License-Identifier: GPL-3.0-or-later
// The worst suppression of a network as every AF PSN window prints it (the parts list, the
// response and optimum windows).
#pragma once

#include <string>

namespace morvanex::afpsn {

// Below this the worst suppression is double-precision noise, and may even be -inf.
inline constexpr double kWorstNoiseFloorDb = -140;
inline constexpr double kWorstCeilingDb = 1000;
// "-63.74 dB" (two decimals, as the AF PSN graph prints), "below -140 dB" under the floor,
// "above 1000 dB" for a network that favours the wrong sideband that much.
std::string worst_text(double db);

}  // namespace morvanex::afpsn
