// SPDX-License-Identifier: GPL-3.0-or-later
// The fewest parts for a lowpass mask: a 7.3 MHz transmitter harmonic filter (0.1 dB up to
// 7.3 MHz, 50 dB from the second harmonic at 14.6 MHz on), whose orders follow from the
// families' closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lcfilter/synthesis/family_responses.h"
#include "lcfilter/synthesis/ladder_loss.h"
#include "lcfilter/synthesis/mask_search.h"
#include "lcfilter/synthesis/real_ladder.h"

namespace morvanex::lcfilter::synthesis {
namespace {

const FamilyFit& fit_of(const MaskSearch& search, Family family) {
    for (const FamilyFit& f : search.fits) {
        if (f.family == family) return f;
    }
    static const FamilyFit none;
    ADD_FAILURE() << "no fit for " << family_name(family);
    return none;
}

// Attenuation at twice the passband edge of ladders whose loss there is 0.1 dB.
double butterworth_db(int n) {
    return 10 * std::log10(1 + testing::eps_squared(0.1) * std::pow(2.0, 2 * n));
}
double chebyshev_db(int n) {
    return 10 * std::log10(1 + testing::eps_squared(0.1) * std::pow(testing::chebyshev_t(n, 2), 2));
}

TEST(LcSynthesisMask, HarmonicLowpassNamesTheFewestOrderOfEachFamily) {
    const Mask mask;  // 7.3 MHz, 0.1 dB, 14.6 MHz, 50 dB, 50 ohms
    const MaskSearch search = search_mask(mask);
    ASSERT_EQ(search.refusal, Refusal::None);
    ASSERT_EQ(search.fits.size(), kFamilies.size());

    const struct {
        Family family;
        int order, inductors, capacitors;
        double margin_db;  // from the closed form
        double one_less_db;
    } met[] = {
        {Family::Butterworth, 12, 6, 6, butterworth_db(12) - 50, butterworth_db(11)},
        {Family::Chebyshev, 7, 3, 4, chebyshev_db(7) - 50, chebyshev_db(6)},
        {Family::Elliptic, 5, 2, 5, testing::elliptic_attenuation(5, 0.1, 0.5) - 50, NAN},
    };
    for (const auto& m : met) {
        SCOPED_TRACE(family_name(m.family));
        const FamilyFit& f = fit_of(search, m.family);
        EXPECT_TRUE(f.met);
        EXPECT_EQ(f.order, m.order);
        EXPECT_EQ(f.inductors, m.inductors);
        EXPECT_EQ(f.capacitors, m.capacitors);
        EXPECT_NEAR(f.margin_db, m.margin_db, 0.01);
        // One order less falls short (the even Chebyshev, plain, would not even be a ladder
        // between equal terminations: it falls short as it is).
        if (!std::isnan(m.one_less_db)) {
            EXPECT_LT(m.one_less_db, mask.attenuation_db);
        }
        // The ladder found keeps the mask, as the engine computes it.
        ASSERT_EQ(f.settings.check(), Refusal::None);
        const RealLadder d = design(f.settings);
        const LadderLoss loss(d.circuit, d.prototype.peak_gain);
        EXPECT_LE(*loss.at(mask.pass_edge_hz), mask.ripple_db + 1e-6);
        EXPECT_NEAR(*loss.at(mask.stop_edge_hz), mask.attenuation_db + f.margin_db, 1e-6);
    }
    // A 4th-order elliptic ladder between equal terminations is the modified one, whose
    // stopband starts later: at the second harmonic it falls short.
    Settings elliptic_4 = fit_of(search, Family::Elliptic).settings;
    elliptic_4.order = 4;
    elliptic_4.even_form = EvenOrderForm::Modified;
    const RealLadder d4 = design(elliptic_4);
    EXPECT_LT(*LadderLoss(d4.circuit, d4.prototype.peak_gain).at(mask.stop_edge_hz), 50);

    // The gentle families never get there: 0.1 dB takes them far below their 3 dB point.
    for (Family family : {Family::Bessel, Family::Gaussian, Family::Legendre}) {
        const FamilyFit& f = fit_of(search, family);
        EXPECT_FALSE(f.met) << family_name(family);
        EXPECT_LT(f.margin_db, -40) << family_name(family);
    }
    // The 5th-order elliptic ladder and the 7th-order Chebyshev have seven parts each; the
    // elliptic one has fewer inductors.
    ASSERT_NE(search.fewest_parts(), nullptr);
    EXPECT_EQ(search.fewest_parts()->family, Family::Elliptic);
}

// From 50 to 200 ohms an even-order ladder needs its series inductor first.
TEST(LcSynthesisMask, UnequalTerminationsTakeTheFirstElementTheyNeed) {
    Mask mask;
    mask.load_ohms = 200;
    const MaskSearch search = search_mask(mask);
    const FamilyFit& butterworth = fit_of(search, Family::Butterworth);
    EXPECT_EQ(butterworth.order, 12);
    EXPECT_EQ(butterworth.settings.first_element, FirstElement::SeriesInductor);
    for (const FamilyFit& f : search.fits) {
        if (f.met) {
            EXPECT_EQ(f.settings.check(), Refusal::None) << family_name(f.family);
        }
    }
}

TEST(LcSynthesisMask, MaskCheckRefusesWhatNoLadderCanMeet) {
    const auto with = [](auto change) {
        Mask m;
        change(m);
        return m.check();
    };
    EXPECT_EQ(with([](Mask&) {}), Refusal::None);
    EXPECT_EQ(with([](Mask& m) { m.ripple_db = 0; }), Refusal::RippleOutOfRange);
    EXPECT_EQ(with([](Mask& m) { m.attenuation_db = 0.1; }), Refusal::AttenuationNotAboveRipple);
    EXPECT_EQ(with([](Mask& m) { m.attenuation_db = 400; }), Refusal::AttenuationTooHigh);
    EXPECT_EQ(with([](Mask& m) { m.load_ohms = 0; }), Refusal::ResistanceNotPositive);
    EXPECT_EQ(with([](Mask& m) { m.pass_edge_hz = -1; }), Refusal::FrequencyNotPositive);
    EXPECT_EQ(with([](Mask& m) { m.stop_edge_hz = m.pass_edge_hz; }),
              Refusal::StopEdgeNotBeyondPassEdge);
    Mask refused;
    refused.stop_edge_hz = 1e6;
    EXPECT_TRUE(search_mask(refused).fits.empty());
}

}  // namespace
}  // namespace morvanex::lcfilter::synthesis
