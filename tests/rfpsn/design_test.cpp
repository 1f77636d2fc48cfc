// SPDX-License-Identifier: GPL-3.0-or-later
// The RF PSN worksheet's calculators: the worked examples as the boxes show them, the checks
// of every box in their order, and both networks checked against circuit theory.
#include "rfpsn/design.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "common/numbers.h"
#include "rfpsn/entries.h"
#include "rfpsn/worksheet.h"
#include "support/sheet_items.h"

namespace morvanex::rfpsn {
namespace {

// The network as the window's activation leaves it: 455 kHz, 1000 ohms.
RcNetwork opened() {
    RcNetwork net;
    calc_c_from_r(net);
    return net;
}

// The four RC boxes as an accepted entry rewrites them: C1, C2, R1, R2.
std::array<std::string, 4> boxes(const RcNetwork& n) {
    return {format(n.C0, "####.#"), format(n.C1, "####.#"), format(n.R0, "####.#"),
            format(n.R1, "####.#")};
}

TEST(RcCalculator, WorkedExamples) {
    const RcNetwork open = opened();
    EXPECT_EQ(format(open.C0, "###.0"), "144.9");
    EXPECT_EQ(format(open.C1, "###.0"), "844.5");
    EXPECT_EQ(format(open.R0, "###.0"), "1000.0");

    RcNetwork net = open;
    ASSERT_EQ(accept_entry(net, RcBox::Frequency, "455"), RcRefusal::None);
    EXPECT_EQ(boxes(net), (std::array<std::string, 4>{"144.9", "844.5", "1000.", "1000."}));

    net = open;
    ASSERT_EQ(accept_entry(net, RcBox::Frequency, "7000"), RcRefusal::None);
    EXPECT_EQ(boxes(net), (std::array<std::string, 4>{"9.4", "54.9", "1000.", "1000."}));

    net = open;
    ASSERT_EQ(accept_entry(net, RcBox::Capacitor1, "100"), RcRefusal::None);
    ASSERT_EQ(accept_entry(net, RcBox::Capacitor2, "600"), RcRefusal::None);
    EXPECT_EQ(boxes(net), (std::array<std::string, 4>{"100.", "600.", "1448.9", "1407.5"}));

    // A resistor moves both capacitors from both resistors.
    net = open;
    ASSERT_EQ(accept_entry(net, RcBox::Resistor2, "500"), RcRefusal::None);
    EXPECT_EQ(boxes(net), (std::array<std::string, 4>{"144.9", "1688.9", "1000.", "500."}));
}

TEST(RcCalculator, RefusalsKeepEveryValue) {
    struct Case {
        RcBox box;
        const char* text;
        RcRefusal refusal;
    };
    // Extremes whose results would be infinite or zero: a resistor below the smallest
    // normal double, a resistor or a frequency whose product with the other overflows.
    const std::string tiny = "0." + std::string(320, '0') + "1";
    const std::string huge_resistor = "1" + std::string(305, '0');
    const std::string huge_frequency = "1" + std::string(306, '0');
    const Case cases[] = {
        {RcBox::Frequency, "", RcRefusal::Empty},
        {RcBox::Frequency, "1..2", RcRefusal::Empty},
        {RcBox::Resistor1, ".", RcRefusal::Empty},
        {RcBox::Capacitor2, "4.5.", RcRefusal::Empty},
        {RcBox::Frequency, "0", RcRefusal::Zero},
        {RcBox::Resistor2, "0.0", RcRefusal::Zero},
        {RcBox::Capacitor1, "00", RcRefusal::Zero},
        {RcBox::Resistor1, tiny.c_str(), RcRefusal::OutOfRange},
        {RcBox::Resistor2, huge_resistor.c_str(), RcRefusal::OutOfRange},
        {RcBox::Frequency, huge_frequency.c_str(), RcRefusal::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text).substr(0, 20));
        RcNetwork net = opened();
        const RcNetwork before = net;
        EXPECT_EQ(accept_entry(net, c.box, c.text), c.refusal);
        EXPECT_EQ(boxes(net), boxes(before));
        EXPECT_EQ(net.f_rfpsn, before.f_rfpsn);
    }
}

// The RC network's outputs: each branch hangs between the collector (-1) and the emitter
// (+1) of the splitter; its output at the R-C junction is (jwRC - 1) / (jwRC + 1).
double branch_phase_degrees(double ohms, double picofarads, double kilohertz) {
    const double wrc = 2 * std::numbers::pi * kilohertz * 1e3 * ohms * picofarads * 1e-12;
    return std::arg(std::complex<double>{-1, wrc} / std::complex<double>{1, wrc}) * 180 /
           std::numbers::pi;
}

TEST(RcCalculator, PrintedValuesSplitNinetyDegrees) {
    // From the box texts, as a builder would read them.
    struct Split {
        double kilohertz, r1, c1, r2, c2;
    };
    const Split splits[] = {{455, 1000, 144.9, 1000, 844.5},
                            {7000, 1000, 9.4, 1000, 54.9},
                            {455, 1448.9, 100, 1407.5, 600}};
    for (const Split& s : splits) {
        const double difference = branch_phase_degrees(s.r1, s.c1, s.kilohertz) -
                                  branch_phase_degrees(s.r2, s.c2, s.kilohertz);
        EXPECT_NEAR(difference, 90, 0.3) << s.kilohertz;
    }
}

TEST(HfCalculator, WorkedExamples) {
    HfNetwork net;
    net.l_hf = hf_inductance(net);
    EXPECT_EQ(format(net.l_hf, "###.0"), "44.8");
    EXPECT_EQ(format(hf_capacitance(net), "###.0"), "179.3");

    HfNetwork at_455 = net;
    ASSERT_EQ(accept_entry(at_455, HfBox::Frequency, {"455", "44.8", "500"}), HfRefusal::None);
    ASSERT_EQ(accept_entry(at_455, HfBox::Impedance, {"455", "44.8", "750"}), HfRefusal::None);
    EXPECT_EQ(format(at_455.l_hf, "###.0"), "524.7");
    EXPECT_EQ(format(hf_capacitance(at_455), "###.0"), "932.8");

    ASSERT_EQ(accept_entry(net, HfBox::Inductance, {"3550", "50", "500"}), HfRefusal::None);
    EXPECT_EQ(impedance_figure(net.z_hf), "558");
    EXPECT_EQ(format(hf_capacitance(net), "###.0"), "160.8");
    EXPECT_EQ(net.l_hf, 50);  // an entered inductance is kept as typed
}

TEST(HfCalculator, ChecksComeInTheirOrderAndKeepEveryValue) {
    using R = HfRefusal;
    struct Case {
        HfBox box;
        HfTexts texts;  // frequency, inductance, impedance
        HfRefusal refusal;
    };
    const Case cases[] = {
        {HfBox::Frequency, {"", "", ""}, R::FrequencyMissing},
        {HfBox::Frequency, {"1..", "44.8", "500"}, R::FrequencyMissing},
        {HfBox::Frequency, {"100", "", ""}, R::ImpedanceMissing},
        {HfBox::Frequency, {"0", "", "500"}, R::Zero},
        {HfBox::Inductance, {"", "", ""}, R::InductanceMissing},
        {HfBox::Inductance, {"", "50", ""}, R::FrequencyMissing},
        {HfBox::Inductance, {"3550", "0", ""}, R::Zero},
        {HfBox::Impedance, {"", "", ""}, R::ImpedanceMissing},
        {HfBox::Impedance, {"", "", "50"}, R::FrequencyMissing},
        {HfBox::Impedance, {"3550", ".", "50"}, R::InductanceMissing},
        {HfBox::Impedance, {"3550", "44.8", "0"}, R::Zero},
        // The entered box's value against the stored others: an infinite or zero result.
        {HfBox::Impedance,
         {"3550", "44.8",
          "0.0000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000"
          "000000000000000001"},
         R::OutOfRange},
    };
    for (const Case& c : cases) {
        HfNetwork net;
        net.l_hf = hf_inductance(net);
        const HfNetwork before = net;
        EXPECT_EQ(accept_entry(net, c.box, c.texts), c.refusal)
            << c.texts.frequency << "|" << c.texts.inductance << "|" << c.texts.impedance;
        EXPECT_EQ(net.f_hf, before.f_hf);
        EXPECT_EQ(net.l_hf, before.l_hf);
        EXPECT_EQ(net.z_hf, before.z_hf);
    }
}

// The coupled-winding network solved as a circuit: the source (1 V behind Z) feeds the top A
// of a centre-tapped coil with perfect coupling (each half L/4, mutual inductance L/4); the
// capacitor goes from the tap J to ground, the load Z from the bottom B. Unknowns V_A, V_J,
// V_B and the currents I1 (A to J) and I2 (J to B); returns V_A and V_B.
std::array<std::complex<double>, 2> hf_outputs(double hertz, double henries, double farads,
                                               double ohms) {
    using C = std::complex<double>;
    const C jw{0, 2 * std::numbers::pi * hertz};
    const C jwl = jw * henries / 4.0;
    std::array<std::array<C, 6>, 5> m{{
        {1 / ohms, 0, 0, 1, 0, 1 / ohms},  // (1 - V_A) / Z = I1
        {0, -jw * farads, 0, 1, -1, 0},    // I1 = I2 + jwC V_J
        {0, 0, -1 / ohms, 0, 1, 0},        // I2 = V_B / Z
        {1, -1, 0, -jwl, -jwl, 0},         // V_A - V_J = jw (L1 I1 + M I2)
        {0, 1, -1, -jwl, -jwl, 0},         // V_J - V_B = jw (M I1 + L1 I2)
    }};
    for (std::size_t col = 0; col < 5; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col; r < 5; ++r) {
            if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
        }
        std::swap(m[col], m[pivot]);
        for (std::size_t r = 0; r < 5; ++r) {
            if (r == col) continue;
            const C k = m[r][col] / m[col][col];
            for (std::size_t c = col; c < 6; ++c) m[r][c] -= k * m[col][c];
        }
    }
    return {m[0][5] / m[0][0], m[2][5] / m[2][2]};
}

TEST(HfCalculator, PrintedValuesSplitNinetyDegreesInEqualHalves) {
    struct Network {
        double kilohertz, microhenries, picofarads, ohms;
        double tolerance;  // degrees
    };
    // The worksheet's figures after opening, for 455 kHz into 750 ohms, and the winding
    // the help text describes (542 uH with 934 pF at 455 kHz into 750 ohms).
    const Network networks[] = {
        {3550, 44.8, 179.3, 500, 0.1}, {455, 524.7, 932.8, 750, 0.1}, {455, 542, 934, 750, 1.5}};
    for (const Network& n : networks) {
        const auto [a, b] =
            hf_outputs(n.kilohertz * 1e3, n.microhenries * 1e-6, n.picofarads * 1e-12, n.ohms);
        const double difference = (std::arg(a) - std::arg(b)) * 180 / std::numbers::pi;
        EXPECT_NEAR(difference, 90, n.tolerance) << n.kilohertz;
        EXPECT_NEAR(20 * std::log10(std::abs(a) / std::abs(b)), 0, 0.3) << n.kilohertz;
    }
    // The computed values themselves split exactly.
    HfNetwork net;
    net.l_hf = hf_inductance(net);
    const auto [a, b] =
        hf_outputs(net.f_hf * 1e3, net.l_hf * 1e-6, hf_capacitance(net) * 1e-12, net.z_hf);
    EXPECT_NEAR((std::arg(a) - std::arg(b)) * 180 / std::numbers::pi, 90, 1e-6);
    EXPECT_NEAR(std::abs(a), 0.5, 1e-6);
    EXPECT_NEAR(std::abs(b), 0.5, 1e-6);
}

TEST(Worksheet, ImpedanceIsNeverPrintedWithoutAFigure) {
    EXPECT_EQ(impedance_figure(500), "500");
    EXPECT_EQ(impedance_figure(557.5), "558");
    EXPECT_EQ(impedance_figure(0.3), ".3");

    static const FixedTextMetrics metrics;
    Sheet sheet(11865, 5610, &metrics);
    draw_worksheet(sheet, 0.3);
    print_hf_capacitance(sheet, 1e-30);
    EXPECT_EQ(testing::text_at(sheet, 5800, 2150)->text, ".3Ω");
    EXPECT_EQ(testing::text_at(sheet, 7950, 3600)->text, ".3Ω");
    EXPECT_EQ(testing::text_at(sheet, 6850, 3600)->text, ".0 pF");
}

}  // namespace
}  // namespace morvanex::rfpsn
