// SPDX-License-Identifier: GPL-3.0-or-later
// The units the designers print their parts in, as factors to the engine's ohms and farads.
#pragma once

namespace morvanex::circuit {

inline constexpr double kOhmsPerKohm = 1e3;
inline constexpr double kFaradsPerNf = 1e-9;

}  // namespace morvanex::circuit
