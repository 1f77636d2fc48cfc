// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/family.h"

#include <cmath>

#include "common/circuit/ac_system.h"
#include "lcfilter/synthesis/ladder_loss.h"
#include "lcfilter/synthesis/real_ladder.h"
#include "lcfilter/synthesis/synthesis.h"

namespace morvanex::xtal {

namespace syn = lcfilter::synthesis;

namespace {

// Legendre and MinimumLoss both land on the synthesis's Legendre here, so a caller that needs the
// minimum-loss form checks for it first, as family_name and lowpass do.
syn::Family synthesis_family(Family family) {
    switch (family) {
        case Family::Butterworth:
            return syn::Family::Butterworth;
        case Family::Chebyshev:
            return syn::Family::Chebyshev;
        case Family::Bessel:
            return syn::Family::Bessel;
        case Family::Gaussian:
            return syn::Family::Gaussian;
        case Family::Legendre:
        case Family::MinimumLoss:
            break;
    }
    return syn::Family::Legendre;
}

}  // namespace

std::string_view family_name(Family family) {
    if (family == Family::MinimumLoss) return "Minimum loss";
    return syn::family_name(synthesis_family(family));
}

// The keys are matched exactly by family_from_key, so renaming one breaks reading that name back;
// MinimumLoss leaves the switch and gets "minloss".
std::string_view family_key(Family family) {
    switch (family) {
        case Family::Butterworth:
            return "butterworth";
        case Family::Chebyshev:
            return "chebyshev";
        case Family::Bessel:
            return "bessel";
        case Family::Gaussian:
            return "gaussian";
        case Family::Legendre:
            return "legendre";
        case Family::MinimumLoss:
            break;
    }
    return "minloss";
}

// A linear, case-sensitive search over kFamilies; an unknown key gives none.
std::optional<Family> family_from_key(std::string_view key) {
    for (Family f : kFamilies)
        if (family_key(f) == key) return f;
    return std::nullopt;
}

namespace {

// Returns the normalised lowpass ladder for the family, or none where the synthesis refuses the
// request.
std::optional<syn::NormalizedLadder> lowpass(Family family, int order, double ripple_db) {
    // Built directly rather than synthesised: shunt capacitor first, then alternating, every
    // element 1; order 3 gives C 1, L 1, C 1, into a load of 1.
    if (family == Family::MinimumLoss) {
        syn::NormalizedLadder unit;
        for (int k = 0; k < order; ++k) {
            syn::Branch b;
            b.kind =
                k % 2 == 0 ? syn::Branch::Kind::ShuntCapacitor : syn::Branch::Kind::SeriesInductor;
            (k % 2 == 0 ? b.capacitance : b.inductance) = 1;
            unit.branches.push_back(b);
        }
        unit.load = 1;
        // A ladder of unit elements between equal ends passes all at DC: its peak.
        unit.peak_gain = 1;
        return unit;
    }
    syn::PrototypeRequest r;
    r.family = synthesis_family(family);
    r.order = order;
    r.ripple_db = ripple_db;
    r.first_element = syn::FirstElement::ShuntCapacitor;
    if (family == Family::Chebyshev && order % 2 == 0) {
        // An even order sits at the bottom of its ripple at DC: ends as far apart as that loss
        // asks, the larger at the load after a series inductor first.
        const double eps = std::sqrt(std::pow(10, ripple_db / 10) - 1);
        const double root = std::sqrt(1 + eps * eps) + eps;
        r.load_ratio = root * root;
        r.first_element = syn::FirstElement::SeriesInductor;
    }
    const syn::Synthesis s = syn::synthesize(r);
    if (s.refusal != syn::Refusal::None) return std::nullopt;
    return s.ladder;
}

// The pass edge is set where the angular frequency is 1, with a 1 Ω source, so the circuit's edge
// sits at the prototype's 1 rad/s.
circuit::FilterCircuit normalised_circuit(const syn::NormalizedLadder& ladder) {
    syn::Scaling s;
    s.response = syn::ResponseType::Lowpass;
    s.pass_edge_hz = 1 / circuit::angular_frequency(1);
    s.source_ohms = 1;
    return syn::ladder_circuit(ladder, s);
}

}  // namespace

// Converts the normalised angular frequency to hertz for the engine. A point it has no answer for
// counts as infinite loss. The circuit and loss are rebuilt on every call.
double prototype_loss_db(const Prototype& p, double omega) {
    const syn::LadderLoss loss(normalised_circuit(p.ladder), p.ladder.peak_gain);
    return loss.at(omega / circuit::angular_frequency(1)).value_or(INFINITY);
}

std::optional<Prototype> prototype(Family family, int order, double ripple_db) {
    // The ripple test is written negated, so a NaN ripple is refused as well.
    if (order < kMinCrystals || order > kMaxCrystals) return std::nullopt;
    if (family == Family::Chebyshev && !(ripple_db >= kMinRippleDb && ripple_db <= kMaxRippleDb))
        return std::nullopt;
    auto ladder = lowpass(family, order, ripple_db);
    if (!ladder) return std::nullopt;
    auto coefficients = syn::coupling_coefficients(*ladder);
    if (!coefficients) return std::nullopt;
    // omega_3db starts at 1 and is replaced below once the crossing is found.
    Prototype p{*ladder, *coefficients, 1};
    // The 3 dB point: the outermost crossing, found stepping in from where the skirt is well
    // below it (the minimum-loss form's ripple may dip past 3 dB inside its passband).
    const syn::LadderLoss loss(normalised_circuit(p.ladder), p.ladder.peak_gain);
    const double hz = 1 / circuit::angular_frequency(1);
    const auto db_at = [&](double omega) { return loss.at(omega * hz).value_or(INFINITY); };
    // Ten times log10 of 2: the half-power loss.
    constexpr double kThreeDb = 3.0102999566398;
    double high = 1;
    while (db_at(high) < kThreeDb && high < 100) high *= 1.25;
    double low = high;
    while (db_at(low) > kThreeDb && low > 0.01) low /= 1.02;
    // Still above 3 dB at 0.01 rad/s means no crossing was found.
    if (db_at(low) > kThreeDb) return std::nullopt;
    high = low * 1.02;
    // Sixty halvings of the 2 % bracket reach well below a double's precision.
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (db_at(mid) < kThreeDb ? low : high) = mid;
    }
    p.omega_3db = (low + high) / 2;
    return p;
}

}  // namespace morvanex::xtal
