// SPDX-License-Identifier: GPL-3.0-or-later
// Every ladder the synthesis offers, built as a circuit and solved by the engine, against
// its family's transfer function from family_responses.h: Butterworth, Chebyshev, Bessel,
// elliptic, Gaussian and Legendre, every order, equal and unequal terminations (50 to 200
// ohms and back), both first elements and both even-order forms. A combination that cannot
// be a ladder is replaced by the nearest one that can, as the settings offer it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "lcfilter/synthesis/family_responses.h"
#include "lcfilter/synthesis/real_ladder.h"
#include "lcfilter/synthesis/synthesis.h"

namespace morvanex::lcfilter::synthesis {
namespace {

constexpr double kPassEdgeHz = 1e6;
constexpr double kSourceOhms = 50;
constexpr double kLoadRatios[] = {1, 4, 0.25};
// Chebyshev and elliptic ripples, taken in turn by order: the range's ends and two between.
constexpr double kRipplesDb[] = {0.001, 0.1, 1, 3};

std::string describe(const Settings& s) {
    return std::string(family_name(s.family)) + " n=" + std::to_string(s.order) + " ripple " +
           std::to_string(s.ripple_db) + " load " + std::to_string(s.load_ohms) +
           (s.first_element == FirstElement::SeriesInductor ? " L first" : " C first") +
           (s.even_form == EvenOrderForm::Modified ? " modified" : "");
}

std::vector<Settings> every_lowpass_asked() {
    std::vector<Settings> all;
    for (Family family : kFamilies) {
        for (int n = kMinOrder; n <= max_order(family); ++n) {
            for (double ratio : kLoadRatios) {
                for (FirstElement first :
                     {FirstElement::ShuntCapacitor, FirstElement::SeriesInductor}) {
                    for (EvenOrderForm form : {EvenOrderForm::Plain, EvenOrderForm::Modified}) {
                        const bool form_read = n % 2 == 0 && has_ripple(family);
                        if (form == EvenOrderForm::Modified && !form_read) continue;
                        Settings s;
                        s.family = family;
                        s.order = n;
                        s.ripple_db = kRipplesDb[n % 4];
                        s.stopband_given = StopbandGiven::Attenuation;
                        s.stop_attenuation_db = 50;
                        s.response = ResponseType::Lowpass;
                        s.pass_edge_hz = kPassEdgeHz;
                        s.source_ohms = kSourceOhms;
                        s.load_ohms = kSourceOhms * ratio;
                        s.first_element = first;
                        s.even_form = form;
                        all.push_back(s);
                    }
                }
            }
        }
    }
    return all;
}

// The transducer loss the engine computes: the power into the load below the available.
double engine_loss_db(const circuit::DrivenCircuit& d, const circuit::FilterCircuit& c, double hz) {
    const auto gain = circuit::gain_db(d, hz);
    EXPECT_TRUE(gain.has_value()) << hz;
    const auto& t = c.terminations;
    return -(gain.value_or(NAN) + 10 * std::log10(4 * t.source_ohms / t.load_ohms));
}

TEST(LcSynthesisResponse, EveryOfferedLadderFollowsItsFamilysTransferFunction) {
    int realized = 0, replaced = 0;
    for (const Settings& asked : every_lowpass_asked()) {
        Settings s = asked;
        RealLadder d = design(s);
        if (d.refusal != Refusal::None) {
            const std::vector<Settings> near = realizable_alternatives(s);
            ASSERT_FALSE(near.empty()) << describe(s);
            s = near.front();
            d = design(s);
            ++replaced;
        }
        SCOPED_TRACE(describe(s));
        ASSERT_EQ(d.refusal, Refusal::None);
        ASSERT_EQ(d.prototype.order(), s.order);
        const PrototypeRequest p = prototype_request(s);
        const auto shape = testing::shape_of(p);
        // Unequal terminations pass DC (where the ladder is a plain wire) at 4 R_L / (1 +
        // R_L)^2 of the available power; the peak lies that far above DC's share.
        const double r = p.load_ratio;
        const double peak = 4 * r / ((1 + r) * (1 + r)) / shape(0);
        EXPECT_NEAR(d.prototype.peak_gain, peak, 1e-9);
        const circuit::DrivenCircuit driven = circuit::driven(d.circuit);
        for (int i = 0; i <= 40; ++i) {
            const double w = std::pow(10.0, -2 + i / 10.0);
            const double expected = -10 * std::log10(peak * shape(w));
            EXPECT_NEAR(engine_loss_db(driven, d.circuit, w * kPassEdgeHz), expected, 0.01)
                << "at " << w << " of the passband edge";
        }
        ++realized;
    }
    // The refused combinations are the even-order plain Chebyshev and elliptic ladders
    // between equal terminations and the even orders whose load lies on the other side.
    EXPECT_GT(replaced, 0);
    EXPECT_GT(realized, 500);
}

// The resonators of an elliptic ladder tune to the zeros of its rational function (moved as
// the even-order forms move them), and its loss from the stopband edge on never falls below
// the attenuation asked, which it reaches at the edge itself.
TEST(LcSynthesisResponse, EllipticZerosAndStopbandAreWhereTheEllipticFunctionPutsThem) {
    for (int n = kMinOrder; n <= kMaxEllipticOrder; ++n) {
        for (EvenOrderForm form : {EvenOrderForm::Plain, EvenOrderForm::Modified}) {
            if (n % 2 == 1 && form == EvenOrderForm::Modified) continue;
            for (double attenuation : {40.0, 80.0}) {
                PrototypeRequest p;
                p.family = Family::Elliptic;
                p.order = n;
                p.ripple_db = 0.1;
                p.stop_attenuation_db = attenuation;
                p.even_form = form;
                // Plain even orders need the load their DC loss asks for.
                p.load_ratio = n % 2 == 0 && form == EvenOrderForm::Plain ? 0.5 : 1;
                SCOPED_TRACE("n=" + std::to_string(n) + " " + std::to_string(attenuation) + " dB" +
                             (form == EvenOrderForm::Modified ? " modified" : ""));
                const Synthesis s = synthesize(p);
                ASSERT_EQ(s.refusal, Refusal::None);
                const std::vector<double> expected = testing::elliptic_transmission_zeros(p);
                std::vector<double> tuned;
                for (const Branch& b : s.ladder.branches) {
                    if (b.resonant()) tuned.push_back(1 / std::sqrt(b.inductance * b.capacitance));
                }
                std::sort(tuned.begin(), tuned.end());
                ASSERT_EQ(tuned.size(), expected.size());
                for (std::size_t i = 0; i < tuned.size(); ++i) {
                    EXPECT_NEAR(tuned[i] / expected[i], 1, 1e-6);
                }

                Scaling unit;  // the prototype itself: 1 Hz stands for 1 rad/s
                const circuit::FilterCircuit c = ladder_circuit(s.ladder, unit);
                const circuit::DrivenCircuit d = circuit::driven(c);
                const double peak_db = 10 * std::log10(s.ladder.peak_gain);
                const auto below_peak = [&](double w) { return engine_loss_db(d, c, w) + peak_db; };
                EXPECT_NEAR(below_peak(s.ladder.stop_edge), attenuation, 0.01);
                double least = 1e9;
                for (int i = 0; i <= 400; ++i) {
                    least = std::min(least,
                                     below_peak(s.ladder.stop_edge * std::pow(100.0, i / 400.0)));
                }
                EXPECT_GT(least, attenuation - 0.01);
                EXPECT_LT(least, attenuation + 0.01);
            }
        }
    }
}

}  // namespace
}  // namespace morvanex::lcfilter::synthesis
