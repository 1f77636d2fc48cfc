// SPDX-License-Identifier: GPL-3.0-or-later
// What the response window shows, as data: scales that frame the in-band curves, curves that
// never carry an infinite value, the histogram's framing of the target, the read-out and the
// CSV's columns.
#include "afpsn/response/response_plots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "afpsn/designed.h"
#include "afpsn/network/standard_values.h"

namespace morvanex::afpsn {
namespace {

ResponseView view_of(const Network& net, double low, double high) {
    ResponseView v;
    v.band_low = low;
    v.band_high = high;
    v.frequencies = shown_frequencies(low, high);
    v.ideal = network_response(net, v.frequencies, low, high);
    return v;
}

// Whole steps of 1, 2 or 5 times a power of ten between the ticks.
void expect_whole_steps(const PlotRange& r, int ticks) {
    ASSERT_GT(ticks, 1);
    const double step = (r.high - r.low) / (ticks - 1);
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << r.low << ".." << r.high << " in " << ticks << " ticks";
    EXPECT_NEAR(std::remainder(r.low, step), 0, step * 1e-6);
}

TEST(AfpsnResponsePlots, ScalesFrameTheBandOnWholeSteps) {
    struct Case {
        double seido, stage;
        std::int16_t centre;
        double low, high;
    };
    const Case cases[] = {{70, 7, 350, 300, 3000},
                          {60, 6, 100, 300, 3000},
                          {80, 10, 1000, 200, 5000},
                          {70, 7, 350, 1, 3}};
    for (const Case& k : cases) {
        const ResponseView v =
            view_of(network_from_design(designed(k.seido, k.stage, k.centre)), k.low, k.high);
        const Plot phase = phase_plot(v);
        const Plot suppression = suppression_plot(v);
        // Shown: a third of the lower edge to three times the upper, not below 1 Hz.
        EXPECT_DOUBLE_EQ(phase.x_range.low, std::max(1.0, k.low / 3));
        EXPECT_DOUBLE_EQ(phase.x_range.high, k.high * 3);
        ASSERT_TRUE(phase.band);
        EXPECT_EQ(phase.band->low, k.low);
        // Every in-band point of the phase difference lies inside its scale, which is
        // centred on 90 degrees.
        EXPECT_NEAR(phase.y_range.low + phase.y_range.high, 180, 1e-9);
        for (const PlotPoint& p : phase.series[0].points) {
            if (p.x < k.low || p.x > k.high) continue;
            EXPECT_GE(p.y, phase.y_range.low);
            EXPECT_LE(p.y, phase.y_range.high);
        }
        // The suppression scale reaches 20 dB or more below the worst in the band.
        EXPECT_EQ(suppression.y_range.high, 0);
        EXPECT_LE(suppression.y_range.low, v.ideal.worst.suppression_db - 20);
        if (phase.y_range.high - phase.y_range.low <= 20) {
            expect_whole_steps(phase.y_range, phase.y_ticks);
        }
        expect_whole_steps(suppression.y_range, suppression.y_ticks);
    }
}

TEST(AfpsnResponsePlots, CurvesCarryNoInfiniteValue) {
    // A sweep point on an exact zero of the phase error has a suppression of minus infinity
    // (deep networks reach it); neither that nor a NaN may reach a plot.
    ResponseView v = view_of(network_from_design(designed(70, 7, 350)), 300, 3000);
    v.ideal.points[10].suppression_db = -INFINITY;
    v.ideal.points[11].suppression_db = NAN;
    const Plot s = suppression_plot(v);
    EXPECT_EQ(s.series[0].points[10].y, kSuppressionFloorDb);
    EXPECT_EQ(s.series[0].points[11].y, kSuppressionFloorDb);
    for (const PlotPoint& p : s.series[0].points) EXPECT_TRUE(std::isfinite(p.y));
}

TEST(AfpsnResponsePlots, StandardValuesAndTrialsAddTheirCurves) {
    const Network net = network_from_design(designed(70, 7, 350));
    ResponseView v = view_of(net, 300, 3000);
    v.standard = network_response(standard_values(net), v.frequencies, 300, 3000);
    ToleranceSettings s;
    s.trials = 50;
    const ToleranceResult trials = run_tolerance(net, s, v.frequencies);
    v.tolerance = &trials;
    const Plot p = suppression_plot(v);
    ASSERT_EQ(p.series.size(), 4u);
    EXPECT_EQ(p.series[1].name, "Standard values");
    EXPECT_EQ(p.series[1].style, PlotStyle::Dashed);
    EXPECT_EQ(p.series[2].name, "Median of trials");
    EXPECT_EQ(p.series[3].points.size(), v.frequencies.size());
    EXPECT_EQ(phase_plot(v).series.size(), 2u);

    // CSV: a header and one row per frequency, ten columns with both extras.
    const std::string csv = response_csv(v);
    std::istringstream lines(csv);
    std::string header;
    std::getline(lines, header);
    EXPECT_EQ(header.rfind("frequency_hz,upper_phase_deg", 0), 0u);
    int rows = 0;
    for (std::string line; std::getline(lines, line); ++rows) {
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9) << line;
    }
    EXPECT_EQ(rows, static_cast<int>(v.frequencies.size()));
}

TEST(AfpsnResponsePlots, CsvLeavesAnInfiniteFigureEmpty) {
    // A sweep point on an exact zero of the phase error has a suppression of minus infinity.
    ResponseView v = view_of(network_from_design(designed(70, 7, 350)), 300, 3000);
    v.ideal.points[5].suppression_db = -INFINITY;
    v.ideal.points[6].amplitude_ratio = INFINITY;
    const std::string csv = response_csv(v);
    EXPECT_EQ(csv.find("inf"), std::string::npos);
    std::istringstream lines(csv);
    std::string line;
    for (int i = 0; i <= 6; ++i) std::getline(lines, line);  // the header, then points 0-5
    EXPECT_EQ(line.back(), ',') << line;                     // the suppression, last, is empty
    std::getline(lines, line);
    EXPECT_NE(line.find(",,"), std::string::npos) << line;
}

TEST(AfpsnResponsePlots, HistogramKeepsTheTargetInSight) {
    const Network net = network_from_design(designed(70, 7, 350));
    ToleranceSettings exact;
    exact.resistor_percent = 0;
    exact.capacitor_percent = 0;
    exact.trials = 20;
    const ToleranceResult r = run_tolerance(net, exact, {300.0, 3000.0});
    const Plot h = histogram_plot(r, 40);
    ASSERT_EQ(h.series.size(), 1u);
    ASSERT_EQ(h.series[0].points.size(), 1u);  // one bar at the nominal
    EXPECT_EQ(h.series[0].points[0].y, 20);
    ASSERT_EQ(h.markers.size(), 1u);
    EXPECT_EQ(h.markers[0].x, -40);
    // The bar (near -69 dB) and the target at -40 dB are both inside the scale.
    EXPECT_LT(h.x_range.low, h.series[0].points[0].x);
    EXPECT_GT(h.x_range.high, -40);
    EXPECT_GE(h.y_range.high, 20);
    expect_whole_steps(h.x_range, h.x_ticks);
    expect_whole_steps(h.y_range, h.y_ticks);
    EXPECT_LE(h.y_ticks, 3);  // a low chart has room for no more labels
}

TEST(AfpsnResponsePlots, ReadoutNamesTheFiguresAtTheFrequency) {
    const Network net = network_from_design(designed(70, 7, 350));
    const std::string text = readout_text(net, nullptr, 615.3);
    EXPECT_EQ(text.rfind("615.3 Hz: phase difference 89.9", 0), 0u) << text;
    EXPECT_NE(text.find("suppression -69.07 dB"), std::string::npos) << text;
    const Network rounded = standard_values(net);
    EXPECT_NE(readout_text(net, &rounded, 615.3).find(" | standard values "), std::string::npos);
}

}  // namespace
}  // namespace morvanex::afpsn
