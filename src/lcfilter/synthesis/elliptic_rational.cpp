// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/elliptic_rational.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/elliptic_functions.h"
#include "lcfilter/synthesis/bracketed_root.h"

namespace morvanex::lcfilter::synthesis {

namespace {

constexpr Wide kPi = std::numbers::pi_v<Wide>;

// A modulus at the edge of what long double holds gives a NaN (and in the end a refused
// ladder) instead of an exception.
namespace policies = boost::math::policies;
using NoThrow = policies::policy<policies::domain_error<policies::errno_on_error>,
                                 policies::pole_error<policies::errno_on_error>,
                                 policies::overflow_error<policies::errno_on_error>,
                                 policies::evaluation_error<policies::errno_on_error>>;

// The smallest K'/K the even-order search tries: k' about 1e-12, an edge within 1e-24 of
// the passband edge.
constexpr Wide kLeastRatio = 0.06L;

// K(k) = R_F(0, k'^2, 1): from k' directly, so that k close to 1 keeps its digits.
Wide quarter_period(Wide k_prime) {
    return boost::math::ellint_rf(Wide(0), k_prime * k_prime, Wide(1), NoThrow());
}

// The ratios of theta functions of a nome q <= exp(-pi): theta2 / theta3 and theta4 / theta3,
// whose squares are the modulus and its complement.
struct ThetaRatios {
    Wide two_over_three = 0, four_over_three = 0;
};

ThetaRatios theta_ratios(Wide q) {
    Wide theta2 = 0, theta3 = 1, theta4 = 1;
    for (int m = 0; m < 12; ++m) {
        theta2 += std::pow(q, Wide(m * (m + 1)));
        if (m > 0) {
            const Wide term = 2 * std::pow(q, Wide(m * m));
            theta3 += term;
            theta4 += m % 2 == 0 ? term : -term;
        }
    }
    theta2 *= 2 * std::pow(q, Wide(0.25));
    return {theta2 / theta3, theta4 / theta3};
}

Wide ripple_epsilon(Wide ripple_db) {
    return std::sqrt(std::pow(Wide(10), ripple_db / 10) - 1);
}

// The change of variable of an even-order form, in x, from the rational function's zeros.
struct EvenMove {
    Wide highest_pole = 0;  // goes to infinity
    Wide lowest_zero = 0;   // goes to 0 (modified form only)
    bool zero_to_dc = false;

    Wide operator()(Wide x) const {
        if (!zero_to_dc) return x * (highest_pole - 1) / (highest_pole - x);
        const Wide c = (1 - lowest_zero) / (highest_pole - 1);
        return (x - lowest_zero) / (c * (highest_pole - x));
    }
};

struct RawZeros {
    std::vector<Wide> reflection_x, transmission_x;
};

RawZeros raw_zeros(int order, const Modulus& m) {
    RawZeros z;
    const Wide big_k = quarter_period(m.k_prime);
    for (int i = 1; i <= order / 2; ++i) {
        const Wide u = Wide(2 * i - 1) / order;
        const Wide w = boost::math::jacobi_cd(m.k, u * big_k, NoThrow());
        z.reflection_x.push_back(w * w);
        z.transmission_x.push_back(1 / (m.k * m.k * w * w));
    }
    return z;
}

}  // namespace

Wide period_ratio(const Modulus& m) {
    return quarter_period(m.k) / quarter_period(m.k_prime);
}

Modulus modulus_of_ratio(Wide ratio) {
    // The nome exp(-pi K'/K) is small for a small k; for a k close to 1 its complement is.
    if (ratio >= 1) {
        const ThetaRatios t = theta_ratios(std::exp(-kPi * ratio));
        return {t.two_over_three * t.two_over_three, t.four_over_three * t.four_over_three};
    }
    const ThetaRatios t = theta_ratios(std::exp(-kPi / ratio));
    return {t.four_over_three * t.four_over_three, t.two_over_three * t.two_over_three};
}

EllipticZeros elliptic_zeros(int order, Wide ripple_db, Modulus selectivity, EvenOrderForm form) {
    EllipticZeros e;
    e.order = order;
    e.selectivity = selectivity;
    const RawZeros raw = raw_zeros(order, selectivity);
    e.reflection_x = raw.reflection_x;
    e.transmission_x = raw.transmission_x;
    e.reflection_at_origin = order % 2;
    const Wide k1 = modulus_of_ratio(order * period_ratio(selectivity)).k;
    const Wide eps = ripple_epsilon(ripple_db);
    e.stop_attenuation_db = 10 * std::log10(1 + (eps / k1) * (eps / k1));

    Wide stop_x = 1 / (selectivity.k * selectivity.k);
    if (order % 2 == 0) {
        EvenMove move;
        move.highest_pole = *std::max_element(raw.transmission_x.begin(), raw.transmission_x.end());
        move.lowest_zero = *std::min_element(raw.reflection_x.begin(), raw.reflection_x.end());
        move.zero_to_dc = form == EvenOrderForm::Modified;
        e.transmission_x.clear();
        for (Wide x : raw.transmission_x) {
            if (x != move.highest_pole) e.transmission_x.push_back(move(x));
        }
        e.reflection_x.clear();
        for (Wide x : raw.reflection_x) {
            if (move.zero_to_dc && x == move.lowest_zero) continue;
            e.reflection_x.push_back(move(x));
        }
        if (move.zero_to_dc) e.reflection_at_origin = 2;
        stop_x = move(stop_x);
    }
    std::sort(e.transmission_x.begin(), e.transmission_x.end());
    std::sort(e.reflection_x.begin(), e.reflection_x.end());
    e.stop_edge = std::sqrt(stop_x);
    return e;
}

Modulus selectivity_for_attenuation(int order, Wide ripple_db, Wide attenuation_db) {
    const Wide eps = ripple_epsilon(ripple_db);
    const Wide k1 = eps / std::sqrt(std::pow(Wide(10), attenuation_db / 10) - 1);
    const Wide k1_prime = std::sqrt((1 - k1) * (1 + k1));
    return modulus_of_ratio(period_ratio({k1, k1_prime}) / order);
}

Modulus selectivity_for_stop_edge(int order, Wide stop_edge, EvenOrderForm form) {
    const Wide k = 1 / stop_edge;
    const Modulus direct{k, std::sqrt((stop_edge - 1) * (stop_edge + 1)) / stop_edge};
    if (order % 2 == 1) return direct;
    // The even forms move the edge up. On log(K'/K) the edge runs from the direct selectivity
    // (an edge at least as high as wanted) down towards k = 1 (an edge near 1).
    const auto miss = [&](Wide t) {
        const Modulus m = modulus_of_ratio(std::exp(t));
        return std::log(elliptic_zeros(order, 1, m, form).stop_edge / stop_edge);
    };
    const Wide hi = std::log(period_ratio(direct));
    const Wide lo = std::min(hi, std::log(kLeastRatio)) - 1e-6L;
    const Wide miss_lo = miss(lo), miss_hi = miss(hi);
    if (!(miss_lo < 0) || !(miss_hi >= 0)) return direct;
    return modulus_of_ratio(std::exp(bracketed_root(miss, lo, hi, miss_lo, miss_hi, 1e-16L)));
}

}  // namespace morvanex::lcfilter::synthesis
