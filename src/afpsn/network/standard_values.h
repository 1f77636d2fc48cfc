// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding parts to the values one can buy: resistors to the E96 series, capacitors to E24.
#pragma once

#include "afpsn/network/response.h"

namespace morvanex::afpsn {

// The nearest value of the series (nearest by ratio, so on a log scale) in any decade;
// a value that is not a positive finite number is returned unchanged.
double nearest_e96(double value);
double nearest_e24(double value);

// Every R (the sections' and the feedback pair) to E96 and every C to E24.
Network standard_values(const Network& network);

}  // namespace morvanex::afpsn
