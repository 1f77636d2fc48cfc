// SPDX-License-Identifier: GPL-3.0-or-later
// The response a family asks of its lowpass, in the form a Darlington synthesis starts from:
// the squared magnitude of the transmission, peak 1,
//     |S21(jw)|^2 = p(x) / (p(x) + f(x)),   x = w^2,
// where p = |P(jw)|^2 holds the finite transmission zeros (p = 1 for an all-pole family) and
// f = |F(jw)|^2 the reflection zeros. Families defined by their zeros (Butterworth, Chebyshev,
// elliptic) also give F(s) itself, whose zeros lie on the axis where no root finder should
// have to find them; the others (Bessel, Gaussian, Legendre) give only f.
#pragma once

#include <optional>
#include <vector>

#include "lcfilter/synthesis/polynomial.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::synthesis {

struct Characteristic {
    Polynomial p;                          // in x
    Polynomial f;                          // in x
    std::vector<Real> transmission_zeros;  // finite, rad/s, ascending
    std::optional<Polynomial> reflection;  // F(s), when exact
    // Elliptic: the stopband edge (rad/s) and the attenuation from there on.
    Real stop_edge = 0;
    Real stop_attenuation_db = 0;

    // |S21|^2 at DC relative to its peak.
    Real dc_share() const { return p[0] / (p[0] + f[0]); }
};

// The characteristic of a prototype whose fields pass their checks (not its terminations).
Characteristic characteristic(const PrototypeRequest& request);

}  // namespace morvanex::lcfilter::synthesis
