// SPDX-License-Identifier: GPL-3.0-or-later
// A phasor as the tools read and print it: its magnitude and phase, never a complex number.
#pragma once

#include <cmath>
#include <numbers>

namespace morvanex::circuit {

struct Polar {
    double magnitude = 0;
    double phase = 0;  // radians, -pi..pi

    double db() const { return 20 * std::log10(magnitude); }
    double phase_degrees() const { return phase * 180 / std::numbers::pi; }
};

}  // namespace morvanex::circuit
