// SPDX-License-Identifier: GPL-3.0-or-later
// The elliptic (Cauer) rational function of a lowpass with its passband edge at 1 rad/s: its
// reflection zeros cd(u_i K, k) and transmission zeros 1 / (k cd(u_i K, k)), u_i = (2i - 1) / n,
// from the selectivity k (passband edge over stopband edge), and the degree equation
// n K'/K = K1'/K1 that ties k to the discrimination k1 and so to the stopband attenuation.
// Jacobi elliptic functions and the complete elliptic integral come from Boost.Math; the
// modulus of a given period ratio from theta series in whichever nome is small.
//
// An even order has no transmission zero at infinity, so it cannot be a ladder as it is.
// Its usable forms move zeros with a change of variable in x = w^2 that keeps the passband
// edge at 1: the plain form sends the highest transmission zero to infinity (its response at
// DC stays at the bottom of the ripple, so it needs unequal terminations); the modified form
// also sends the lowest reflection zero to DC, so it passes DC whole between equal ones.
// The stopband edge moves up a little; the attenuation beyond it is unchanged.
#pragma once

#include <vector>

#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::synthesis {

// Boost.Math in long double: the zeros only define the response the ladder is then built for,
// and its own rounding is far below what a part can hold.
using Wide = long double;

struct Modulus {
    Wide k = 0;        // selectivity: passband edge over stopband edge, 0 < k < 1
    Wide k_prime = 1;  // sqrt(1 - k^2), kept apart where k is close to 1
};

// K'/K of a modulus, and the modulus of a ratio.
Wide period_ratio(const Modulus& m);
Modulus modulus_of_ratio(Wide ratio);

// The elliptic lowpass of one order and ripple: its zeros in x = w^2, and its stopband.
struct EllipticZeros {
    int order = 0;
    Modulus selectivity;  // of the odd, or the even (before it is moved) rational function
    // Reflection zeros above 0, each a double zero of |F|^2 in x, and how often |F|^2 has the
    // factor x (1 for odd orders, 2 for the modified even form, else 0).
    std::vector<Wide> reflection_x;
    int reflection_at_origin = 0;
    std::vector<Wide> transmission_x;  // finite transmission zeros
    Wide stop_edge = 0;                // rad/s, where the stopband attenuation is first reached
    Wide stop_attenuation_db = 0;
};

// For a selectivity that `order` and the ripple turn into a filter.
EllipticZeros elliptic_zeros(int order, Wide ripple_db, Modulus selectivity, EvenOrderForm form);

// The selectivity whose filter reaches `attenuation_db` beyond its stopband edge.
Modulus selectivity_for_attenuation(int order, Wide ripple_db, Wide attenuation_db);
// The selectivity whose filter (in the given even-order form) has its stopband edge at
// `stop_edge` rad/s.
Modulus selectivity_for_stop_edge(int order, Wide stop_edge, EvenOrderForm form);

}  // namespace morvanex::lcfilter::synthesis
