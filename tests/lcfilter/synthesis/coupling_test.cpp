// SPDX-License-Identifier: GPL-3.0-or-later
// Coupling and end coefficients against the classic tables (normalised to the prototype's
// passband edge), both ladder forms, and the ladders that are no chain of resonators.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "lcfilter/synthesis/coupling.h"
#include "lcfilter/synthesis/synthesis.h"

namespace morvanex::lcfilter::synthesis {
namespace {

struct Row {
    Family family;
    double ripple_db;
    int order;
    double q;   // q_in = q_out (symmetric ladders between equal ends)
    double k12;
};

// Butterworth: g = 1, 2, 1; Chebyshev 0.5 dB, n = 3: g = 1.5963, 1.0967, 1.5963.
constexpr Row kRows[] = {
    {Family::Butterworth, 0, 3, 1.0, 0.707107},
    {Family::Chebyshev, 0.5, 3, 1.5963, 0.755794},
    {Family::Butterworth, 0, 2, 1.414214, 0.707107},
};

TEST(CouplingCoefficients, MatchTheTablesInBothForms) {
    for (const Row& row : kRows) {
        for (FirstElement first : {FirstElement::ShuntCapacitor, FirstElement::SeriesInductor}) {
            PrototypeRequest p;
            p.family = row.family;
            p.ripple_db = row.ripple_db;
            p.order = row.order;
            p.first_element = first;
            const Synthesis s = synthesize(p);
            ASSERT_EQ(s.refusal, Refusal::None);
            const auto c = coupling_coefficients(s.ladder);
            ASSERT_TRUE(c.has_value());
            EXPECT_EQ(c->resonators(), row.order);
            EXPECT_NEAR(c->q_in, row.q, 1e-4);
            EXPECT_NEAR(c->q_out, row.q, 1e-4);
            EXPECT_NEAR(c->k[0], row.k12, 1e-4);
        }
    }
}

TEST(CouplingCoefficients, DualLaddersBetweenUnequalEndsGiveTheSameCoefficients) {
    // A shunt capacitor first into 2 ohms is the dual of a series inductor first into half
    // an ohm: q_out reads the load as a resistance after a shunt capacitor and as a
    // conductance after a series inductor, so both give one set of coefficients.
    std::optional<CouplingCoefficients> c[2];
    int i = 0;
    for (auto [first, load] : {std::pair{FirstElement::ShuntCapacitor, 2.0},
                               std::pair{FirstElement::SeriesInductor, 0.5}}) {
        PrototypeRequest p;
        p.family = Family::Butterworth;
        p.order = 3;
        p.load_ratio = load;
        p.first_element = first;
        const Synthesis s = synthesize(p);
        ASSERT_EQ(s.refusal, Refusal::None);
        c[i++] = coupling_coefficients(s.ladder);
        ASSERT_TRUE(c[i - 1].has_value());
    }
    EXPECT_NEAR(c[0]->q_in, c[1]->q_in, 1e-9);
    EXPECT_NEAR(c[0]->q_out, c[1]->q_out, 1e-9);
    EXPECT_NEAR(c[0]->k[1], c[1]->k[1], 1e-9);
}

TEST(CouplingCoefficients, NoneForAnEllipticLadder) {
    PrototypeRequest p;
    p.family = Family::Elliptic;
    p.order = 5;
    const Synthesis s = synthesize(p);
    ASSERT_EQ(s.refusal, Refusal::None);
    EXPECT_FALSE(coupling_coefficients(s.ladder).has_value());
    EXPECT_FALSE(coupling_coefficients(NormalizedLadder{}).has_value());
}

}  // namespace
}  // namespace morvanex::lcfilter::synthesis
