// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesized ladders against the prototype tables the LC window designs from: the same
// element values, whichever element comes first (the two forms are each other's duals).
#include <gtest/gtest.h>

#include <string>

#include "lcfilter/prototypes.h"
#include "lcfilter/synthesis/synthesis.h"

namespace morvanex::lcfilter::synthesis {
namespace {

constexpr int kTableOrders[] = {3, 5, 7, 9};
// The tables hold five or six figures.
constexpr double kTableFigures = 1e-5;

struct Row {
    Method method;
    Family family;
    double ripple_db;
};

// Every stored family but the image-parameter Constant K, which no transfer function has.
constexpr Row kRows[] = {
    {Method::ButterWorth, Family::Butterworth, 0}, {Method::Bessel, Family::Bessel, 0},
    {Method::Cheby001, Family::Chebyshev, 0.01},   {Method::Cheby005, Family::Chebyshev, 0.05},
    {Method::Cheby010, Family::Chebyshev, 0.10},   {Method::Cheby050, Family::Chebyshev, 0.50},
    {Method::Cheby100, Family::Chebyshev, 1.00},
};

TEST(LcSynthesisTables, LaddersEqualTheStoredPrototypesInBothForms) {
    for (const Row& row : kRows) {
        for (int n : kTableOrders) {
            for (FirstElement first :
                 {FirstElement::ShuntCapacitor, FirstElement::SeriesInductor}) {
                SCOPED_TRACE(std::string(method_name(row.method)) + " n=" + std::to_string(n) +
                             (first == FirstElement::SeriesInductor ? " L first" : " C first"));
                PrototypeRequest p;
                p.family = row.family;
                p.order = n;
                p.ripple_db = row.ripple_db;
                p.first_element = first;
                const Synthesis s = synthesize(p);
                ASSERT_EQ(s.refusal, Refusal::None);
                ASSERT_EQ(s.ladder.order(), n);
                // The whole Bessel ladder (it is not symmetric), the others mirrored.
                const Prototype stored = prototype(row.method, n);
                for (int k = 1; k <= n; ++k) {
                    const Branch& b = s.ladder.branches[static_cast<std::size_t>(k - 1)];
                    const bool capacitor = (first == FirstElement::ShuntCapacitor) == (k % 2 == 1);
                    EXPECT_EQ(b.kind, capacitor ? Branch::Kind::ShuntCapacitor
                                                : Branch::Kind::SeriesInductor)
                        << k;
                    EXPECT_NEAR(b.value(), stored.g(k), kTableFigures) << "g" << k;
                }
                EXPECT_NEAR(s.ladder.load, 1, 1e-12);
                EXPECT_NEAR(s.ladder.peak_gain, 1, 1e-12);
            }
        }
    }
}

}  // namespace
}  // namespace morvanex::lcfilter::synthesis
