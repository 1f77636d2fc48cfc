// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/optimum/optimum.h"

#include <algorithm>
#include <cmath>

#include "afpsn/network/standard_values.h"
#include "common/elliptic_functions.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

constexpr double kMaxBandRatio = 100000;
constexpr double kMinTargetDb = 10;
constexpr double kMaxTargetDb = 150;
// Parts one can build: outside these R the capacitors become absurd.
constexpr double kLowestResistanceKohm = 0.01;
constexpr double kHighestResistanceKohm = 10000;

// C in nF of a section with R in kOhm and its pole in Hz: 2 PAI f R C = 1.
double capacitance_nf(double pole_hz, double r_kohm) {
    return 1000000 / (2 * PAI * pole_hz * r_kohm);
}

// K(k) from the complementary modulus: K = R_F(0, k'^2, 1). For a wide band k is so close
// to 1 that 1 - k^2 would keep only a few digits of k'^2.
double complete_elliptic_k(double k_prime) {
    return boost::math::ellint_rf(0.0, k_prime * k_prime, 1.0);
}

Network network_of(const std::vector<OptimumSection>& upper,
                   const std::vector<OptimumSection>& lower) {
    Network n;
    for (const OptimumSection& s : upper) n.upper.push_back(Section{s.r_kohm, s.c_nf});
    for (const OptimumSection& s : lower) n.lower.push_back(Section{s.r_kohm, s.c_nf});
    return n;
}

OptimumSection section_of(double pole_hz, double resistance_kohm, bool standard) {
    OptimumSection s{pole_hz, resistance_kohm, 0};
    if (standard) s.r_kohm = nearest_e96(s.r_kohm);
    // C follows the rounded R, so that only the rounding of C moves the pole.
    s.c_nf = capacitance_nf(pole_hz, s.r_kohm);
    if (standard) s.c_nf = nearest_e24(s.c_nf);
    return s;
}

// The ideal network of `sections` per line.
OptimumDesign design_of(double low, double high, int sections, double resistance_kohm,
                        bool standard) {
    OptimumDesign d;
    const std::vector<double> poles = optimum_poles(low, high, sections);
    // A lower pole lags more: the line with the lowest pole lags the other by about 90
    // degrees, so it is the lower line.
    for (std::size_t i = 0; i < poles.size(); ++i) {
        auto& line = i % 2 == 0 ? d.lower : d.upper;
        line.push_back(section_of(poles[i], resistance_kohm, standard));
    }
    d.network = network_of(d.upper, d.lower);
    d.worst = worst_suppression(d.network, low, high);
    return d;
}

}  // namespace

OptimumSettings::Refusal OptimumSettings::check() const {
    switch (band.check()) {
        case Band::Refusal::EdgeNotPositive:
            return Refusal::EdgeNotPositive;
        case Band::Refusal::EdgeOutOfRange:
            return Refusal::EdgeOutOfRange;
        case Band::Refusal::NotAscending:
            return Refusal::UpperNotAboveLower;
        case Band::Refusal::None:
            break;
    }
    if (!(band.high / band.low <= kMaxBandRatio)) return Refusal::RatioTooLarge;
    if (!whole_in(sections, kMinOptimumSections, kMaxOptimumSections)) return Refusal::Sections;
    if (!(target_db >= kMinTargetDb && target_db <= kMaxTargetDb)) return Refusal::Target;
    if (!(resistance_kohm >= kLowestResistanceKohm && resistance_kohm <= kHighestResistanceKohm)) {
        return Refusal::Resistance;
    }
    return Refusal::None;
}

std::vector<double> optimum_poles(double low, double high, int sections_per_line) {
    const int n = 2 * sections_per_line;
    const double k_prime = low / high;
    const double k = std::sqrt(1 - k_prime * k_prime);
    const double quarter_period = complete_elliptic_k(k_prime);
    const double centre = std::sqrt(low * high);
    std::vector<double> poles(n);
    // The poles lie in pairs about the centre, p_r p_(n+1-r) = low high, because
    // sc(K - u) = 1 / (k' sc(u)). Only the lower half is evaluated: there u <= K/2 and
    // cn stays well away from zero even when k is within 1e-10 of 1.
    for (int r = 1; r <= n / 2; ++r) {
        const double u = (2 * r - 1) * quarter_period / (2 * n);
        double cn = 0;
        const double sn = boost::math::jacobi_elliptic(k, u, &cn, static_cast<double*>(nullptr));
        const double p = centre * std::sqrt(k_prime) * sn / cn;
        poles[r - 1] = p;
        poles[n - r] = low * high / p;
    }
    std::sort(poles.begin(), poles.end());
    return poles;
}

OptimumDesign design_optimum(const OptimumSettings& settings) {
    if (settings.check() != OptimumSettings::Refusal::None) return {};
    return design_of(settings.band.low, settings.band.high, settings.section_count(),
                     settings.resistance_kohm, settings.standard_values);
}

SectionSearch fewest_sections(const OptimumSettings& settings) {
    if (settings.check() != OptimumSettings::Refusal::None) return {};
    SectionSearch found;
    // More sections never do worse, so the first count that reaches the target is the fewest.
    for (int s = kMinOptimumSections; s <= kMaxOptimumSections; ++s) {
        const OptimumDesign d =
            design_of(settings.band.low, settings.band.high, s, settings.resistance_kohm, false);
        found = {d.worst.suppression_db <= -settings.target_db, s, d.worst};
        if (found.reached) break;
    }
    return found;
}

}  // namespace morvanex::afpsn
