// SPDX-License-Identifier: GPL-3.0-or-later
// What the filter response window plots for each tool's design, against the closed forms the
// designs are made from, and what parts one can buy and real losses do to them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "activefilter/response_handover.h"
#include "filterresponse/filter_response_state.h"
#include "filterresponse/gain_bandwidth.h"
#include "filterresponse/response_sweep.h"
#include "lcfilter/response_handover.h"
#include "rcfilter/response_handover.h"
#include "rfpsn/design.h"
#include "rfpsn/response_handover.h"

namespace morvanex::filterresponse {
namespace {

constexpr double kHalfPowerDb = -3.010299956639812;

// The sweep's middle point is the design frequency itself.
std::size_t design_point() {
    return kSweepIntervals / 2;
}

FilterResponseState shown(const DesignedFilter& d) {
    FilterResponseState s;
    s.show_filter(d);
    return s;
}

const CircuitCurves& ideal(const FilterResponseState& s, std::size_t circuit = 0) {
    return s.variants().front().curves.circuits.at(circuit);
}

lcfilter::Settings lc(lcfilter::FilterType type, lcfilter::Method method, int poles) {
    lcfilter::Settings s;
    lcfilter::choose_filter_type(s, type);
    s.method = method;
    s.poles = poles;
    if (type != lcfilter::FilterType::Bandpass) s.f_band = 7000;
    return s;
}

TEST(FilterResponseClosedForm, ButterworthLadderIsHalfPowerAtItsCutoff) {
    for (auto type : {lcfilter::FilterType::Lowpass, lcfilter::FilterType::Highpass}) {
        for (int poles : {3, 5, 7, 9}) {
            const auto s =
                shown(lcfilter::designed_filter(lc(type, lcfilter::Method::ButterWorth, poles)));
            const CircuitCurves& c = ideal(s);
            ASSERT_TRUE(c.solved && c.has_s);
            EXPECT_NEAR(c.s21_db[design_point()], kHalfPowerDb, 0.01) << poles;
            // |S21|^2 = 1 / (1 + (f / fc)^2n) at twice (lowpass) or half (highpass) the cutoff.
            const double second = type == lcfilter::FilterType::Lowpass ? 2 : 0.5;
            const double expected = -10 * std::log10(1 + std::pow(2.0, 2 * poles));
            const auto level =
                level_db_at(s.ideal_circuits()[0].circuit, s.design().cutoff_hz * second);
            ASSERT_TRUE(level);
            EXPECT_NEAR(*level, expected, 0.05) << poles;
        }
    }
}

TEST(FilterResponseClosedForm, ChebyshevLadderStaysWithinItsRippleAndLosesNoPower) {
    struct Case {
        lcfilter::FilterType type;
        lcfilter::Method method;
        double ripple;
        double z_change;
    };
    const Case cases[] = {
        {lcfilter::FilterType::Lowpass, lcfilter::Method::Cheby010, 0.10, 0},
        {lcfilter::FilterType::Lowpass, lcfilter::Method::Cheby100, 1.00, 0},
        {lcfilter::FilterType::Highpass, lcfilter::Method::Cheby050, 0.50, 0},
        {lcfilter::FilterType::Bandpass, lcfilter::Method::Cheby010, 0.10, 0},
        {lcfilter::FilterType::Bandpass, lcfilter::Method::Cheby010, 0.10, 50},
    };
    for (const Case& k : cases) {
        lcfilter::Settings set = lc(k.type, k.method, 5);
        set.z_change = k.z_change;
        const auto s = shown(lcfilter::designed_filter(set));
        const CircuitCurves& c = ideal(s);
        ASSERT_TRUE(c.solved && c.has_s);
        const FigureValues v =
            figure_values(s.design(), s.ideal_circuits(), s.variants().front().curves, 0);
        ASSERT_TRUE(v.ripple_db);
        // The capacitive taps are a narrow-band approximation: at 22 % width they let the
        // ripple grow (to 1.14 dB); the ladder still loses no power.
        if (k.z_change == 0) {
            EXPECT_LT(*v.ripple_db, k.ripple * 1.01) << s.design().title;
            EXPECT_GT(*v.ripple_db, k.ripple * 0.9) << s.design().title;
        }
        double worst_power = 0;
        for (std::size_t i = 0; i < c.s21_db.size(); ++i) {
            const double power = std::pow(10, c.s21_db[i] / 10) + std::pow(10, c.s11_db[i] / 10);
            worst_power = std::max(worst_power, std::abs(power - 1));
        }
        EXPECT_LT(worst_power, 1e-9);
    }
}

TEST(FilterResponseClosedForm, ActiveButterworthIsHalfPowerAtItsCutoff) {
    for (auto type : {activefilter::DesignType::LowpassUnity, activefilter::DesignType::LowpassGain,
                      activefilter::DesignType::HighpassUnity}) {
        for (int poles : {2, 5, 8}) {
            activefilter::Settings set;
            set.pole_count = static_cast<std::int16_t>(poles);
            const auto s = shown(activefilter::designed_filter(set, type));
            const CircuitCurves& c = ideal(s);
            ASSERT_TRUE(c.solved);
            // Relative to the passband far from the cutoff (the gain type's gain there).
            const double far = type == activefilter::DesignType::HighpassUnity ? 1000 : 0.001;
            const auto passband = level_db_at(s.ideal_circuits()[0].circuit, 3400 * far);
            ASSERT_TRUE(passband);
            EXPECT_NEAR(c.gain_db[design_point()] - *passband, kHalfPowerDb, 0.02) << poles;
        }
    }
}

TEST(FilterResponseClosedForm, ActiveChebyshevStaysWithinItsRipple) {
    const struct {
        activefilter::Method method;
        double ripple;
    } cases[] = {{activefilter::Method::Chebyshev01, 0.1},
                 {activefilter::Method::Chebyshev025, 0.25},
                 {activefilter::Method::Chebyshev05, 0.5},
                 {activefilter::Method::Chebyshev10, 1.0}};
    for (const auto& k : cases) {
        for (int poles : {4, 5, 8}) {
            activefilter::Settings set;
            set.select_method(k.method);
            set.pole_count = static_cast<std::int16_t>(poles);
            const auto s =
                shown(activefilter::designed_filter(set, activefilter::DesignType::LowpassUnity));
            const FigureValues v =
                figure_values(s.design(), s.ideal_circuits(), s.variants().front().curves, 0);
            ASSERT_TRUE(v.ripple_db);
            EXPECT_LT(*v.ripple_db, k.ripple * 1.02) << s.design().title;
            EXPECT_GT(*v.ripple_db, k.ripple * 0.9) << s.design().title;
        }
    }
}

TEST(FilterResponseClosedForm, RcLaddersAreHalfPowerNearTheirCutoff) {
    const auto s = shown(rcfilter::designed_filter(rcfilter::design(1000, 100, 3.14159265358979)));
    ASSERT_EQ(s.variants().front().curves.circuits.size(), 4u);
    // The single sections exactly; the two- and three-section ladders as closely as their
    // factors 0.604 and 0.458 allow.
    EXPECT_NEAR(ideal(s, 0).gain_db[design_point()], kHalfPowerDb, 1e-9);
    EXPECT_NEAR(ideal(s, 3).gain_db[design_point()], kHalfPowerDb, 1e-9);
    EXPECT_NEAR(ideal(s, 1).gain_db[design_point()], kHalfPowerDb, 0.05);
    EXPECT_NEAR(ideal(s, 2).gain_db[design_point()], kHalfPowerDb, 0.05);
}

TEST(FilterResponseClosedForm, RcLadderBetweenASourceAndALoadLosesItsEdge) {
    FilterResponseState s =
        shown(rcfilter::designed_filter(rcfilter::design(1000, 100, 3.14159265358979)));
    const double r = rcfilter::design(1000, 100, 3.14159265358979).R_base;
    // Zs = R: the single section's cutoff halves, and the passband loses 6 dB to the divider
    // only where a load is present.
    ASSERT_EQ(s.accept_terminations({r, std::numeric_limits<double>::infinity()}),
              FilterResponseState::TerminationRefusal::None);
    EXPECT_NEAR(ideal(s, 0).gain_db[design_point()], -10 * std::log10(1 + 4.0), 1e-9);
    // An ideal source, an open load, or from 0.1 ohm to 1 megohm: both ends of the range
    // taken, just beyond them refused and the refused values not kept.
    using Refusal = FilterResponseState::TerminationRefusal;
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    const std::pair<circuit::Terminations, Refusal> cases[] = {
        {{0.1, 1e6}, Refusal::None},     {{1e6, 0.1}, Refusal::None},
        {{0, kOpen}, Refusal::None},     {{-1, 1e3}, Refusal::Source},
        {{0.099, 1e3}, Refusal::Source}, {{1.01e6, 1e3}, Refusal::Source},
        {{0, 0}, Refusal::Load},         {{0, 0.099}, Refusal::Load},
        {{0, 1e20}, Refusal::Load},      {{NAN, 1e3}, Refusal::Source},
    };
    for (const auto& [ends, refusal] : cases) {
        EXPECT_EQ(s.accept_terminations(ends), refusal)
            << ends.source_ohms << " " << ends.load_ohms;
    }
    ASSERT_EQ(s.accept_terminations({r, kOpen}), Refusal::None);
    EXPECT_EQ(s.accept_terminations({1e20, 1e3}), Refusal::Source);
    EXPECT_EQ(s.terminations().source_ohms, r);  // the refused values are not kept
}

// A design beyond what the window shows is refused whole, and the filter shown stays.
TEST(FilterResponseHandover, RefusesFrequenciesAndPartsBeyondTheProgramsRange) {
    using Refusal = FilterResponseState::HandoverRefusal;
    FilterResponseState s = shown(lcfilter::designed_filter(lcfilter::Settings{}));
    DesignedFilter far = lcfilter::designed_filter(lcfilter::Settings{});
    far.cutoff_hz = 10.01e9;
    EXPECT_EQ(s.show_filter(far), Refusal::FrequencyOutOfRange);
    far.cutoff_hz = 10e9;
    EXPECT_EQ(s.show_filter(far), Refusal::None);
    DesignedFilter tiny = rcfilter::designed_filter(rcfilter::design(1000, 100, 3.14159265358979));
    for (auto& element : tiny.circuits.front().circuit.netlist.elements) {
        if (auto* r = std::get_if<circuit::Resistor>(&element)) r->ohms = 1e-16;
    }
    EXPECT_EQ(s.show_filter(tiny), Refusal::PartOutOfRange);
    EXPECT_EQ(s.design().cutoff_hz, 10e9);
}

TEST(FilterResponseClosedForm, RfPsnNetworkIsNinetyDegreesAtItsFrequency) {
    rfpsn::HfNetwork net;
    net.l_hf = rfpsn::hf_inductance(net);
    const auto s = shown(rfpsn::designed_filter(net));
    const auto p = splitter_at(s.ideal_circuits(), s.design().cutoff_hz);
    ASSERT_TRUE(p);
    EXPECT_NEAR(std::abs(p->phase_difference_deg), 90, 0.01);
    EXPECT_NEAR(phase_differences(s.variants().front().curves)[design_point()],
                p->phase_difference_deg, 1e-9);
}

// The worksheet's RC network: each output passes the splitter's signal whole, turned by
// 180 - 2 atan(wRC) from the emitter's phase, so that branch 1 (wR1C1 = tan 22.5 degrees at the
// design frequency) leads branch 2 (tan 67.5 degrees) by 2 (atan wR2C2 - atan wR1C1): 90 degrees
// there, in balance at every frequency. Checked at each swept frequency against that physics.
TEST(FilterResponseClosedForm, RfPsnRcNetworkIsNinetyDegreesAtItsFrequencyAndInBalance) {
    rfpsn::RcNetwork by_default;
    rfpsn::calc_c_from_r(by_default);
    rfpsn::RcNetwork unequal = by_default;
    unequal.f_rfpsn = 7000;
    unequal.R0 = 220;
    unequal.R1 = 4700;
    rfpsn::calc_c_from_r(unequal);
    rfpsn::RcNetwork from_capacitors = by_default;
    from_capacitors.C0 = 100;
    from_capacitors.C1 = 600;
    rfpsn::calc_r_from_c(from_capacitors);
    for (const rfpsn::RcNetwork& net : {by_default, unequal, from_capacitors}) {
        SCOPED_TRACE(net.f_rfpsn);
        const auto s = shown(rfpsn::designed_filter(net));
        EXPECT_EQ(s.design().cutoff_hz, net.f_rfpsn * 1e3);
        const Curves& curves = s.variants().front().curves;
        const std::vector<double> difference = phase_differences(curves);
        const std::vector<double> balance = balances(curves);
        ASSERT_EQ(difference.size(), curves.frequencies.size());
        EXPECT_NEAR(difference[design_point()], 90, 1e-6);
        const auto p = splitter_at(s.ideal_circuits(), s.design().cutoff_hz);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->phase_difference_deg, 90, 1e-6);
        EXPECT_NEAR(p->balance_db, 0, 1e-9);
        for (std::size_t i = 0; i < difference.size(); ++i) {
            const double w = 2 * std::numbers::pi * curves.frequencies[i];
            const double lag1 = 2 * std::atan(w * net.R0 * net.C0 * 1e-12);
            const double lag2 = 2 * std::atan(w * net.R1 * net.C1 * 1e-12);
            EXPECT_NEAR(difference[i], (lag2 - lag1) * 180 / std::numbers::pi, 1e-6) << i;
            EXPECT_NEAR(balance[i], 0, 1e-9) << i;
            EXPECT_NEAR(ideal(s, 1).gain_db[i], 0, 1e-9) << i;
        }
    }
}

// Capacitors of E6 keep the network in balance (each branch still passes all) but move its
// phase difference off 90 degrees; the splitter's own resistors are in every series and stay.
TEST(FilterResponseParts, RoundedRfPsnRcNetworkStaysInBalanceAndMovesItsPhase) {
    rfpsn::RcNetwork net;
    rfpsn::calc_c_from_r(net);
    FilterResponseState s = shown(rfpsn::designed_filter(net));
    s.show_parts(true);
    PartChoices c;
    c.capacitors = CapacitorSeries::E6;
    s.choose_parts(c);
    ASSERT_EQ(s.variants().size(), 2u);
    int rows = 0;
    for (const PartRow& r : s.rounded().rows) {
        ++rows;
        if (r.name.rfind("RSPLIT", 0) == 0) {
            EXPECT_NEAR(r.chosen, r.ideal, 1e-9) << r.name;
        }
    }
    EXPECT_EQ(rows, 6);  // each part once, though both outputs' circuits hold it
    const Curves& rounded = s.variants()[1].curves;
    // C1 144.9 pF becomes 150 pF, C2 844.5 pF 1000 pF: branch 2 lags five degrees more.
    const double w = 2 * std::numbers::pi * net.f_rfpsn * 1e3;
    const double expected = 2 * (std::atan(w * 1000 * 1000e-12) - std::atan(w * 1000 * 150e-12)) *
                            180 / std::numbers::pi;
    EXPECT_NEAR(phase_differences(rounded)[design_point()], expected, 1e-6);
    EXPECT_GT(phase_differences(rounded)[design_point()], 90.5);
    EXPECT_NEAR(balances(rounded)[design_point()], 0, 1e-9);
}

TEST(FilterResponseLosses, OnePoleOpAmpFollowerIsHalfPowerAtItsClosedLoopBandwidth) {
    // A follower of A(s) = A0 / (1 + s / wp): H = A0 / (1 + A0 + s / wp), half power (below its
    // gain at DC) where f = GBW (1 + A0) / A0.
    circuit::FilterCircuit follower;
    follower.in = follower.netlist.add_node("in");
    follower.out = follower.netlist.add_node("out");
    follower.add("U1", circuit::IdealOpAmp{follower.in, follower.out, follower.out});
    const circuit::FilterCircuit real = with_real_op_amps(follower, 1e6);
    const double f = 1e6 * (1 + kOpAmpDcGain) / kOpAmpDcGain;
    const auto at = level_db_at(real, f);
    const auto dc = level_db_at(real, 1e-3);
    ASSERT_TRUE(at && dc);
    EXPECT_NEAR(*dc, 20 * std::log10(kOpAmpDcGain / (1 + kOpAmpDcGain)), 1e-9);
    EXPECT_NEAR(*at - *dc, kHalfPowerDb, 1e-6);
}

TEST(FilterResponseLosses, EachStageNeedsTheGainBandwidthFoundAndNoLess) {
    const DesignedFilter d = activefilter::designed_filter(activefilter::Settings{},
                                                           activefilter::DesignType::LowpassUnity);
    const std::vector<StageNeed> needs = needed_gain_bandwidths(d);
    ASSERT_EQ(needs.size(), 3u);
    // The worst passband error with op-amp `which` at `gbw`, the others ideal.
    const auto worst_error = [&](const std::string& which, double gbw) {
        circuit::FilterCircuit c = d.circuits[0].circuit;
        for (circuit::Element& e : c.netlist.elements) {
            if (const auto* u = std::get_if<circuit::IdealOpAmp>(&e); u && u->name == which) {
                e = circuit::OpAmp{u->plus, u->minus, u->out, kOpAmpDcGain, gbw, u->name};
            }
        }
        double worst = 0;
        for (double f = 34; f <= 3400; f *= 1.05) {
            worst = std::max(worst,
                             std::abs(*level_db_at(c, f) - *level_db_at(d.circuits[0].circuit, f)));
        }
        return worst;
    };
    for (const StageNeed& n : needs) {
        ASSERT_TRUE(n.gbw_hz) << n.op_amp;
        EXPECT_LE(worst_error(n.op_amp, *n.gbw_hz * 1.01), kGainBandwidthToleranceDb) << n.op_amp;
        EXPECT_GT(worst_error(n.op_amp, *n.gbw_hz * 0.9), kGainBandwidthToleranceDb) << n.op_amp;
    }
    // The stage of the highest Q needs the most.
    EXPECT_GT(*needs[2].gbw_hz, *needs[1].gbw_hz);
}

TEST(FilterResponseReadout, ReadsTheSweepPointNearestThePointer) {
    FilterResponseState s = shown(lcfilter::designed_filter(lcfilter::Settings{}));
    s.show_losses(true);
    const std::string text = s.readout(3.6e6 * 1.0001);
    EXPECT_EQ(text.substr(0, text.find("  ")), "3.6 MHz:");
    EXPECT_NE(text.find("Ideal IL 0.00 dB"), std::string::npos) << text;
    EXPECT_NE(text.find("With losses IL 1.50 dB"), std::string::npos) << text;
    EXPECT_EQ(FilterResponseState{}.readout(1e6), "");
}

TEST(FilterResponseParts, RoundsEachKindToItsSeriesAndListsTheError) {
    FilterResponseState s = shown(lcfilter::designed_filter(lcfilter::Settings{}));
    s.show_parts(true);
    PartChoices c;
    c.capacitors = CapacitorSeries::E6;
    c.inductors = InductorSeries::E12;
    s.choose_parts(c);
    ASSERT_EQ(s.variants().size(), 2u);
    EXPECT_EQ(s.variants()[1].name, kPartsName);
    // The start bandpass's C1, 456.3 pF, is 470 pF in E6 and L1, 4.283 µH, 4.7 µH in E12.
    bool c1 = false, l1 = false;
    for (const PartRow& r : s.rounded().rows) {
        if (r.name == "C1") {
            c1 = true;
            EXPECT_NEAR(r.chosen, 470e-12, 1e-18);
            EXPECT_NEAR(r.error_percent(), (470e-12 / r.ideal - 1) * 100, 1e-9);
        }
        if (r.name == "L1") {
            l1 = true;
            EXPECT_NEAR(r.chosen, 4.7e-6, 1e-12);  // nearer 4.7 than 3.9 by ratio
        }
    }
    EXPECT_TRUE(c1 && l1);
}

TEST(FilterResponseLosses, BandpassWithQ100InductorsShowsTheEnginesCentreLoss) {
    FilterResponseState s = shown(lcfilter::designed_filter(lcfilter::Settings{}));
    s.show_losses(true);
    ASSERT_EQ(s.variants().size(), 2u);
    const auto loss = level_db_at(s.exported_circuits()[0].circuit, 3.6e6);
    ASSERT_TRUE(loss);
    EXPECT_LT(*loss, -0.3);  // Q 100 in a 22 % wide 5-pole bandpass: a loss one can see
    for (const FilterFigure& f : s.figures()) {
        if (f.key == "CentreLoss") {
            EXPECT_EQ(f.text, "0.00 dB; With losses " + db_text(-*loss));
        }
    }
}

TEST(FilterResponseLosses, RefusesWhatNoPartHasAndKeepsTheSettings) {
    struct Case {
        LossSettings settings;
        LossSettings::Refusal why;
    };
    const Case cases[] = {
        {{0, 1000, 1e6}, LossSettings::Refusal::InductorQ},
        {{NAN, 1000, 1e6}, LossSettings::Refusal::InductorQ},
        {{100, -5, 1e6}, LossSettings::Refusal::CapacitorQ},
        {{100, 1000, 999}, LossSettings::Refusal::GainBandwidth},
        {{100, 1000, INFINITY}, LossSettings::Refusal::GainBandwidth},
        {{100, 1000, std::nullopt}, LossSettings::Refusal::None},
        {{100, 1000, 1000}, LossSettings::Refusal::None},
    };
    for (const Case& k : cases) {
        FilterResponseState s = shown(lcfilter::designed_filter(lcfilter::Settings{}));
        EXPECT_EQ(s.accept_losses(k.settings), k.why);
        if (k.why != LossSettings::Refusal::None) {
            EXPECT_EQ(s.losses(), LossSettings{});
        }
    }
}

}  // namespace
}  // namespace morvanex::filterresponse
