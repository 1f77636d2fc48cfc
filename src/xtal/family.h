// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes a crystal ladder is designed for, and the normalised coefficients of each, read
// from the lowpass prototype the LC synthesis computes for it (never from printed tables).
// The minimum-loss form is the ladder whose prototype has every g-value 1: all couplings and
// both end coefficients 1, so all coupling capacitors come out equal and each end resistance
// equals their reactance.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "lcfilter/synthesis/coupling.h"
#include "lcfilter/synthesis/ladder.h"

namespace morvanex::xtal {

enum class Family { Butterworth, Chebyshev, Bessel, Gaussian, Legendre, MinimumLoss };
constexpr std::array<Family, 6> kFamilies{Family::Butterworth, Family::Chebyshev,
                                          Family::Bessel,      Family::Gaussian,
                                          Family::Legendre,    Family::MinimumLoss};
std::string_view family_name(Family family);  // "Chebyshev", "Minimum loss"
std::string_view family_key(Family family);   // "chebyshev", "minloss": the CLI's names
std::optional<Family> family_from_key(std::string_view key);

constexpr int kMinCrystals = 2;
constexpr int kMaxCrystals = 12;
constexpr double kMinRippleDb = 0.01;
constexpr double kMaxRippleDb = 3;

struct Prototype {
    lcfilter::synthesis::NormalizedLadder ladder;
    lcfilter::synthesis::CouplingCoefficients coefficients;  // at the passband edge (1 rad/s)
    // Where the prototype is 3 dB below its peak, over its passband edge (1 for Butterworth,
    // above 1 for Chebyshev).
    double omega_3db = 1;
};

// For an order of 2 to 12 crystals and (Chebyshev) a ripple of 0.01 to 3 dB; none otherwise.
std::optional<Prototype> prototype(Family family, int order, double ripple_db);

// The prototype's loss below its peak at a normalised frequency (rad/s), as the engine
// computes it for the ladder.
double prototype_loss_db(const Prototype& p, double omega);

}  // namespace morvanex::xtal
