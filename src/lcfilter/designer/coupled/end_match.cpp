// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/coupled/end_match.h"

#include <cmath>

namespace morvanex::lcfilter::designer {

// `left` is 1 - G R, so a match needs R < 1 / G. Then x = w Cs from (w Cs)^2 = G / (R (1 - G R)),
// and the shunt part is Cs / (1 + x^2 R^2). Example: R = 50 and G = 0.01 give left = 0.5 and x =
// 0.02, so the shunt part is half of Cs.
std::optional<SeriesMatch> series_match(double ohms, double conductance, double w) {
    const double left = 1 - conductance * ohms;
    if (!(left > 0) || !(conductance > 0)) return std::nullopt;
    const double x = std::sqrt(conductance / (ohms * left));  // w Cs
    return SeriesMatch{x / w, x / w / (1 + x * x * ohms * ohms)};
}

// `b` is the susceptance the resonator still needs. r and x are the series form of G + jB, since 1
// / (G + jB) = (G - jB) / (G^2 + B^2). Then bb2 = 1 / (R r) - 1 / R^2 needs r < R. The top
// reactance is x less the series reactance of R beside Cbottom, and it must be positive.
std::optional<TappedPair> tapped_pair(double ohms, double conductance, double capacitance_f,
                                      double w) {
    const double b = w * capacitance_f;
    const double mag2 = conductance * conductance + b * b;
    if (!(conductance > 0) || !(b > 0)) return std::nullopt;
    const double r = conductance / mag2, x = b / mag2;
    const double gs = 1 / ohms;
    const double bb2 = gs / r - gs * gs;
    if (!(bb2 > 0)) return std::nullopt;
    const double bb = std::sqrt(bb2);
    const double top_reactance = x - bb / (gs * gs + bb2);
    if (!(top_reactance > 0)) return std::nullopt;
    return TappedPair{1 / (w * top_reactance), bb / w};
}

// Ctop = C / (1 - n) and Cbottom = C / n put in series give C, and Ctop / (Ctop + Cbottom) = n.
// Example: R = 50 and G = 0.005 give n = 0.5, so both are 2C.
TappedPair classic_tap(double ohms, double conductance, double capacitance_f) {
    // Ctop / (Ctop + Cbottom) = sqrt(R G): the voltage ratio that turns R into 1 / G.
    const double n = std::sqrt(ohms * conductance);
    return TappedPair{capacitance_f / (1 - n), capacitance_f / n};
}

}  // namespace morvanex::lcfilter::designer
