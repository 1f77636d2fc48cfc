// SPDX-License-Identifier: GPL-3.0-or-later
// What check() refuses, in which order, and the realizable settings offered instead of an
// even-order ladder whose terminations cannot be or an elliptic one with a negative part.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "lcfilter/synthesis/ladder_loss.h"
#include "lcfilter/synthesis/real_ladder.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::synthesis {
namespace {

// The NaN cases below expect a not-a-number ripple, attenuation, resistance or frequency to be
// refused with that quantity's own refusal, never accepted.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// An infinite attenuation is refused as too high, while an infinite load or passband edge is
// refused as not positive, so check() asks for finite values as well as positive ones.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Only the family changes, so order, ripple, attenuation, terminations and edges keep the defaults
// that the default Chebyshev case accepts.
Settings elliptic() {
    Settings s;
    s.family = Family::Elliptic;
    return s;
}

// Leaves the family and source at their defaults; the cases treat a 50 ohm load as equal ends, so
// with a 1.355 ratio a 60 ohm load is too near and 70 ohms (beyond 50 × 1.355 ≈ 67.8) is far
// enough.
Settings chebyshev(int order, double load_ohms, FirstElement first = FirstElement::ShuntCapacitor) {
    Settings s;
    s.order = order;
    s.load_ohms = load_ohms;
    s.first_element = first;
    return s;
}

// Takes the settings by value, so each case changes its own copy and the constant table can be
// built from expressions.
template <typename Change>
Settings with(Settings s, Change change) {
    change(s);
    return s;
}

// Each case is checked twice, by check() and by design(), so the two must refuse alike, with the
// same first refusal.
TEST(LcSynthesisSettings, CheckRefusesWhatCannotBeDesigned) {
    const struct {
        const char* what;
        Settings s;
        Refusal expected;
    } cases[] = {
        {"the default 5th-order Chebyshev lowpass", Settings{}, Refusal::None},
        {"order 1", with(Settings{}, [](Settings& s) { s.order = 1; }), Refusal::OrderOutOfRange},
        {"order 16", with(Settings{}, [](Settings& s) { s.order = 16; }), Refusal::OrderOutOfRange},
        {"Butterworth 15",
         with(Settings{},
              [](Settings& s) {
                  // The order limit depends on the family: Butterworth accepts 15, the default
                  // Chebyshev refuses 16, and elliptic refuses 12 while accepting 11.
                  s.family = Family::Butterworth;
                  s.order = 15;
              }),
         Refusal::None},
        {"elliptic 11", with(elliptic(), [](Settings& s) { s.order = 11; }), Refusal::None},
        {"elliptic 12", with(elliptic(), [](Settings& s) { s.order = 12; }),
         Refusal::OrderOutOfRange},
        {"ripple 0.001 dB", with(Settings{}, [](Settings& s) { s.ripple_db = 0.001; }),
         Refusal::None},
        {"ripple 3 dB", with(Settings{}, [](Settings& s) { s.ripple_db = 3; }), Refusal::None},
        {"ripple below 0.001 dB", with(Settings{}, [](Settings& s) { s.ripple_db = 0.0009; }),
         Refusal::RippleOutOfRange},
        {"ripple above 3 dB", with(Settings{}, [](Settings& s) { s.ripple_db = 3.01; }),
         Refusal::RippleOutOfRange},
        {"ripple not a number", with(Settings{}, [](Settings& s) { s.ripple_db = kNan; }),
         Refusal::RippleOutOfRange},
        {"a Bessel ladder reads no ripple",
         with(Settings{},
              [](Settings& s) {
                  // A zero ripple passes only because the Bessel family does not read the ripple
                  // at all.
                  s.family = Family::Bessel;
                  s.ripple_db = 0;
              }),
         Refusal::None},
        {"attenuation at the ripple",
         with(elliptic(), [](Settings& s) { s.stop_attenuation_db = s.ripple_db; }),
         Refusal::AttenuationNotAboveRipple},
        {"attenuation below the ripple",
         with(elliptic(), [](Settings& s) { s.stop_attenuation_db = 0.05; }),
         Refusal::AttenuationNotAboveRipple},
        {"attenuation not a number",
         with(elliptic(), [](Settings& s) { s.stop_attenuation_db = kNan; }),
         Refusal::AttenuationNotAboveRipple},
        {"attenuation above 300 dB",
         with(elliptic(), [](Settings& s) { s.stop_attenuation_db = 301; }),
         Refusal::AttenuationTooHigh},
        {"attenuation infinite",
         with(elliptic(), [](Settings& s) { s.stop_attenuation_db = kInf; }),
         Refusal::AttenuationTooHigh},
        {"an edge-given elliptic reads no attenuation",
         with(elliptic(),
              [](Settings& s) {
                  // With the stopband given by its edge, the attenuation field is ignored, so even
                  // zero passes.
                  s.stopband_given = StopbandGiven::Edge;
                  s.stop_attenuation_db = 0;
              }),
         Refusal::None},
        {"source zero", with(Settings{}, [](Settings& s) { s.source_ohms = 0; }),
         Refusal::ResistanceNotPositive},
        {"load negative", with(Settings{}, [](Settings& s) { s.load_ohms = -50; }),
         Refusal::ResistanceNotPositive},
        {"load infinite", with(Settings{}, [](Settings& s) { s.load_ohms = kInf; }),
         Refusal::ResistanceNotPositive},
        {"source not a number", with(Settings{}, [](Settings& s) { s.source_ohms = kNan; }),
         Refusal::ResistanceNotPositive},
        {"passband edge zero", with(Settings{}, [](Settings& s) { s.pass_edge_hz = 0; }),
         Refusal::FrequencyNotPositive},
        {"passband edge infinite", with(Settings{}, [](Settings& s) { s.pass_edge_hz = kInf; }),
         Refusal::FrequencyNotPositive},
        {"bandpass centre negative",
         with(Settings{},
              [](Settings& s) {
                  // A bandpass reads its centre and width in place of the passband edge, so a bad
                  // centre or width is refused, while a zero passband edge is not.
                  s.response = ResponseType::Bandpass;
                  s.center_hz = -7e6;
              }),
         Refusal::FrequencyNotPositive},
        {"bandpass width not a number",
         with(Settings{},
              [](Settings& s) {
                  s.response = ResponseType::Bandpass;
                  s.bandwidth_hz = kNan;
              }),
         Refusal::FrequencyNotPositive},
        {"a bandpass reads no passband edge",
         with(Settings{},
              [](Settings& s) {
                  s.response = ResponseType::Bandpass;
                  s.pass_edge_hz = 0;
              }),
         Refusal::None},
        {"stop edge zero",
         with(elliptic(),
              [](Settings& s) {
                  // A zero stop edge is refused as a bad frequency before it is ever compared with
                  // the passband edge.
                  s.stopband_given = StopbandGiven::Edge;
                  s.stop_edge_hz = 0;
              }),
         Refusal::FrequencyNotPositive},
        {"lowpass stop edge at the passband edge",
         with(elliptic(),
              [](Settings& s) {
                  s.stopband_given = StopbandGiven::Edge;
                  s.stop_edge_hz = s.pass_edge_hz;
              }),
         Refusal::StopEdgeNotBeyondPassEdge},
        {"highpass stop edge above the passband edge",
         with(elliptic(),
              [](Settings& s) {
                  // For a highpass the stopband lies below the passband, so "beyond" reverses: an
                  // edge at twice the passband edge is refused, and one at half of it is accepted.
                  s.stopband_given = StopbandGiven::Edge;
                  s.response = ResponseType::Highpass;
                  s.stop_edge_hz = 2 * s.pass_edge_hz;
              }),
         Refusal::StopEdgeNotBeyondPassEdge},
        {"highpass stop edge below it",
         with(elliptic(),
              [](Settings& s) {
                  s.stopband_given = StopbandGiven::Edge;
                  s.response = ResponseType::Highpass;
                  s.stop_edge_hz = s.pass_edge_hz / 2;
              }),
         Refusal::None},
        {"bandpass stopband as wide as the passband",
         with(elliptic(),
              [](Settings& s) {
                  // A bandpass stop edge is compared as a width against the bandwidth, and an
                  // equal width is refused.
                  s.stopband_given = StopbandGiven::Edge;
                  s.response = ResponseType::Bandpass;
                  s.stop_edge_hz = s.bandwidth_hz;
              }),
         Refusal::StopEdgeNotBeyondPassEdge},
        {"order before resistance",
         with(Settings{},
              [](Settings& s) {
                  // Two faults at once show the order in which check() looks: the order comes
                  // before resistance, and resistance before frequency.
                  s.order = 0;
                  s.source_ohms = 0;
              }),
         Refusal::OrderOutOfRange},
        {"resistance before frequency",
         with(Settings{},
              [](Settings& s) {
                  s.source_ohms = 0;
                  s.pass_edge_hz = 0;
              }),
         Refusal::ResistanceNotPositive},
        // An even-order Chebyshev passes DC at the bottom of its ripple: 0.1 dB asks for a
        // load at least 1.355 times (or at most 1 / 1.355 times) the source.
        {"even Chebyshev between equal ends", chebyshev(4, 50), Refusal::LoadTooCloseToSource},
        {"even Chebyshev, a load too near", chebyshev(4, 60, FirstElement::SeriesInductor),
         Refusal::LoadTooCloseToSource},
        {"even Chebyshev, a load far enough", chebyshev(4, 70, FirstElement::SeriesInductor),
         Refusal::None},
        {"even Chebyshev, the load on the other side", chebyshev(4, 200), Refusal::LoadOnOtherSide},
        {"even Chebyshev, modified",
         with(chebyshev(4, 50), [](Settings& s) { s.even_form = EvenOrderForm::Modified; }),
         Refusal::None},
        {"even elliptic between equal ends", with(elliptic(), [](Settings& s) { s.order = 6; }),
         Refusal::LoadTooCloseToSource},
        {"even elliptic, modified",
         with(elliptic(),
              [](Settings& s) {
                  // The modified even form is designed between equal terminations, unlike the
                  // plain form.
                  s.order = 6;
                  s.even_form = EvenOrderForm::Modified;
              }),
         Refusal::None},
        // Too little attenuation for the order and ripple: a negative inductance somewhere.
        {"elliptic 7, 20 dB beyond a 0.001 dB ripple",
         with(elliptic(),
              [](Settings& s) {
                  // At this order and ripple, 20 dB of attenuation gives a ladder with a negative
                  // part, so check() refuses it even though every single value is in range.
                  s.order = 7;
                  s.ripple_db = 0.001;
                  s.stop_attenuation_db = 20;
              }),
         Refusal::NoPositiveLadder},
        {"elliptic 9 with its stop edge at 1000 times the passband edge: 600 dB",
         with(elliptic(),
              [](Settings& s) {
                  // The attenuation implied by an edge this far out exceeds the 300 dB limit, so
                  // it is refused as too high although no attenuation was typed.
                  s.order = 9;
                  s.stopband_given = StopbandGiven::Edge;
                  s.stop_edge_hz = 1000 * s.pass_edge_hz;
              }),
         Refusal::AttenuationTooHigh},
        {"even Butterworth between equal ends",
         with(chebyshev(4, 50), [](Settings& s) { s.family = Family::Butterworth; }),
         Refusal::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.s.check(), c.expected) << c.what;
        // A design of the same settings says the same.
        EXPECT_EQ(design(c.s).refusal, c.expected) << c.what;
    }
}

// The loss at DC below the available power, as the engine computes it.
double dc_loss_db(const Settings& s) {
    // A peak gain of 1 measures the loss against the available power. A millionth of the passband
    // edge is low enough to read as DC.
    const RealLadder d = design(s);
    return *LadderLoss(d.circuit, 1).at(s.pass_edge_hz * 1e-6);
}

TEST(LcSynthesisSettings, EachUnrealizableEvenOrderIsOfferedTheNearestThatCanBe) {
    // Equal ends: the modified form keeps them; the load the ripple asks for is the one at
    // which DC, at the bottom of the ripple, loses just the ripple to the mismatch.
    const Settings equal = chebyshev(4, 50);
    // The modified form comes first because it keeps the equal ends. The plain form follows with
    // its load moved.
    const std::vector<Settings> near = realizable_alternatives(equal);
    ASSERT_GE(near.size(), 2u);
    EXPECT_EQ(near[0].even_form, EvenOrderForm::Modified);
    EXPECT_EQ(near[0].load_ohms, 50);
    EXPECT_EQ(near[1].even_form, EvenOrderForm::Plain);
    EXPECT_LT(near[1].load_ohms, 50);  // a shunt capacitor first needs the smaller load
    // For 0.1 dB the load is 50 / 1.355 ≈ 36.9 ohms, r ≈ 0.738, and 4r / (1 + r)^2 ≈ 0.977, which
    // is the 0.1 dB lost at DC.
    EXPECT_NEAR(dc_loss_db(near[1]), equal.ripple_db, 1e-6);
    for (const Settings& s : near) EXPECT_EQ(s.check(), Refusal::None);

    // A load on the wrong side for the first element: the other element first, or the load
    // mirrored about the source.
    const Settings wrong_side = chebyshev(6, 200);
    // A 200 ohm load is on the wrong side for a shunt capacitor first. Exactly two offers come
    // back: the load mirrored about the source, 50² / 200 = 12.5 ohms, then a series inductor
    // first that keeps 200 ohms.
    const std::vector<Settings> other = realizable_alternatives(wrong_side);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_NEAR(other[0].load_ohms, 12.5, 1e-9);
    EXPECT_EQ(other[1].first_element, FirstElement::SeriesInductor);
    EXPECT_EQ(other[1].load_ohms, 200);

    // An elliptic ladder with a negative part: the least attenuation (or the nearest edge)
    // that has none.
    Settings close = elliptic();
    // This is the refused elliptic case from the table, now used to ask what can replace it.
    close.order = 7;
    close.ripple_db = 0.001;
    close.stop_attenuation_db = 20;
    const std::vector<Settings> further = realizable_alternatives(close);
    ASSERT_EQ(further.size(), 1u);
    EXPECT_GT(further[0].stop_attenuation_db, 20);
    EXPECT_EQ(further[0].check(), Refusal::None);
    // Taking 0.01 dB off the offered attenuation brings the refusal back, so the offer is the
    // least workable attenuation to within that step.
    close.stop_attenuation_db = further[0].stop_attenuation_db - 0.01;
    EXPECT_EQ(close.check(), Refusal::NoPositiveLadder);
    // The same ladder given by an edge only 0.1% beyond the passband is also refused, which tests
    // the search along the edge.
    close.stopband_given = StopbandGiven::Edge;
    close.stop_edge_hz = 1.001 * close.pass_edge_hz;
    ASSERT_EQ(close.check(), Refusal::NoPositiveLadder);
    const std::vector<Settings> wider = realizable_alternatives(close);
    ASSERT_EQ(wider.size(), 1u);
    EXPECT_GT(wider[0].stop_edge_hz, close.stop_edge_hz);
    EXPECT_EQ(wider[0].check(), Refusal::None);
    // An edge 0.1% short of the offered one is still refused, so the offer is the nearest workable
    // edge to that precision.
    close.stop_edge_hz = wider[0].stop_edge_hz * (1 - 1e-3);
    EXPECT_EQ(close.check(), Refusal::NoPositiveLadder);

    // Nothing to offer for settings refused for anything else, or not refused at all.
    EXPECT_TRUE(realizable_alternatives(with(equal, [](Settings& s) { s.order = 1; })).empty());
    // Settings that check() accepts need no alternative, and the list comes back empty.
    EXPECT_TRUE(realizable_alternatives(Settings{}).empty());
}

}  // namespace
}  // namespace morvanex::lcfilter::synthesis
