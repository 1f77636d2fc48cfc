// SPDX-License-Identifier: GPL-3.0-or-later
// How a termination R loads an end resonator with exactly the conductance G it needs at w,
// with the susceptance the match adds to the resonator counted as the capacitance it is:
//  - a series capacitor Cs from R to the resonator's top:
//        (w Cs)^2 = G / (R (1 - G R)),  shunt part  Cs / (1 + (w Cs R)^2),
//    possible only where R < 1 / G;
//  - a tapped pair, Ctop from the top to the tap, Cbottom from the tap to ground, R at the tap,
//    giving the resonator all the capacitance C it still needs beside its couplings: the pair
//    with R is the series impedance r - jX of G + jwC, so that
//        (w Cbottom)^2 = 1 / (R r) - 1 / R^2,   1 / (w Ctop) = X - w Cbottom / (1/R^2 + (w
//        Cbottom)^2),
//    possible only where r < R and the last comes out positive.
// The classic divider (Ctop Cbottom / (Ctop + Cbottom) = C, tap ratio sqrt(R / R_end)) holds
// only when the tap's own Q is high; classic_tap() gives it, to show what it really does.
#pragma once

#include <optional>

namespace morvanex::lcfilter::designer {

struct SeriesMatch {
    double series_f = 0;
    double shunt_f = 0;  // the capacitance it adds across the resonator at w
};
// None where no series capacitor can (R at or above 1 / G).
std::optional<SeriesMatch> series_match(double ohms, double conductance, double w);

struct TappedPair {
    double top_f = 0;
    double bottom_f = 0;
};
// None where no pair of positive capacitors can.
std::optional<TappedPair> tapped_pair(double ohms, double conductance, double capacitance_f,
                                      double w);

// The high-Q divider: the pair in series is `capacitance_f`, the tap at sqrt(R G) of the top.
TappedPair classic_tap(double ohms, double conductance, double capacitance_f);

}  // namespace morvanex::lcfilter::designer
