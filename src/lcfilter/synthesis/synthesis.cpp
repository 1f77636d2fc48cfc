// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/synthesis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "lcfilter/synthesis/characteristic.h"
#include "lcfilter/synthesis/ladder_expansion.h"
#include "lcfilter/synthesis/polynomial_roots.h"

namespace morvanex::lcfilter::synthesis {

namespace {

// A flat share this close to 1 is taken as 1: the load is exactly the one the ripple asks.
const Real kWhole = 1e-12L;
// The expansion ends in the load it was built for; one further off has lost its digits.
const Real kLoadAgreement = 1e-6L;
// The least stopband edge over passband edge an elliptic ladder is built for, less 1.
const Real kNarrowestTransition = 1e-9L;

// The input impedance (E + F) / (E - F) with the sign of F that puts the wanted element
// first: E and F have the same leading coefficient, and the polynomial where they cancel
// loses its top exactly.
struct InputImpedance {
    Polynomial num, den;

    Real at_dc() const { return num[0] / den[0]; }
};

InputImpedance input_impedance(const Polynomial& e, const Polynomial& f, FirstElement first) {
    // Series inductor first: a pole at infinity, E - F loses its top.
    const bool series = first == FirstElement::SeriesInductor;
    InputImpedance z{series ? e + f : e - f, series ? e - f : e + f};
    (series ? z.den : z.num).drop_leading();
    return z;
}

// Whether z0 lies nearer to r than to 1 / r (on a logarithmic scale).
bool load_on_wanted_side(Real z0, Real r) {
    using boost::multiprecision::fabs, boost::multiprecision::log;
    return fabs(log(z0 / r)) <= fabs(log(z0 * r));
}

// The zeros in the orders to try: the first that gives only positive elements wins. Taking
// the zeros from the one nearest the passband outwards works for the elliptic ladders; the
// others are there for any characteristic where it does not.
std::optional<Expansion> expand_some_order(const InputImpedance& z, std::vector<Real> zeros) {
    std::sort(zeros.begin(), zeros.end());
    do {
        if (auto e = expand(z.num, z.den, zeros)) return e;
    } while (std::next_permutation(zeros.begin(), zeros.end()));
    return std::nullopt;
}

}  // namespace

Synthesis synthesize(const PrototypeRequest& request) {
    Synthesis s;
    s.refusal = range_refusal(request);
    if (s.refusal != Refusal::None) return s;

    const Characteristic ch = characteristic(request);
    // A stopband this close to the passband (a low attenuation for a high order) leaves the
    // zeros between no digits to tell them apart: no ladder, as for one with a negative part.
    if (has_stopband(request.family) && !(ch.stop_edge > 1 + kNarrowestTransition)) {
        s.refusal = Refusal::NoPositiveLadder;
        return s;
    }
    // An elliptic stopband given by its edge: the attenuation there must make sense too.
    if (has_stopband(request.family) && request.stopband_given == StopbandGiven::Edge) {
        if (!(ch.stop_attenuation_db > request.ripple_db)) {
            s.refusal = Refusal::AttenuationNotAboveRipple;
            return s;
        }
        if (!(ch.stop_attenuation_db <= kMaxAttenuationDb)) {
            s.refusal = Refusal::AttenuationTooHigh;
            return s;
        }
    }
    const Real r = request.load_ratio;
    Real share = 4 * r / ((1 + r) * (1 + r)) / ch.dc_share();
    if (share > 1 + kWhole) {
        s.refusal = Refusal::LoadTooCloseToSource;
        return s;
    }
    if (share > 1 - kWhole) share = 1;

    const Polynomial e_x = (ch.p + ch.f) * (1 / share);
    const Polynomial e = spectral_factor(e_x).polynomial();
    std::optional<HalfPlaneFactor> f_factor;
    Polynomial f;
    if (share == 1 && ch.reflection) {
        f = *ch.reflection;
    } else {
        f_factor = spectral_factor(e_x - ch.p);
        f = f_factor->polynomial();
    }

    InputImpedance z = input_impedance(e, f, request.first_element);
    if (!boost::multiprecision::isfinite(z.at_dc())) {
        s.refusal = Refusal::NoPositiveLadder;
        return s;
    }
    if (!load_on_wanted_side(z.at_dc(), r)) {
        // Only a real zero of F, moved across, changes the sign of F at DC. F of an odd order
        // always has one; where none was told apart, its zeros ran together.
        if (!f_factor || f_factor->real.empty()) {
            s.refusal =
                request.order % 2 == 1 ? Refusal::NoPositiveLadder : Refusal::LoadOnOtherSide;
            return s;
        }
        z = input_impedance(e, f_factor->polynomial(true), request.first_element);
    }

    const std::optional<Expansion> expansion = expand_some_order(z, ch.transmission_zeros);
    if (!expansion || boost::multiprecision::fabs(expansion->load / r - 1) > kLoadAgreement) {
        s.refusal = Refusal::NoPositiveLadder;
        return s;
    }
    NormalizedLadder& ladder = s.ladder;
    ladder.branches = expansion->branches;
    ladder.load = static_cast<double>(expansion->load);
    ladder.peak_gain = static_cast<double>(share);
    for (Real w : ch.transmission_zeros) {
        ladder.transmission_zeros.push_back(static_cast<double>(w));
    }
    ladder.stop_edge = static_cast<double>(ch.stop_edge);
    ladder.stop_attenuation_db = static_cast<double>(ch.stop_attenuation_db);
    return s;
}

}  // namespace morvanex::lcfilter::synthesis
