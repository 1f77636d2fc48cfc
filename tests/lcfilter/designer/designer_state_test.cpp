// SPDX-License-Identifier: GPL-3.0-or-later
// The LC designer window's rules without the window: the boxes read with SI suffixes, every
// refusal names its box and changes nothing, settings that make no ladder say why and offer
// the nearest that do, and a row of the fewest-parts search, taken into the designer, meets
// the mask for every response type.
#include "lcfilter/designer/designer_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/circuit/two_port.h"
#include "lcfilter/designer/designer_outputs.h"
#include "lcfilter/designer/designer_texts.h"

namespace morvanex::lcfilter::designer {
namespace {

using synthesis::Family;
using synthesis::ResponseType;
using synthesis::StopbandGiven;

// Starts from the default settings as the boxes would show them, and changes only the family and
// four boxes. "30M" exercises the SI suffix.
Entered elliptic_lowpass_30m() {
    Entered e = entered_of(LcDesignerState().settings());
    e.choices.family = Family::Elliptic;
    e.text(Box::Order) = "7";
    e.text(Box::Ripple) = "0.1";
    e.text(Box::StopAttenuation) = "60";
    e.text(Box::Cutoff) = "30M";
    return e;
}

// The loss of the designed ladder at f below its best transmission, from the engine.
double loss_db(const LcDesignerState& state, double f) {
    // The ladder is swept at the single frequency f. Adding 20 log10 √peak_gain, that is 10 log10
    // peak_gain, measures the loss from the prototype's best transmission rather than from 0 dB. A
    // peak_gain of 1 adds nothing.
    const auto p = circuit::two_port_sweep(state.ladder().circuit, {f});
    return -(*p)[0].s21->db() + 20 * std::log10(std::sqrt(state.ladder().prototype.peak_gain));
}

TEST(LcDesignerState, ReadsTheBoxesWithSiSuffixes) {
    LcDesignerState state;
    // Before any design, the defaults hold a 7.3 MHz pass edge.
    EXPECT_EQ(state.settings().pass_edge_hz, 7.3e6);
    ASSERT_TRUE(state.design(elliptic_lowpass_30m()).done());
    EXPECT_EQ(state.settings().family, Family::Elliptic);
    EXPECT_EQ(state.settings().order, 7);
    EXPECT_EQ(state.settings().pass_edge_hz, 30e6);
    EXPECT_EQ(state.ladder().parts.size(), 10u);  // 3 shunt C, 3 tanks of L and C, and C7
    EXPECT_EQ(state.title(), "Elliptic lowpass, order 7, 0.1 dB, 60 dB: 30 MHz, 50 Ω to 50 Ω");
    // For this elliptic ladder, the loss at the entered cutoff equals the 0.1 dB ripple, so the
    // cutoff is the ripple edge.
    EXPECT_NEAR(loss_db(state, 30e6), 0.1, 1e-6);
    // The boxes show what was designed, and read back the same.
    const Entered shown = entered_of(state.settings());
    EXPECT_EQ(shown.text(Box::Cutoff), "30M");
    // read_design returns a variant. std::get<Settings> throws if the shown boxes were read as
    // anything other than settings.
    EXPECT_EQ(std::get<Settings>(read_design(shown, state.settings())).pass_edge_hz, 30e6);
}

// Each range's two ends design; just beyond either end is refused, naming the box and the
// range, and the ladder shown stays.
TEST(LcDesignerState, EveryRangeHoldsAtBothEndsAndRefusesBeyond) {
    // An empty refusal string means the case must design. Otherwise it is a fragment that the
    // refusal message must contain.
    struct RangeCase {
        ResponseType response;
        std::vector<std::pair<Box, const char*>> typed;
        const char* refusal;  // empty: designs
    };
    const char* const kFrequency = "from 1 Hz to 10 GHz.";
    const char* const kResistance = "from 0.1 Ω to 1 MΩ.";
    // The impedance cases pair with the default 50 Ω source. A 50k load is a ratio of 1000 and
    // designs, while 50.1k exceeds it. A 0.0499 Ω load falls below the 0.1 Ω floor before any
    // ratio is considered.
    const RangeCase cases[] = {
        {ResponseType::Lowpass, {{Box::Cutoff, "1"}}, ""},
        {ResponseType::Lowpass, {{Box::Cutoff, "10G"}}, ""},
        {ResponseType::Lowpass, {{Box::Cutoff, "0.999"}}, kFrequency},
        {ResponseType::Lowpass, {{Box::Cutoff, "10.01G"}}, kFrequency},
        {ResponseType::Lowpass, {{Box::Cutoff, "1e300"}}, kFrequency},
        {ResponseType::Highpass, {{Box::Cutoff, "10.01G"}}, kFrequency},
        {ResponseType::Bandpass, {{Box::Cutoff, "10.01G"}}, kFrequency},
        {ResponseType::Bandpass, {{Box::Cutoff, "1G"}, {Box::Bandwidth, "10.01G"}}, kFrequency},
        {ResponseType::Lowpass, {{Box::SourceR, "0.1"}, {Box::LoadR, "0.1"}}, ""},
        {ResponseType::Lowpass, {{Box::SourceR, "1M"}, {Box::LoadR, "1M"}}, ""},
        {ResponseType::Lowpass, {{Box::SourceR, "0.099"}, {Box::LoadR, "0.099"}}, kResistance},
        {ResponseType::Lowpass, {{Box::LoadR, "1.01M"}}, kResistance},
        {ResponseType::Lowpass, {{Box::LoadR, "1e20"}}, kResistance},
        {ResponseType::Lowpass, {{Box::LoadR, "50k"}}, ""},
        {ResponseType::Lowpass, {{Box::LoadR, "50.1k"}}, "within a factor of 1000"},
        {ResponseType::Lowpass, {{Box::LoadR, "0.0499"}}, "0.1 Ω"},
        {ResponseType::Lowpass, {{Box::SourceR, "100"}, {Box::LoadR, "0.0999"}}, "0.1 Ω"},
        // A width far too narrow for its centre asks for parts no ladder holds.
        {ResponseType::Bandpass, {{Box::Cutoff, "1G"}, {Box::Bandwidth, "2"}}, "would lie below"},
    };
    for (const RangeCase& c : cases) {
        std::string line;
        for (const auto& [box, text] : c.typed)
            line += std::string(box_name(box)) + "=" + text + " ";
        SCOPED_TRACE(line);
        LcDesignerState state;
        // The defaults are designed first, so a refused case can be checked against a ladder
        // already shown.
        ASSERT_TRUE(state.design(entered_of(state.settings())).done());
        const Settings before = state.settings();
        Entered e = entered_of(state.settings());
        e.choices.response = c.response;
        // The family is fixed to Butterworth for every case, so only the typed boxes differ
        // between cases.
        e.choices.family = Family::Butterworth;
        for (const auto& [box, text] : c.typed) e.text(box) = text;
        const Outcome o = state.design(e);
        if (std::string(c.refusal).empty()) {
            EXPECT_TRUE(o.done()) << o.message;
            // At the range ends, 1 Hz and 10 GHz, and at 0.1 Ω and 1 MΩ, each part's shown value
            // must be written without an exponent.
            for (const synthesis::Part& p : state.ladder().parts)
                EXPECT_EQ(part_rows({p})[0].value.find('e'), std::string::npos) << p.name;
            continue;
        }
        EXPECT_EQ(o.kind, Outcome::Kind::BoxRefused);
        EXPECT_NE(o.message.find(c.refusal), std::string::npos) << o.message;
        // rfind with position 0 matches only at the start, so the message must begin with the
        // box's caption for that response and ": ".
        EXPECT_EQ(o.message.rfind(box_caption(o.box, c.response) + ": ", 0), 0u) << o.message;
        // A refusal leaves the earlier settings in place.
        EXPECT_EQ(state.settings().pass_edge_hz, before.pass_edge_hz);
        EXPECT_EQ(state.settings().load_ohms, before.load_ohms);
    }
}

// The box typed into and the box the refusal must name. A null message checks only the kind and
// the box.
struct BoxCase {
    Family family;
    ResponseType response;
    Box box;
    const char* text;
    Box named;
    const char* message;
};

TEST(LcDesignerState, EveryRefusalNamesItsBoxAndChangesNothing) {
    using F = Family;
    using R = ResponseType;
    const BoxCase cases[] = {
        {F::Chebyshev, R::Lowpass, Box::Order, "16", Box::Order,
         "Order: a whole number from 2 to 15 for Chebyshev ladders."},
        {F::Elliptic, R::Lowpass, Box::Order, "12", Box::Order,
         "Order: a whole number from 2 to 11 for Elliptic ladders."},
        {F::Chebyshev, R::Lowpass, Box::Order, "5.5", Box::Order, nullptr},
        {F::Chebyshev, R::Lowpass, Box::Order, "1e300", Box::Order, nullptr},
        {F::Chebyshev, R::Lowpass, Box::Ripple, "3.5", Box::Ripple, "Ripple: from 0.001 to 3 dB."},
        {F::Chebyshev, R::Lowpass, Box::Ripple, "0", Box::Ripple, nullptr},
        {F::Chebyshev, R::Lowpass, Box::Ripple, "0.1x", Box::Ripple,
         "Ripple: \"0.1x\" is not a number."},
        {F::Elliptic, R::Lowpass, Box::StopAttenuation, "0.1", Box::StopAttenuation,
         "Stop attenuation: must be above the ripple."},
        {F::Elliptic, R::Lowpass, Box::StopAttenuation, "301", Box::StopAttenuation, nullptr},
        {F::Chebyshev, R::Lowpass, Box::Cutoff, "0", Box::Cutoff, "Cutoff: must be above 0 Hz."},
        {F::Chebyshev, R::Bandpass, Box::Cutoff, "-7M", Box::Cutoff, "Centre: must be above 0 Hz."},
        {F::Chebyshev, R::Lowpass, Box::Cutoff, "7.3Q", Box::Cutoff,
         "Cutoff: \"7.3Q\" is not a number (Hz; suffixes such as 30M or 7.3M are taken)."},
        {F::Chebyshev, R::Bandpass, Box::Bandwidth, "inf", Box::Bandwidth, nullptr},
        {F::Chebyshev, R::Bandpass, Box::Bandwidth, "0", Box::Bandwidth, nullptr},
        {F::Chebyshev, R::Lowpass, Box::SourceR, "0", Box::SourceR, "Source R: must be above 0 Ω."},
        {F::Chebyshev, R::Lowpass, Box::LoadR, "-50", Box::LoadR, "Load R: must be above 0 Ω."},
        {F::Chebyshev, R::Lowpass, Box::LoadR, "", Box::LoadR, nullptr},
    };
    // Each case starts from a fresh, undesigned state. Its settings and part count are the
    // defaults, to compare with after the refusal.
    for (const BoxCase& c : cases) {
        LcDesignerState state;
        const Settings before = state.settings();
        const std::size_t parts = state.ladder().parts.size();
        Entered e = entered_of(before);
        e.choices.family = c.family;
        e.choices.response = c.response;
        e.text(c.box) = c.text;
        const Outcome o = state.design(e);
        EXPECT_EQ(o.kind, Outcome::Kind::BoxRefused) << c.text;
        EXPECT_EQ(o.box, c.named) << c.text;
        if (c.message) {
            // When a message is given, the wording must match in full.
            EXPECT_EQ(o.message, c.message);
        }
        // The refusal must leave the family, the response and the ladder's part count as they
        // were.
        EXPECT_EQ(state.settings().family, before.family) << c.text;
        EXPECT_EQ(state.settings().response, before.response) << c.text;
        EXPECT_EQ(state.ladder().parts.size(), parts) << c.text;
    }
}

TEST(LcDesignerState, StopEdgeRefusalsNameTheStopEdge) {
    LcDesignerState state;
    Entered e = elliptic_lowpass_30m();
    e.choices.stopband_given = StopbandGiven::Edge;
    e.text(Box::StopEdge) = "29M";
    // Against the 30 MHz cutoff, a 29 MHz stop edge is refused for a lowpass. After the switch to
    // highpass, 31 MHz is refused as well, because a highpass stop edge must lie below its cutoff.
    EXPECT_EQ(state.design(e).message, "Stop edge: must lie above the cutoff.");
    e.choices.response = ResponseType::Highpass;
    e.text(Box::StopEdge) = "31M";
    EXPECT_EQ(state.design(e).message, "Stop edge: must lie below the cutoff.");
    // A hair beyond the passband edge no ladder of order 7 is positive: the nearest edge
    // that builds one is offered.
    e.choices.response = ResponseType::Lowpass;
    e.text(Box::StopEdge) = "30.00001M";
    // Only one alternative is offered, and its text starts with "stop edge ": it moves the edge
    // above the one typed.
    ASSERT_EQ(state.design(e).kind, Outcome::Kind::Unrealizable);
    ASSERT_EQ(state.alternatives().size(), 1u);
    EXPECT_EQ(alternative_text(state.unrealized(), state.alternatives()[0]).rfind("stop edge ", 0),
              0u);
    EXPECT_GT(state.alternatives()[0].stop_edge_hz, 30.00001e6);
    // Boxes the choices do not read are never looked at.
    e.text(Box::StopEdge) = "60M";
    // With the stopband given by its edge in a lowpass, the attenuation and bandwidth boxes are
    // not read, so text that would be refused still designs.
    e.text(Box::StopAttenuation) = "rubbish";
    e.text(Box::Bandwidth) = "rubbish";
    EXPECT_TRUE(state.design(e).done());
}

TEST(LcDesignerState, UnrealizableSettingsSayWhyAndOfferTheNearest) {
    LcDesignerState state;
    Entered e = entered_of(state.settings());
    // The default order is 5. Order 6 with equal terminations has no ladder.
    e.text(Box::Order) = "6";  // an even Chebyshev between equal terminations
    const Outcome o = state.design(e);
    EXPECT_EQ(o.kind, Outcome::Kind::Unrealizable);
    EXPECT_NE(o.message.find("passes DC at the bottom of its ripple"), std::string::npos);
    // The Unrealizable outcome keeps the previous 5th-order settings.
    EXPECT_EQ(state.settings().order, 5);  // nothing drawn wrong: the last ladder stays
    ASSERT_GE(state.alternatives().size(), 2u);
    EXPECT_EQ(alternative_text(state.unrealized(), state.alternatives()[0]),
              "modified even-order form (passes DC whole)");
    EXPECT_EQ(alternative_text(state.unrealized(), state.alternatives()[1]).rfind("load ", 0), 0u);
    // Alternative 1 is the one whose text starts with "load ". Taking it keeps order 6 and
    // replaces the 50 Ω load.
    ASSERT_TRUE(state.take_alternative(1).done());
    EXPECT_EQ(state.settings().order, 6);
    EXPECT_NE(state.settings().load_ohms, 50);
    // The load the ladder needs, as the box shows it, designs again.
    EXPECT_EQ(entered_of(state.settings()).text(Box::LoadR).size(), 5u);
    EXPECT_TRUE(state.design(entered_of(state.settings())).done());
    // A successful design clears the alternatives, so taking index 0 afterwards is refused.
    EXPECT_TRUE(state.alternatives().empty());
    EXPECT_EQ(state.take_alternative(0).kind, Outcome::Kind::BoxRefused);

    // An elliptic stopband too close for its ripple: the least attenuation that builds.
    e = elliptic_lowpass_30m();
    // Very small ripple with only 20 dB of stop attenuation cannot be built at order 7. The single
    // alternative offered asks for more attenuation.
    e.text(Box::Ripple) = "0.001";
    e.text(Box::StopAttenuation) = "20";
    ASSERT_EQ(state.design(e).kind, Outcome::Kind::Unrealizable);
    ASSERT_EQ(state.alternatives().size(), 1u);
    EXPECT_GT(state.alternatives()[0].stop_attenuation_db, 20);
    EXPECT_TRUE(state.take_alternative(0).done());
}

// For lowpass and highpass cases, whichever of stop_low and stop_high is nonzero is the frequency
// checked. The bandpass case leaves both at 0, and the test computes its edges.
struct MaskCase {
    ResponseType response;
    const char* cutoff;
    const char* bandwidth;
    const char* stop_edge;
    double stop_low, stop_high;  // where the attenuation must hold (Hz)
};

TEST(LcDesignerState, EveryFitTakenIntoTheDesignerMeetsTheMask) {
    const MaskCase cases[] = {
        {ResponseType::Lowpass, "7.3M", "", "14.6M", 14.6e6, 0},
        {ResponseType::Highpass, "3.5M", "", "1.75M", 0, 1.75e6},
        // 600 kHz of stopband around 7.1 MHz for a 200 kHz passband.
        {ResponseType::Bandpass, "7.1M", "200k", "600k", 0, 0},
    };
    for (const MaskCase& c : cases) {
        LcDesignerState state;
        Entered e = entered_of(state.settings());
        e.choices.response = c.response;
        e.text(Box::Cutoff) = c.cutoff;
        e.text(Box::Bandwidth) = c.bandwidth;
        e.text(Box::StopEdge) = c.stop_edge;
        e.text(Box::Ripple) = "0.1";
        e.text(Box::StopAttenuation) = "50";
        // The search gives one row per family. Rows that do not meet the mask are skipped.
        ASSERT_TRUE(state.find_fewest(e).done());
        ASSERT_EQ(state.search().fits.size(), synthesis::kFamilies.size());
        for (std::size_t row = 0; row < state.search().fits.size(); ++row) {
            if (!state.search().fits[row].met) continue;
            // Taking a row must set the response and the order that row found.
            ASSERT_TRUE(state.take_fit(row).done()) << row;
            const Settings& s = state.settings();
            EXPECT_EQ(s.response, c.response);
            EXPECT_EQ(s.order, state.search().fits[row].order);
            std::vector<double> stop;
            if (c.response == ResponseType::Bandpass) {
                // The stop width's edges around the geometric centre.
                const double half = 300e3;
                // Half of the 600 kHz stop width is 300 kHz: low = √(0.09e12 + 50.41e12) - 0.3e6 ≈
                // 6.806 MHz, high ≈ 7.406 MHz. Their product is 7.1 MHz squared, and they lie 600
                // kHz apart.
                const double low = std::sqrt(half * half + 7.1e6 * 7.1e6) - half;
                stop = {low, low + 600e3};
            } else {
                // A lowpass uses stop_low (14.6 MHz); a highpass uses stop_high (1.75 MHz).
                stop = {c.stop_low > 0 ? c.stop_low : c.stop_high};
            }
            // The 1e-6 dB slack allows the loss at an edge to land just under 50 dB through
            // rounding.
            for (double f : stop) EXPECT_GE(loss_db(state, f), 50 - 1e-6) << row << " " << f;
        }
    }
}

TEST(LcDesignerState, TheHarmonicLowpassMaskNamesTheFewestOfEachFamily) {
    LcDesignerState state;
    Entered e = entered_of(state.settings());  // 7.3 MHz, 0.1 dB, 14.6 MHz, 50 dB, 50 Ω
    ASSERT_TRUE(state.find_fewest(e).done());
    const std::vector<FitRow> rows = fit_rows(state.search());
    // One row per family, six in all.
    ASSERT_EQ(rows.size(), 6u);
    // The family named must be present among the rows; the iterator find_if returns is
    // dereferenced as it stands.
    const auto row = [&](const char* family) {
        return *std::find_if(rows.begin(), rows.end(),
                             [&](const FitRow& r) { return r.family == family; });
    };
    EXPECT_EQ(row("Elliptic").order, "5");
    EXPECT_TRUE(row("Elliptic").fewest);
    EXPECT_EQ(row("Chebyshev").order, "7");
    EXPECT_EQ(row("Butterworth").order, "12");
    for (const FitRow& r : rows) {
        // Every row shows a margin, and none is written as "nan".
        EXPECT_FALSE(r.margin.empty());
        EXPECT_EQ(r.margin.find("nan"), std::string::npos);
    }
    // A refused mask keeps the last search.
    e.text(Box::StopEdge) = "7M";
    // A stop edge of 7 MHz lies below the 7.3 MHz cutoff. That refusal leaves the six-row search
    // in place.
    EXPECT_EQ(state.find_fewest(e).message, "Stop edge: must lie above the cutoff.");
    EXPECT_EQ(state.search().fits.size(), 6u);
}

TEST(LcDesignerState, ThePlotAndFilesComeFromTheEngine) {
    LcDesignerState state;
    ASSERT_TRUE(state.design(elliptic_lowpass_30m()).done());
    const Plot& plot = state.plot();
    ASSERT_EQ(plot.series.size(), 2u);
    EXPECT_EQ(plot.series[0].name, "S21");
    for (const PlotSeries& s : plot.series) {
        for (const PlotPoint& p : s.points) {
            // Every point is finite, no higher than 0 dB, and no lower than the plot's y range.
            EXPECT_TRUE(std::isfinite(p.y) && p.y <= 0 && p.y >= plot.y_range.low);
        }
    }
    // A transmission zero lies on the floor, not at minus infinity.
    const auto lowest = std::min_element(plot.series[0].points.begin(), plot.series[0].points.end(),
                                         [](PlotPoint a, PlotPoint b) { return a.y < b.y; });
    // At a transmission zero the curve dips below -60 dB but stays finite, because it rests on the
    // floor.
    EXPECT_LT(lowest->y, -60);

    const std::string spice = spice_netlist(state);
    // The ladder's first part is C1, a shunt capacitor from node in to ground.
    EXPECT_NE(spice.find("\nC1 in 0 "), std::string::npos) << spice;
    EXPECT_NE(spice.find("\nL2 "), std::string::npos);
    const std::string s2p = touchstone_file(state);
    EXPECT_EQ(s2p.find("! Elliptic lowpass, order 7"), 0u);
    // The Touchstone option line: frequencies in Hz, S parameters in magnitude and angle, 50 Ω
    // reference.
    EXPECT_NE(s2p.find("# Hz S MA R 50\n"), std::string::npos);

    // The filter handed to the response window carries the designer kind, shape, cutoff and
    // ripple, plus one circuit with the ladder's ten elements.
    const filterresponse::DesignedFilter handed = designed_filter(state);
    EXPECT_EQ(handed.designer, filterresponse::DesignerKind::LcDesigner);
    EXPECT_EQ(handed.shape, filterresponse::FilterShape::Lowpass);
    EXPECT_EQ(handed.cutoff_hz, 30e6);
    EXPECT_EQ(handed.ripple_db, 0.1);
    ASSERT_EQ(handed.circuits.size(), 1u);
    EXPECT_EQ(handed.circuits[0].circuit.netlist.elements.size(), 10u);
}

// Both Q boxes are empty, so the coil and capacitors are taken as lossless.
Entered coupled_boxes() {
    Entered e = LcDesignerState().shown();
    e.choices.response = ResponseType::Bandpass;
    e.choices.topology = Topology::CoupledResonators;
    e.choices.family = Family::Butterworth;
    e.text(Box::Order) = "3";
    e.text(Box::Cutoff) = "14.1M";
    e.text(Box::Bandwidth) = "400k";
    e.text(Box::Inductance) = "1.5u";
    e.text(Box::CoilQ) = "";
    e.text(Box::CapacitorQ) = "";
    return e;
}

// Coupled resonators read the coil's boxes (an empty Q a lossless part), show what they
// designed so that it reads back the same, and keep the ladder for when the topology is
// switched back.
TEST(LcDesignerState, CoupledResonatorsReadTheCoilsBoxes) {
    LcDesignerState state;
    const Settings ladder = state.settings();
    Entered e = coupled_boxes();
    // The coupled topology does not read the stop edge, so any text there still designs.
    e.text(Box::StopEdge) = "not read";
    ASSERT_TRUE(state.design(e).done());
    ASSERT_TRUE(state.shows_coupled());
    EXPECT_EQ(state.coupled_settings().inductance_h, 1.5e-6);
    EXPECT_FALSE(state.coupled_settings().coil_q);
    EXPECT_EQ(state.parts().size(), 10u);  // Cin, 3 x (L, C), C12, C23, Cout
    // Designing coupled resonators leaves the ladder's settings untouched.
    EXPECT_EQ(state.settings().pass_edge_hz, ladder.pass_edge_hz);
    EXPECT_EQ(state.settings().response, ladder.response);
    EXPECT_FALSE(state.figure_lines().empty());
    const Entered shown = state.shown();
    EXPECT_EQ(shown.text(Box::Inductance), "1.5µ");
    EXPECT_EQ(shown.text(Box::CoilQ), "");
    // A fresh state designs from the boxes as shown and must reach equal coupled settings. That is
    // the round trip of 1.5µ and the empty Q.
    LcDesignerState again;
    ASSERT_TRUE(again.design(shown).done());
    EXPECT_EQ(again.coupled_settings(), state.coupled_settings());

    e.text(Box::CoilQ) = "200";
    ASSERT_TRUE(state.design(e).done());
    EXPECT_EQ(state.coupled_settings().coil_q, 200);
    EXPECT_EQ(state.plot().series.size(), 3u);  // S21, S11 and the lossless design's S21

    // Switching back to the ladder hides the coupled design but keeps its inductance box text.
    e.choices.topology = Topology::Ladder;
    ASSERT_TRUE(state.design(e).done());
    EXPECT_FALSE(state.shows_coupled());
    EXPECT_EQ(state.shown().text(Box::Inductance), "1.5µ");  // kept for next time
}

// Each case first designs coupled_boxes, then changes one box. The refusal must name that box,
// start with its bandpass caption and a colon, and leave the coupled settings equal to the earlier
// design's.
TEST(LcDesignerState, CoupledRefusalsNameTheirBoxAndChangeNothing) {
    struct Case {
        Box box;
        const char* text;
        Box named;
    };
    const Case cases[] = {
        {Box::Inductance, "0", Box::Inductance},
        {Box::Inductance, "1.5x", Box::Inductance},
        {Box::CoilQ, "-3", Box::CoilQ},
        {Box::CoilQ, "20", Box::CoilQ},
        {Box::CapacitorQ, "0", Box::CapacitorQ},
        {Box::Bandwidth, "5M", Box::Bandwidth},
        {Box::Order, "9", Box::Order},
        {Box::SourceR, "50k", Box::SourceR},
        {Box::Inductance, "100u", Box::Inductance},
    };
    for (const Case& c : cases) {
        LcDesignerState state;
        ASSERT_TRUE(state.design(coupled_boxes()).done());
        const CoupledSettings before = state.coupled_settings();
        Entered e = coupled_boxes();
        e.text(c.box) = c.text;
        const Outcome o = state.design(e);
        EXPECT_EQ(o.kind, Outcome::Kind::BoxRefused) << c.text;
        EXPECT_EQ(o.box, c.named) << c.text << ": " << o.message;
        EXPECT_EQ(o.message.rfind(box_caption(c.named, ResponseType::Bandpass) + ":", 0), 0u)
            << o.message;
        EXPECT_EQ(state.coupled_settings(), before);
    }
}

}  // namespace
}  // namespace morvanex::lcfilter::designer
