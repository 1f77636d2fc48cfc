// SPDX-License-Identifier: GPL-3.0-or-later
// Coupled-resonator bandpass filters against the engine: the circuit designed for each
// all-pole family keeps the family's ripple, its -3 dB width and its centre; with a lossy
// coil the centre loss is the one predicted; the refusals name the box, the lowest coil Q
// and the narrowest bandwidth.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lcfilter/designer/coupled/coupled_design.h"
#include "lcfilter/designer/coupled/coupled_figures.h"

namespace morvanex::lcfilter::designer {
namespace {

using synthesis::Family;

CoupledSettings at_14mhz(Family family, int resonators, double fraction, EndMatch match) {
    CoupledSettings s;
    s.family = family;
    s.resonators = resonators;
    s.ripple_db = 0.1;
    s.center_hz = 14e6;
    s.bandwidth_hz = fraction * s.center_hz;
    s.bandwidth_is = BandwidthIs::ThreeDb;
    s.inductance_h = 1e-6;
    s.end_match = match;
    return s;
}

std::string named(const CoupledSettings& s) {
    return std::string(synthesis::family_name(s.family)) + " n=" + std::to_string(s.resonators) +
           " width " + std::to_string(s.bandwidth_hz / s.center_hz) +
           (s.end_match == EndMatch::TappedPair ? " tapped" : " series");
}

// Lossless coils, 2-5 resonators, -3 dB widths up to 10 % of the centre: the ripple of the
// Chebyshev filters, the -3 dB width and the centre of every family. The ends' match loads
// the resonators a little more or less off the resonance than the mapped prototype asks; at
// 10 % that widens a two-resonator filter matched by a tapped pair by 2.1 %.
TEST(CoupledDesign, KeepsTheFamilysShapeWidthAndCentre) {
    int designed = 0;
    for (Family f : {Family::Butterworth, Family::Chebyshev, Family::Bessel, Family::Gaussian,
                     Family::Legendre}) {
        for (int n = 2; n <= 5; ++n) {
            for (double fraction : {0.01, 0.05, 0.10}) {
                for (EndMatch m : {EndMatch::SeriesCapacitor, EndMatch::TappedPair}) {
                    const CoupledSettings s = at_14mhz(f, n, fraction, m);
                    const CoupledDesign d = design_coupled(s);
                    // A 1 µH coil is too large for the widest Gaussian and Bessel filters of
                    // four and five resonators: their couplings leave no tuning capacitance.
                    if (d.refusal) {
                        EXPECT_TRUE(fraction > 0.05 && n >= 4) << named(s) << d.refusal->message;
                        continue;
                    }
                    ++designed;
                    const auto fig = coupled_figures(s, d);
                    ASSERT_TRUE(fig) << named(s);
                    if (f == Family::Chebyshev) {
                        EXPECT_NEAR(fig->ripple_db, 0.1, 0.1) << named(s);
                    }
                    const double width = fig->three_db.high_hz - fig->three_db.low_hz;
                    const double tolerance = m == EndMatch::TappedPair && n == 2 ? 0.025 : 0.02;
                    EXPECT_NEAR(width / s.bandwidth_hz, 1, tolerance) << named(s);
                    const double centre = std::sqrt(fig->three_db.high_hz * fig->three_db.low_hz);
                    EXPECT_NEAR(centre / s.center_hz, 1, 0.005) << named(s);
                    EXPECT_LT(fig->least_loss_db, 0.01) << named(s);
                }
            }
        }
    }
    EXPECT_GT(designed, 100);
}

// The edge entered is the ripple edge of a Chebyshev filter: the loss there is the ripple.
TEST(CoupledDesign, PassbandEdgeOfAChebyshevFilterIsTheRippleEdge) {
    CoupledSettings s = at_14mhz(Family::Chebyshev, 4, 0.03, EndMatch::SeriesCapacitor);
    s.ripple_db = 0.5;
    s.bandwidth_is = BandwidthIs::PassbandEdge;
    const CoupledDesign d = design_coupled(s);
    ASSERT_FALSE(d.refusal);
    const auto fig = coupled_figures(s, d);
    ASSERT_TRUE(fig);
    EXPECT_NEAR(fig->ripple_db, 0.5, 0.1);
    // An even order passes its centre at the bottom of the ripple.
    EXPECT_NEAR(fig->centre_loss_db, 0.5, 0.05);
    EXPECT_NEAR(d.predicted_centre_loss_db, 0.5, 0.05);
    const double w3 = d.design_3db.high_hz - d.design_3db.low_hz;
    EXPECT_GT(w3, s.bandwidth_hz);
    EXPECT_NEAR((fig->three_db.high_hz - fig->three_db.low_hz) / w3, 1, 0.02);
}

struct LossyCase {
    Family family;
    int n;
    double fraction;
    double coil_q;
    std::optional<double> capacitor_q;
    EndMatch match;
};

// A lossy coil: the centre loss is the predicted one; two resonators keep their shape after
// that flat loss; three of Q 200 at 3 % round the passband by about half a dB.
TEST(CoupledDesign, LossyCoilCostsThePredictedCentreLoss) {
    const LossyCase cases[] = {
        {Family::Butterworth, 2, 0.03, 200, std::nullopt, EndMatch::SeriesCapacitor},
        {Family::Chebyshev, 2, 0.03, 150, 1000, EndMatch::TappedPair},
        {Family::Butterworth, 3, 0.03, 200, std::nullopt, EndMatch::SeriesCapacitor},
        {Family::Chebyshev, 3, 0.02, 250, 500, EndMatch::TappedPair},
        {Family::Chebyshev, 5, 0.05, 100, std::nullopt, EndMatch::SeriesCapacitor},
        {Family::Bessel, 4, 0.05, 120, 1000, EndMatch::TappedPair},
        {Family::Legendre, 5, 0.08, 200, std::nullopt, EndMatch::TappedPair},
    };
    for (const LossyCase& c : cases) {
        CoupledSettings s = at_14mhz(c.family, c.n, c.fraction, c.match);
        s.coil_q = c.coil_q;
        s.capacitor_q = c.capacitor_q;
        s.inductance_h = 0.6e-6;
        const CoupledDesign d = design_coupled(s);
        ASSERT_FALSE(d.refusal) << named(s) << d.refusal->message;
        const auto fig = coupled_figures(s, d);
        ASSERT_TRUE(fig);
        EXPECT_GT(d.predicted_centre_loss_db, 0.3) << named(s);
        EXPECT_NEAR(fig->centre_loss_db, d.predicted_centre_loss_db, 0.2) << named(s);
        if (c.n == 2) {
            EXPECT_LT(fig->rounding_db, 0.2) << named(s);
        }
        if (c.n == 3 && c.family == Family::Butterworth) {
            EXPECT_GT(fig->rounding_db, 0.3);
            EXPECT_LT(fig->rounding_db, 0.8);
        }
    }
}

TEST(CoupledDesign, ACoilOfTooLowAQNamesTheLowestQAndTheNarrowestBandwidth) {
    CoupledSettings s = at_14mhz(Family::Butterworth, 3, 0.01, EndMatch::SeriesCapacitor);
    s.bandwidth_is = BandwidthIs::PassbandEdge;  // q = 1 at the 3 dB edge: loaded Q 100
    s.coil_q = 90;
    const CoupledDesign d = design_coupled(s);
    ASSERT_TRUE(d.refusal);
    EXPECT_EQ(d.refusal->field, CoupledField::CoilQ);
    EXPECT_NE(d.refusal->message.find("at least 101"), std::string::npos) << d.refusal->message;
    EXPECT_NE(d.refusal->message.find("at least 155.6 kHz"), std::string::npos)
        << d.refusal->message;
    // Just past either figure the design is made.
    CoupledSettings q_ok = s;
    q_ok.coil_q = 101;
    EXPECT_FALSE(design_coupled(q_ok).refusal);
    CoupledSettings wide_ok = s;
    wide_ok.bandwidth_hz = 155.7e3;
    EXPECT_FALSE(design_coupled(wide_ok).refusal);
}

TEST(CoupledDesign, RefusalsNameTheirBox) {
    struct Case {
        const char* what;
        void (*change)(CoupledSettings&);
        CoupledField field;
    };
    const Case cases[] = {
        {"elliptic", [](CoupledSettings& s) { s.family = Family::Elliptic; }, CoupledField::Family},
        {"one resonator", [](CoupledSettings& s) { s.resonators = 1; }, CoupledField::Resonators},
        {"nine resonators", [](CoupledSettings& s) { s.resonators = 9; }, CoupledField::Resonators},
        {"31 %", [](CoupledSettings& s) { s.bandwidth_hz = 0.31 * s.center_hz; },
         CoupledField::Bandwidth},
        {"no inductance", [](CoupledSettings& s) { s.inductance_h = 0; }, CoupledField::Inductance},
        {"negative Q", [](CoupledSettings& s) { s.coil_q = -5; }, CoupledField::CoilQ},
        {"capacitor Q 0", [](CoupledSettings& s) { s.capacitor_q = 0; }, CoupledField::CapacitorQ},
        {"capacitors too lossy", [](CoupledSettings& s) { s.capacitor_q = 20; },
         CoupledField::CapacitorQ},
        {"coil too large", [](CoupledSettings& s) { s.inductance_h = 60e-6; },
         CoupledField::Inductance},
        {"series cap cannot lower", [](CoupledSettings& s) { s.source_ohms = 20e3; },
         CoupledField::SourceR},
        {"no tapped pair",
         [](CoupledSettings& s) {
             s.end_match = EndMatch::TappedPair;
             s.load_ohms = 20e3;
         },
         CoupledField::LoadR},
    };
    for (const Case& c : cases) {
        CoupledSettings s = at_14mhz(Family::Chebyshev, 3, 0.03, EndMatch::SeriesCapacitor);
        c.change(s);
        const CoupledDesign d = design_coupled(s);
        ASSERT_TRUE(d.refusal) << c.what;
        EXPECT_EQ(d.refusal->field, c.field) << c.what << ": " << d.refusal->message;
        EXPECT_TRUE(d.circuit.netlist.elements.empty()) << c.what;
    }
}

}  // namespace
}  // namespace morvanex::lcfilter::designer
