// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/stage_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "activefilter/settings.h"

namespace morvanex::activefilter {
namespace {

constexpr double kPi = std::numbers::pi;

// One section as derived from the poles: its frequency relative to the cutoff and its Q.
struct Stage {
    double f, q;
};

// The stages of one order from poles in the left half-plane: each complex pair is a
// second-order stage, the real pole the first-order section (Q 0.5). Ascending Q.
std::vector<Stage> stages_from_poles(const std::vector<std::complex<double>>& poles) {
    std::vector<Stage> stages;
    for (const auto& p : poles) {
        // Pairs are conjugate, so keeping poles with imaginary part at or above the tolerance
        // takes one of each. The tolerance also keeps the odd order's real pole, whose cos(pi/2)
        // leaves a tiny nonzero imaginary part.
        if (p.imag() < -1e-9) continue;  // one of each pair
        if (std::abs(p.imag()) <= 1e-9) {
            stages.push_back({std::abs(p.real()), 0.5});
        } else {
            // Q is |p| / (2|Re p|). Butterworth order 2 has its pole at (-0.7071, 0.7071), so |p|
            // is 1 and Q is 0.7071.
            stages.push_back({std::abs(p), std::abs(p) / (2 * std::abs(p.real()))});
        }
    }
    // A complex pole has |p| > |Re p|, so every pair's Q exceeds 0.5 and the real pole sorts
    // first, as the tables place it.
    std::sort(stages.begin(), stages.end(), [](Stage a, Stage b) { return a.q < b.q; });
    return stages;
}

std::vector<Stage> chebyshev(double ripple_db, int n) {
    // For a 1 dB ripple, 10^0.1 - 1 = 0.2589, so epsilon is 0.5088.
    const double epsilon = std::sqrt(std::pow(10, ripple_db / 10) - 1);
    const double a = std::asinh(1 / epsilon) / n;
    std::vector<std::complex<double>> poles;
    for (int j = 1; j <= n; ++j) {
        const double angle = (2 * j - 1) * kPi / (2 * n);
        // The poles lie on an ellipse with semi-axes sinh(a) and cosh(a); for an odd n, j =
        // (n+1)/2 gives the real pole at -sinh(a).
        poles.emplace_back(-std::sinh(a) * std::sin(angle), std::cosh(a) * std::cos(angle));
    }
    return stages_from_poles(poles);
}

std::vector<Stage> butterworth(int n) {
    std::vector<std::complex<double>> poles;
    for (int j = 1; j <= n; ++j) {
        const double angle = (2 * j - 1) * kPi / (2 * n);
        // These poles lie on the unit circle, so every f is 1 and Q is 1 / (2 sin angle).
        poles.emplace_back(-std::sin(angle), std::cos(angle));
    }
    return stages_from_poles(poles);
}

// Roots of the reverse Bessel polynomial of order n (Durand-Kerner). Their Q does not depend
// on the frequency scaling.
std::vector<Stage> bessel(int n) {
    std::vector<double> c(n + 1);  // coefficient of s^k
    for (int k = 0; k <= n; ++k) {
        // tgamma(m+1) is m!, so c_k = (2n-k)! / (2^(n-k) k! (n-k)!). For n = 2 this gives s^2 + 3s
        // + 3, whose roots -1.5 ± 0.866i give Q = 1.732/3 = 0.577.
        c[k] = std::tgamma(2 * n - k + 1) /
               (std::pow(2, n - k) * std::tgamma(k + 1) * std::tgamma(n - k + 1));
    }
    const auto poly = [&](std::complex<double> s) {
        std::complex<double> v = 0;
        for (int k = n; k >= 0; --k) v = v * s + c[k];
        // Dividing by the leading coefficient makes the polynomial monic, which the Durand-Kerner
        // update assumes.
        return v / c[n];
    };
    std::vector<std::complex<double>> roots;
    // The starting guesses are powers of 0.4+0.9i: distinct and off the real axis, so no two of
    // them start out equal.
    for (int k = 0; k < n; ++k) roots.push_back(std::pow(std::complex<double>(0.4, 0.9), k));
    // A fixed 500 sweeps with no convergence test; each root is updated in place and used at once
    // by the next.
    for (int iteration = 0; iteration < 500; ++iteration) {
        for (int i = 0; i < n; ++i) {
            std::complex<double> d = 1;
            for (int j = 0; j < n; ++j) {
                if (j != i) d *= roots[i] - roots[j];
            }
            roots[i] -= poly(roots[i]) / d;
        }
    }
    // Q is a ratio of pole magnitudes, so any frequency scaling leaves it unchanged; the f these
    // roots give is not the table's.
    return stages_from_poles(roots);
}

// A transcription slip in any of the 114 figures shows here. The tables keep six or more
// significant digits; Bessel keeps five (1.1263 for 1.12626).
TEST(StageTables, FollowFromThePolesOfTheirMethod) {
    struct Case {
        Method method;
        double ripple_db;  // Chebyshev only
        bool check_f;      // Bessel's frequency scaling is its own, checked by the response
        double tolerance;
    };
    // Tolerances are relative, scaled by the expected figure.
    const Case cases[] = {
        {Method::ButterWorth, 0, true, 1e-6},     {Method::Chebyshev01, 0.1, true, 2e-5},
        {Method::Chebyshev025, 0.25, true, 2e-5}, {Method::Chebyshev05, 0.5, true, 2e-5},
        {Method::Chebyshev10, 1.0, true, 2e-5},   {Method::Bessel, 0, false, 5e-5},
    };
    for (const Case& c : cases) {
        const StageTable& table = stage_table(c.method);
        for (int n = kMinOrder; n <= kMaxOrder; ++n) {
            SCOPED_TRACE(std::string(method_caption(c.method)) + " order " + std::to_string(n));
            const std::vector<Stage> expected = c.method == Method::ButterWorth ? butterworth(n)
                                                : c.method == Method::Bessel
                                                    ? bessel(n)
                                                    : chebyshev(c.ripple_db, n);
            // One section per conjugate pair plus one for an odd order's real pole; for example,
            // order 7 has 4 sections.
            ASSERT_EQ(static_cast<int>(expected.size()), stage_count(n));
            for (int k = 1; k <= stage_count(n); ++k) {
                // stage_index maps an order and a one-based stage to the flat table slot.
                const int i = stage_index(n, k);
                EXPECT_NEAR(table.q[i], expected[k - 1].q, c.tolerance * expected[k - 1].q)
                    << "stage " << k;
                if (c.check_f) {
                    EXPECT_NEAR(table.f[i], expected[k - 1].f, c.tolerance * expected[k - 1].f)
                        << "stage " << k;
                }
            }
        }
    }
}

TEST(StageTables, OddOrdersStartWithTheFirstOrderSectionAndQRises) {
    for (Method m : kMethods) {
        const StageTable& table = stage_table(m);
        for (int n = kMinOrder; n <= kMaxOrder; ++n) {
            SCOPED_TRACE(std::string(method_caption(m)) + " order " + std::to_string(n));
            EXPECT_EQ(first_order_section(n, 1), n % 2 == 1);
            if (n % 2 == 1) {
                // The first-order section's Q is stored as exactly 0.5.
                EXPECT_EQ(table.q[stage_index(n, 1)], 0.5);
            }
            for (int k = 2; k <= stage_count(n); ++k) {
                EXPECT_GT(table.q[stage_index(n, k)], table.q[stage_index(n, k - 1)]);
            }
        }
    }
    // Order 8's last stage fills the table's last slot, so the orders are packed with no gap at
    // the end.
    EXPECT_EQ(stage_index(kMaxOrder, stage_count(kMaxOrder)), kTableStages - 1);
    EXPECT_EQ(stage_table(Method::ButterWorth).q[kTableStages - 1], 2.562915);
    EXPECT_EQ(stage_table(Method::Chebyshev10).q[kTableStages - 1], 14.240451);
}

TEST(StageTables, SelectingAMethodReplacesTheWholeWorkingTable) {
    Settings s;
    EXPECT_EQ(s.method_text, "Butter Worth");
    s.cutoff_hz = 1000;
    // Selecting a second method must overwrite everything the first one put in place.
    s.select_method(Method::Chebyshev05);
    s.select_method(Method::Bessel);
    EXPECT_EQ(s.method_text, "Bessel");
    // Bessel's order 7 Q values, kept to five significant digits.
    const double order7[] = {0.5, 0.53235, 0.66083, 1.1263};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.stage_q[stage_index(7, k)], order7[k - 1]);
    EXPECT_EQ(s.stage_f, stage_table(Method::Bessel).f);
    EXPECT_EQ(s.stage_q, stage_table(Method::Bessel).q);
    // select_method leaves the cutoff and the other fields as they were.
    EXPECT_EQ(s.cutoff_hz, 1000);  // only the table changes
}

}  // namespace
}  // namespace morvanex::activefilter
