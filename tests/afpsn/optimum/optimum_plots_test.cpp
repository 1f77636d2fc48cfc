// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/optimum/optimum_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace morvanex::afpsn {
namespace {

// Builds settings that differ from the defaults only in band and section count. For example,
// band(300, 3000, 7) gives the seven-section voice-band design used below.
OptimumSettings band(double low, double high, int sections) {
    OptimumSettings s;
    s.band = {low, high};
    s.sections = sections;
    return s;
}

// The table pins the text's edges. -139.99 still prints its figure, but -140 itself already reads
// "below -140 dB". 999.994 rounds to 999.99, while 1000 reads "above 1000 dB". Both infinities
// fall into the matching words, NaN gives an empty text, and -0.001 prints ".00 dB" with neither
// sign nor leading zero.
TEST(OptimumTexts, WorstFigureHasTwoDecimalsAndNeverShowsTheNoiseFloor) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double db;
        const char* text;
    } cases[] = {
        {-63.7412, "-63.74 dB"}, {-87.004, "-87.00 dB"},    {-139.99, "-139.99 dB"},
        {-140, "below -140 dB"}, {-251.3, "below -140 dB"}, {-inf, "below -140 dB"},
        {-0.001, ".00 dB"},      {12.5, "12.50 dB"},        {999.994, "999.99 dB"},
        {1000, "above 1000 dB"}, {1e300, "above 1000 dB"},  {inf, "above 1000 dB"},
        {std::nan(""), ""},
    };
    // Streaming c.db after the check names the failing row in the message.
    for (const auto& c : cases) EXPECT_EQ(worst_text(c.db), c.text) << c.db;
}

// Each braced argument holds the reached flag, the count and a third member left at its default.
// One section "reaches", three "reach", and an unreached search names its count with no target
// figure.
TEST(OptimumTexts, SectionsNeededCountsAndNamesTheTarget) {
    EXPECT_EQ(sections_needed_text({true, 3, {}}, 60), "3 sections per line reach 60 dB");
    EXPECT_EQ(sections_needed_text({true, 1, {}}, 12.5), "1 section per line reaches 12.5 dB");
    EXPECT_EQ(sections_needed_text({false, 20, {}}, 150),
              "more than 20 sections per line would be needed");
}

// Four significant digits: 455.7823 gives 455.8 and 0.0349213 gives 0.03492. A rounding carry
// keeps the digit count (9.99996 gives 10.00, 99999.7 gives 100000). Larger numbers keep every
// integer digit (15915494), and tiny ones are written out in full decimals (0.00001592) instead of
// exponent form.
TEST(OptimumTexts, PartValuesKeepFourSignificantDigitsWithoutExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {455.7823, "455.8"},      {10, "10.00"},       {0.0349213, "0.03492"},
        {9.99996, "10.00"},       {99999.7, "100000"}, {1.59155e-5, "0.00001592"},
        {15915494.3, "15915494"}, {1, "1.000"},        {0.99999, "1.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(part_value_text(c.value), c.text) << c.value;
}

// Of the calls shown, only seven sections with {70, 350} yields a network. Each of the other five
// changes one argument and gets std::nullopt.
TEST(OptimumClassic, ExistsOnlyWhereTheClassicDesignDoes) {
    const std::optional<Network> seven = classic_network(7, {70, 350});
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->upper.size(), 7u);
    EXPECT_EQ(seven->lower.size(), 7u);
    // A working quadrature network: deep suppression near its centre.
    EXPECT_LT(cascade_suppression(*seven, 350), -50);

    // Counts 5 and 11 are refused with the same pair, and so are a first value of 65 and second
    // values of 0 or 40000.
    EXPECT_FALSE(classic_network(5, {70, 350}));
    EXPECT_FALSE(classic_network(11, {70, 350}));
    EXPECT_FALSE(classic_network(7, {65, 350}));
    EXPECT_FALSE(classic_network(7, {70, 0}));
    EXPECT_FALSE(classic_network(7, {70, 40000}));
}

TEST(OptimumPlot, ShowsTheOptimumAndTheClassicWhenThereIsOne) {
    // With no classic network handed over, the plot has the optimum series alone, and its band
    // markers carry the 300 and 3000 Hz edges given to optimum_view.
    const OptimumDesign three = design_optimum(band(300, 3000, 3));
    const Plot alone = optimum_suppression_plot(optimum_view(three, std::nullopt, 300, 3000));
    ASSERT_EQ(alone.series.size(), 1u);
    EXPECT_EQ(alone.series[0].name, "Optimum");
    ASSERT_TRUE(alone.band);
    EXPECT_EQ(alone.band->low, 300);
    EXPECT_EQ(alone.band->high, 3000);

    const OptimumDesign seven = design_optimum(band(300, 3000, 7));
    // Seven is the count for which classic_network succeeds, so this view gains a second, dashed
    // series.
    const OptimumView both = optimum_view(seven, classic_network(7, {70, 350}), 300, 3000);
    const Plot plot = optimum_suppression_plot(both);
    ASSERT_EQ(plot.series.size(), 2u);
    EXPECT_EQ(plot.series[1].name, "Classic AF PSN");
    EXPECT_EQ(plot.series[1].style, PlotStyle::Dashed);
    // The optimum of as many sections is the better network over the band.
    ASSERT_TRUE(both.classic);
    // Lower suppression is better, so LT means the optimum's worst point lies deeper than the
    // classic's.
    EXPECT_LT(both.optimum.worst.suppression_db, both.classic->worst.suppression_db);
}

// The cases span band ratios from 2 (1 to 2 Hz) up to 100000, and counts from 1 to 20. The 999999
// to 1e6 case is a very narrow band at the top of the range.
TEST(OptimumPlot, StaysFiniteForTheWidestDeepestAndNarrowestDesigns) {
    const struct {
        double low, high;
        int sections;
    } cases[] = {{10, 1e6, 20}, {1, 100000, 20}, {300, 3000, 20}, {999999, 1e6, 1}, {1, 2, 1}};
    for (const auto& c : cases) {
        const OptimumDesign d = design_optimum(band(c.low, c.high, c.sections));
        const Plot plot = optimum_suppression_plot(optimum_view(d, std::nullopt, c.low, c.high));
        // Deep designs reach -inf suppression at many frequencies. The axis range and every point
        // must still be finite numbers.
        EXPECT_TRUE(std::isfinite(plot.y_range.low) && std::isfinite(plot.y_range.high));
        // The deepest design's scale reaches the noise floor, not a default.
        EXPECT_LE(plot.y_range.low, std::max(d.worst.suppression_db, kWorstNoiseFloorDb));
        for (const PlotPoint& p : plot.series.at(0).points) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.low << "-" << c.high;
        }
        // Capacitor values over these extreme bands span many decades, and each must still format
        // to some text.
        for (const auto* line : {&d.upper, &d.lower}) {
            for (const OptimumSection& s : *line) {
                EXPECT_FALSE(part_value_text(s.c_nf).empty()) << s.c_nf;
            }
        }
    }
}

// The layout checked here is the section table for both lines, a blank line, and then the curve
// table.
TEST(OptimumCsv, HoldsTheSectionsThenTheCurves) {
    const OptimumDesign d = design_optimum(band(300, 3000, 7));
    const OptimumView view = optimum_view(d, classic_network(7, {70, 350}), 300, 3000);
    std::istringstream csv(optimum_csv(d, view));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "line,section,pole_hz,r_kohm,c_nf");
    std::getline(csv, line);
    // Using rfind(prefix, 0) == 0 is a starts-with test.
    EXPECT_EQ(line.rfind("upper,1,", 0), 0u) << line;
    // Six more reads step over upper rows 2 to 6 and land on row 7.
    for (int i = 0; i < 6; ++i) std::getline(csv, line);
    EXPECT_EQ(line.rfind("upper,7,", 0), 0u) << line;
    // Seven more reads cover lower rows 1 to 7, so the lower line follows the upper in the same
    // order.
    for (int i = 0; i < 7; ++i) std::getline(csv, line);
    EXPECT_EQ(line.rfind("lower,7,", 0), 0u) << line;
    std::getline(csv, line);
    EXPECT_EQ(line, "");
    std::getline(csv, line);
    // With a classic network present, the curve table has three columns.
    EXPECT_EQ(line, "frequency_hz,optimum_suppression_db,classic_suppression_db");
    int rows = 0;
    while (std::getline(csv, line)) {
        ++rows;
        // Two commas per row means three cells, even where a cell is left empty.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 2) << line;
    }
    // There is one data row per frequency of the view, so row i pairs with view.frequencies[i].
    EXPECT_EQ(rows, static_cast<int>(view.frequencies.size()));

    const OptimumView alone = optimum_view(d, std::nullopt, 300, 3000);
    // Without a classic network, the classic column is left out of the header altogether.
    EXPECT_NE(optimum_csv(d, alone).find("\nfrequency_hz,optimum_suppression_db\n"),
              std::string::npos);
}

TEST(OptimumCsv, BelowTheNoiseFloorIsAnEmptyCell) {
    // 20 sections over 300-3000 Hz lie below -140 dB across the band (-inf at many points):
    // those cells are empty, as the window prints "below -140 dB"; outside the band figures.
    const OptimumDesign d = design_optimum(band(300, 3000, 20));
    const OptimumView view = optimum_view(d, std::nullopt, 300, 3000);
    const std::string csv = optimum_csv(d, view);
    // Neither infinities nor NaN may leak into the text.
    EXPECT_EQ(csv.find("inf"), std::string::npos);
    EXPECT_EQ(csv.find("nan"), std::string::npos);
    // Starting at the curve header skips the section table. The getline below then drops the
    // header itself.
    std::istringstream lines(csv.substr(csv.find("frequency_hz,")));
    std::string line;
    std::getline(lines, line);
    int empty = 0;
    int figures = 0;
    for (std::size_t i = 0; std::getline(lines, line); ++i) {
        // With no classic column, each row has exactly one comma.
        ASSERT_EQ(std::count(line.begin(), line.end(), ','), 1) << line;
        const std::string cell = line.substr(line.find(',') + 1);
        const double f = view.frequencies[i];
        if (cell.empty()) {
            ++empty;
        } else {
            ++figures;
            // Any figure that is printed must lie above the -140 dB floor.
            EXPECT_GT(std::stod(cell), kWorstNoiseFloorDb) << line;
        }
        // The 400 to 2500 Hz window keeps clear of the band edges, where the ripple may still
        // print a figure.
        if (f > 400 && f < 2500) {
            EXPECT_EQ(cell, "") << line;
        }
    }
    EXPECT_GT(empty, 100);
    EXPECT_GT(figures, 40);  // the curve far outside the band is still there
}

}  // namespace
}  // namespace morvanex::afpsn
