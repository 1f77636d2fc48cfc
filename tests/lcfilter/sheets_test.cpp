// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "sheet_reading.h"

namespace morvanex::lcfilter {
namespace {

using testing::placed_texts;
using testing::PlacedText;

// The sheet of a window whose client area is as wide and tall in twips as the sheet's
// scale, so one unit is one twip and a printed line of 9.75 pt is 234 units.
Sheet lc_sheet() {
    // Static, so the address handed to each Sheet stays valid after this function returns.
    static const FixedTextMetrics metrics;
    return Sheet(kSheetWidth, kSheetHeight, &metrics);
}

// choose_filter_type comes first because it clears the centre and change for a type other than
// bandpass. Setting every field after it lets each case give its own values.
Settings design(FilterType type, Method method, int poles, double f_band, double f_center,
                double z_circuit, double z_change) {
    Settings s;
    choose_filter_type(s, type);
    s.method = method;
    s.poles = poles;
    s.f_band = f_band;
    s.f_center = f_center;
    s.z_circuit = z_circuit;
    s.z_change = z_change;
    return s;
}

// One design of each type and order (and each bandpass order with its ends tapped): every
// text at its point, numbers and units apart where the sheet splits them. The methods vary
// so that the Bessel ladders show each position's own value.
TEST(LcSheets, EveryTextStandsAtItsPoint) {
    // The expected texts may be listed in any order, since both sides are sorted. Where a number
    // and its unit are split, the unit often stands 200 right and 200 below the number (829.1 at
    // 2700, 3500 and nH at 2900, 3700). The order-5 bandpass input capacitor's unit is 234 below,
    // one full line, and the last highpass coil prints whole.
    const struct {
        const char* what;
        Settings s;
        std::vector<PlacedText> expected;
    } cases[] = {
        {"Lowpass ButterWorth 3",
         design(FilterType::Lowpass, Method::ButterWorth, 3, 1, 0, 600, 0),
         {{1600, 3800, "265.26 nF"},
          {3200, 3800, "265.26 nF"},
          {2000, 2600, "190.99 mH"},
          {500, 2900, "600 Ω"},
          {3500, 2900, "600 Ω"},
          {5000, 3200, "Cutoff Freq ="},
          {6300, 3200, "1.0 KHz"},
          {5000, 3600, "Filter Type ="},
          {6300, 3600, "Butter-Worth"}}},
        {"Lowpass Cheby010 5",
         design(FilterType::Lowpass, Method::Cheby010, 5, 7000, 0, 50, 0),
         {{1600, 3800, "521.49 pF"},
          {3200, 3800, "898.09 pF"},
          {4700, 3800, "521.49 pF"},
          {2000, 2600, "1.56 uH"},
          {3500, 2600, "1.56 uH"},
          {500, 2900, "50 Ω"},
          {5000, 2900, "50 Ω"},
          {3000, 5200, "Cutoff Freq ="},
          {4300, 5200, "7000.0 KHz"},
          {3000, 5600, "Filter Type ="},
          {4300, 5600, "Chebyshev 0.10dB"}}},
        {"Lowpass Bessel 7",
         design(FilterType::Lowpass, Method::Bessel, 7, 1000, 0, 75, 0),
         {{1600, 3800, "4808.39 pF"},
          {3100, 3800, "1844.13 pF"},
          {4600, 3800, "1113.86 pF"},
          {6100, 3800, "234.62 pF"},
          {2000, 2600, "13.19 uH"},
          {3500, 2600, "8.38 uH"},
          {5000, 2600, "3.89 uH"},
          {500, 2900, "75 Ω"},
          {6600, 2900, "75 Ω"},
          {3000, 5200, "Cutoff Freq ="},
          {4300, 5200, "1000.0 KHz"},
          {3000, 5600, "Filter Type ="},
          {4300, 5600, " Bessel"}}},
        {"Lowpass ConstantK 9",
         design(FilterType::Lowpass, Method::ConstantK, 9, 455, 0, 300, 0),
         {{1600, 3800, "1165.97 pF"},
          {3100, 3800, "2331.94 pF"},
          {4600, 3800, "2331.94 pF"},
          {6100, 3800, "2331.94 pF"},
          {7600, 3800, "1165.97 pF"},
          {2000, 2600, "209.87 uH"},
          {3500, 2600, "209.87 uH"},
          {5000, 2600, "209.87 uH"},
          {6500, 2600, "209.87 uH"},
          {500, 2900, "300 Ω"},
          {8000, 2900, "300 Ω"},
          {3500, 5200, "Cutoff Freq ="},
          {4800, 5200, "455.0 KHz"},
          {3500, 5600, "Filter Type ="},
          {4800, 5600, "Constant K"}}},
        {"Highpass Cheby100 3",
         design(FilterType::Highpass, Method::Cheby100, 3, 50, 0, 600, 0),
         {{1500, 2500, "2621.7 pF"},
          {3000, 2500, "2621.7 pF"},
          {2800, 3500, "1.9 mH"},
          {900, 3200, "600 Ω"},
          {3600, 3200, "600 Ω"},
          {2800, 5800, "Cutoff Freq = "},
          {4300, 5800, "50 KHz"},
          {2800, 6200, "Filter Type ="},
          {4100, 6200, "Chebyshev 1.00dB"}}},
        {"Highpass Cheby010 5",
         design(FilterType::Highpass, Method::Cheby010, 5, 7000, 0, 50, 0),
         {{1500, 2500, "396.5 pF"},
          {3000, 2500, "230.2 pF"},
          {4200, 2500, "396.5 pF"},
          {2700, 3500, "829.1"},
          {2900, 3700, " nH"},
          {4000, 3500, "829.1 nH"},
          {900, 3200, "50 Ω"},
          {5100, 3200, "50 Ω"},
          {2800, 5800, "Cutoff Freq = "},
          {4300, 5800, "7000 KHz"},
          {2800, 6200, "Filter Type ="},
          {4100, 6200, "Chebyshev 0.10dB"}}},
        {"Highpass Cheby050 7",
         design(FilterType::Highpass, Method::Cheby050, 7, 1800, 0, 50, 0),
         {{1500, 2500, "1017.9 pF"},
          {2800, 2500, "670.3 pF"},
          {4100, 2500, "670.3 pF"},
          {5300, 2500, "1017.9 pF"},
          {2700, 3500, "3.5"},
          {2900, 3700, " uH"},
          {3900, 3500, "3.3"},
          {4100, 3700, " uH"},
          {5100, 3500, "3.5 uH"},
          {900, 3200, "50 Ω"},
          {6100, 3200, "50 Ω"},
          {2800, 5800, "Cutoff Freq = "},
          {4300, 5800, "1800 KHz"},
          {2800, 6200, "Filter Type ="},
          {4100, 6200, "Chebyshev 0.50dB"}}},
        {"Highpass Bessel 9",
         design(FilterType::Highpass, Method::Bessel, 9, 14000, 0, 50, 0),
         {{1500, 2500, "100.4 pF"},
          {2800, 2500, "263.2 pF"},
          {4100, 2500, "360.6 pF"},
          {5300, 2500, "603.1 pF"},
          {6500, 2500, "2916.2 pF"},
          {2700, 3500, "523.3"},
          {2900, 3700, " nH"},
          {3900, 3500, "767.4"},
          {4100, 3700, " nH"},
          {5100, 3500, "1.1"},
          {5300, 3700, " uH"},
          {6300, 3500, "2.5 uH"},
          {900, 3200, "50 Ω"},
          {7100, 3200, "50 Ω"},
          {2800, 5800, "Cutoff Freq = "},
          {4300, 5800, "14000 KHz"},
          {2800, 6200, "Filter Type ="},
          {4100, 6200, " Bessel"}}},
        {"Bandpass ButterWorth 3",
         design(FilterType::Bandpass, Method::ButterWorth, 3, 200, 10700, 300, 0),
         {{3200, 4800, "83.41 nH"},
          {2100, 4800, "2652.6"},
          {2300, 5000, " pF"},
          {3100, 3600, "477.5 uH"},
          {4300, 3600, ".46 pF"},
          {5000, 4800, "83.41"},
          {5200, 5000, " nH"},
          {5900, 4800, "2652.6 pF"},
          {900, 3900, "300 Ω"},
          {6300, 3900, "300 Ω"},
          {2800, 5800, "Center Freq = "},
          {4300, 5800, "10700 KHz"},
          {2800, 6200, "Passband Freq = "},
          {4500, 6200, "200 KHz"},
          {2800, 6600, "Filter Type ="},
          {4100, 6600, "Butter-Worth"}}},
        {"Bandpass ButterWorth 3 tapped",
         design(FilterType::Bandpass, Method::ButterWorth, 3, 200, 10700, 300, 50),
         {{3200, 4800, "83.41 nH"},
          {2200, 4100, "4482.6"},
          {2400, 4300, " pF"},
          {2200, 5000, "6497.5"},
          {2400, 5200, " pF"},
          {3100, 3600, "477.5 uH"},
          {4300, 3600, ".46 pF"},
          {5000, 4800, "83.41"},
          {5200, 5000, " nH"},
          {6000, 4100, "4482.6 pF"},
          {6000, 5000, "6497.5 pF"},
          {1000, 4600, "50 Ω"},
          {6400, 4600, "50 Ω"},
          {2800, 5800, "Center Freq = "},
          {4300, 5800, "10700 KHz"},
          {2800, 6200, "Passband Freq = "},
          {4500, 6200, "200 KHz"},
          {2800, 6600, "Filter Type ="},
          {4100, 6600, "Butter-Worth"}}},
        {"Bandpass Cheby010 5",
         design(FilterType::Bandpass, Method::Cheby010, 5, 800, 3600, 500, 0),
         {{2200, 4800, "4.28 uH"},
          {1100, 4800, "456.3"},
          {1300, 5034, " pF"},
          {2100, 3600, "136.4 uH"},
          {3300, 3600, "14.33 pF"},
          {3950, 4800, "2.49"},
          {4000, 5000, " uH"},
          {4700, 4800, "785.8 pF"},
          {4700, 3600, "136.4 uH"},
          {6000, 3600, "14.33 pF"},
          {6650, 4800, "4.28"},
          {6800, 5000, " uH"},
          {7500, 4800, "456.3 pF"},
          {700, 3700, "500 Ω"},
          {7300, 3700, "500 Ω"},
          {2800, 6000, "Center Freq = "},
          {4300, 6000, "3600 KHz"},
          {2800, 6400, "Passband Freq = "},
          {4500, 6400, "800 KHz"},
          {2800, 6800, "Filter Type ="},
          {4100, 6800, "Chebyshev 0.10dB"}}},
        {"Bandpass Cheby010 5 tapped",
         design(FilterType::Bandpass, Method::Cheby010, 5, 800, 3600, 500, 50),
         {{2200, 4800, "4.28 uH"},
          {1100, 4450, "667.3"},
          {1300, 4650, " pF"},
          {1100, 5150, "1443.0"},
          {1300, 5350, " pF"},
          {2100, 3600, "136.4 uH"},
          {3300, 3600, "14.33 pF"},
          {3950, 4800, "2.49"},
          {4000, 5000, " uH"},
          {4700, 4800, "785.8 pF"},
          {4700, 3600, "136.4 uH"},
          {6000, 3600, "14.33 pF"},
          {6650, 4800, "4.28"},
          {6800, 5000, " uH"},
          {7600, 4100, "667.3 pF"},
          {7600, 5000, "1443.0 pF"},
          {300, 4450, "50 Ω"},
          {8000, 4600, "50 Ω"},
          {2800, 6000, "Center Freq = "},
          {4300, 6000, "3600 KHz"},
          {2800, 6400, "Passband Freq = "},
          {4500, 6400, "800 KHz"},
          {2800, 6800, "Filter Type ="},
          {4100, 6800, "Chebyshev 0.10dB"}}},
        {"Bandpass Cheby001 7",
         design(FilterType::Bandpass, Method::Cheby001, 7, 10, 455, 1000, 0),
         {{2200, 3800, "9.65 uH"},
          {1100, 3800, "12.7"},
          {1300, 4000, " nF"},
          {2100, 2600, "22161.1 uH"},
          {3200, 2600, "5.52 pF"},
          {4000, 3800, "4.40"},
          {4000, 4000, " uH"},
          {4700, 3800, "27.8 nF"},
          {4800, 2600, "25992.1 uH"},
          {5900, 2600, "4.71 pF"},
          {6650, 3800, "4.40"},
          {6650, 4000, " uH"},
          {7400, 3800, "27.8 nF"},
          {2100, 5600, "22161.1 uH"},
          {3200, 5600, "5.52 pF"},
          {4000, 6800, "9.65"},
          {4200, 7000, " uH"},
          {4900, 6800, "12.7 nF"},
          {700, 2700, "1000 Ω"},
          {4500, 5700, "1000 Ω"},
          {2500, 8000, "Center Freq = "},
          {4000, 8000, "455 KHz"},
          {2500, 8400, "Passband Freq = "},
          {4100, 8400, "10 KHz"},
          {2500, 8800, "Filter Type ="},
          {3800, 8800, "Chebyshev 0.01dB"}}},
        {"Bandpass Cheby001 7 tapped",
         design(FilterType::Bandpass, Method::Cheby001, 7, 10, 455, 1000, 600),
         {{2200, 3800, "9.65 uH"},
          {1100, 3450, "56.3"},
          {1300, 3650, " nF"},
          {1100, 4150, "16.4"},
          {1300, 4350, " nF"},
          {2100, 2600, "22161.1 uH"},
          {3200, 2600, "5.52 pF"},
          {4000, 3800, "4.40"},
          {4000, 4000, " uH"},
          {4700, 3800, "27.8 nF"},
          {4800, 2600, "25992.1 uH"},
          {5900, 2600, "4.71 pF"},
          {6650, 3800, "4.40"},
          {6650, 4000, " uH"},
          {7400, 3800, "27.8 nF"},
          {2100, 5600, "22161.1 uH"},
          {3200, 5600, "5.52 pF"},
          {4000, 6800, "9.65"},
          {4200, 7000, " uH"},
          {5000, 6100, "56.3 nF"},
          {5000, 7200, "16.4 nF"},
          {300, 3450, "600 Ω"},
          {5250, 6600, "600 Ω"},
          {2500, 8000, "Center Freq = "},
          {4000, 8000, "455 KHz"},
          {2500, 8400, "Passband Freq = "},
          {4100, 8400, "10 KHz"},
          {2500, 8800, "Filter Type ="},
          {3800, 8800, "Chebyshev 0.01dB"}}},
        {"Bandpass Bessel 9",
         design(FilterType::Bandpass, Method::Bessel, 9, 100, 7050, 200, 0),
         {{2200, 3800, "28.28 nH"}, {1300, 3800, "18.0"},
          {1500, 4000, " nF"},      {2100, 2600, "345.8 uH"},
          {3200, 2600, "1.47 pF"},  {4000, 3800, "74.13"},
          {4100, 4000, " nH"},      {4750, 3800, "6874.5 pF"},
          {4800, 2600, "235.8 uH"}, {5900, 2600, "2.16 pF"},
          {6650, 3800, "101.56"},   {6700, 4000, " nH"},
          {7350, 3800, "5.0 nF"},   {2100, 5600, "162.6 uH"},
          {3200, 5600, "3.13 pF"},  {4000, 6800, "169.88"},
          {4100, 7000, " nH"},      {4750, 6800, "3000.0 pF"},
          {4600, 5600, "73.6 uH"},  {5800, 5600, "6.92 pF"},
          {6700, 6800, "821.42"},   {6800, 7000, " nH"},
          {7500, 6800, "620.4 pF"}, {700, 2700, "200 Ω"},
          {7200, 5700, "200 Ω"},    {2500, 8000, "Center Freq = "},
          {4000, 8000, "7050 KHz"}, {2500, 8400, "Passband Freq = "},
          {4100, 8400, "100 KHz"},  {2500, 8800, "Filter Type ="},
          {3800, 8800, " Bessel"}}},
        {"Bandpass Bessel 9 tapped",
         design(FilterType::Bandpass, Method::Bessel, 9, 100, 7050, 200, 20),
         {{2200, 3800, "28.28 nH"},
          {1230, 3450, "26.4"},
          {1500, 3650, " nF"},
          {1230, 4150, "57.0"},
          {1500, 4350, " nF"},
          {2100, 2600, "345.8 uH"},
          {3200, 2600, "1.47 pF"},
          {4000, 3800, "74.13"},
          {4100, 4000, " nH"},
          {4750, 3800, "6874.5 pF"},
          {4800, 2600, "235.8 uH"},
          {5900, 2600, "2.16 pF"},
          {6650, 3800, "101.56"},
          {6700, 4000, " nH"},
          {7350, 3800, "5.0 nF"},
          {2100, 5600, "162.6 uH"},
          {3200, 5600, "3.13 pF"},
          {4000, 6800, "169.88"},
          {4100, 7000, " nH"},
          {4750, 6800, "3000.0 pF"},
          {4600, 5600, "73.6 uH"},
          {5800, 5600, "6.92 pF"},
          {6700, 6800, "821.42"},
          {6800, 7000, " nH"},
          {7550, 6100, "907.4 pF"},
          {7550, 7100, "1962.0 pF"},
          {350, 3600, "20 Ω"},
          {7900, 6600, "20 Ω"},
          {2500, 8000, "Center Freq = "},
          {4000, 8000, "7050 KHz"},
          {2500, 8400, "Passband Freq = "},
          {4100, 8400, "100 KHz"},
          {2500, 8800, "Filter Type ="},
          {3800, 8800, " Bessel"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sheet per case, so no text from another case can be read.
        Sheet sheet = lc_sheet();
        // draw_design returns false when it draws nothing, so the assertion keeps a refused design
        // from being read as a sheet without texts.
        ASSERT_TRUE(draw_design(sheet, c.s));
        auto expected = c.expected;
        // placed_texts orders by x, then y, then text, so the expected list is sorted the same
        // way.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(placed_texts(sheet), expected);
    }
}

using Spot = std::pair<double, double>;
using Interval = std::pair<double, double>;
using Coil = std::tuple<double, double, double>;  // reference point and pitch

// The parts of a drawn sheet, recognised from its lines and arcs.
struct Parts {
    // Terminals are the arcs of radius 30, keyed by their centres.
    std::set<Spot> terminals;
    std::set<Coil> horizontal_coils;  // by left end
    std::set<Coil> vertical_coils;    // by top end
    std::set<Spot> flat_plates;       // a plate pair by its centre and upper plate
    std::set<Spot> upright_plates;    // a plate pair by its left plate and centre
    std::set<Spot> grounds;           // by the centre of the widest bar

    // Defaulted, so it compares all six sets.
    bool operator==(const Parts&) const = default;
};

// Parts are recognised only by exact coordinates, so a part drawn a unit off, or with its line
// ends swapped, is not found.
Parts parts_of(const Sheet& sheet) {
    Parts p;
    for (const ArcItem& a : testing::arcs_of(sheet)) {
        if (a.r == 30) p.terminals.emplace(a.x, a.y);
        // Only a coil's first loop is half a turn (horizontal) or a quarter (vertical).
        if (a.start == 0 && a.end == PAI) p.horizontal_coils.emplace(a.x - 3 * a.r, a.y, a.r);
        // A vertical coil's top end is likewise three radii above the centre of its first
        // quarter-turn.
        if (a.start == 0 && a.end == PAI / 2) p.vertical_coils.emplace(a.x, a.y - 3 * a.r, a.r);
    }
    const auto lines = testing::lines_of(sheet);
    // Endpoints are matched in the order given, so a line stored from its other end does not
    // count.
    auto has_line = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(lines.begin(), lines.end(), [&](const LineItem& l) {
            return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
        });
    };
    for (const LineItem& l : lines) {
        // Only horizontal lines exactly 300 long whose x2 lies right of x1. Each can open a plate
        // pair, a ground, or neither.
        if (l.y1 == l.y2 && l.x2 - l.x1 == 300) {
            // A twin 100 below over the same span makes the pair, keyed by its centre x and the
            // upper plate's height.
            if (has_line(l.x1, l.y1 + 100, l.x2, l.y2 + 100))
                p.flat_plates.emplace(l.x1 + 150, l.y1);
            // A bar 50 lower and 50 shorter at each end marks a ground, with this 300 line as its
            // widest bar.
            if (has_line(l.x1 + 50, l.y1 + 50, l.x2 - 50, l.y2 + 50))
                p.grounds.emplace(l.x1 + 150, l.y1);
        }
        // Any vertical line with a twin over the same heights 100 to the right is the left plate
        // of an upright pair, keyed by its x and its mid height.
        if (l.x1 == l.x2 && has_line(l.x1 + 100, l.y1, l.x2 + 100, l.y2)) {
            p.upright_plates.emplace(l.x1, (l.y1 + l.y2) / 2);
        }
    }
    return p;
}

// The numbers of the input end's capacitor, or of its divider, stand before the first coil.
// One a character too long for the room there prints at 8 pt, a longer one at 7.5 pt, in its
// place; its unit keeps its own place and size, and so does everything printed after it.
TEST(LcSheets, InputEndNumbersTooLongForTheirRoomPrintSmallerInTheirPlaces) {
    // Every case uses Cheby100 with an 800 kHz band at 3600 kHz. Order, impedance and tap vary to
    // give numbers of different lengths.
    const Method c100 = Method::Cheby100;
    struct Case {
        const char* what;
        Settings s;
        // x, y is where the number text stands, and size is its expected point size.
        double x, y;
        const char* text;
        double size;
    };
    const Case cases[] = {
        // Order 9 has room for five characters; its divider numbers stand at x 1230.
        {"9, upper divider fits", design(FilterType::Bandpass, c100, 9, 800, 3600, 500, 1), 1230,
         3450, "907.9", 9.75},
        {"9, lower divider of seven", design(FilterType::Bandpass, c100, 9, 800, 3600, 500, 1),
         1230, 4150, "19393.0", 7.5},
        {"9, upper divider of six", design(FilterType::Bandpass, c100, 9, 800, 3600, 500, 10), 1230,
         3450, "1010.1", 8},
        {"9, lower divider of six", design(FilterType::Bandpass, c100, 9, 800, 3600, 500, 10), 1230,
         4150, "6132.6", 8},
        {"9, unsplit capacitor of six", design(FilterType::Bandpass, c100, 9, 800, 3600, 50, 0),
         1300, 3800, "8672.8", 8},
        // Orders 5 and 7 have room for six.
        {"7, lower divider of seven", design(FilterType::Bandpass, c100, 7, 800, 3600, 500, 1),
         1100, 4150, "19276.0", 8},
        {"7, lower divider of six", design(FilterType::Bandpass, c100, 7, 800, 3600, 500, 10), 1100,
         4150, "6095.6", 9.75},
        {"5, upper divider of eight", design(FilterType::Bandpass, c100, 5, 800, 3600, 500, 499),
         1100, 4450, "849016.8", 7.5},
        // Order 3's divider numbers have room for five.
        {"3, lower divider of six", design(FilterType::Bandpass, c100, 3, 800, 3600, 500, 10), 2200,
         5000, "5693.3", 8},
        {"3, lower divider of seven", design(FilterType::Bandpass, c100, 3, 800, 3600, 500, 1),
         2200, 5000, "18003.9", 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sheet sheet = lc_sheet();
        ASSERT_TRUE(draw_design(sheet, c.s));
        // text_at looks for a text at that exact point; the assertion keeps the dereference below
        // off a null pointer.
        const TextItem* t = morvanex::testing::text_at(sheet, c.x, c.y);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, c.text);
        // Sizes compare exactly. At order 9, with room for five, 907.9 stays at 9.75, 1010.1 drops
        // to 8 and 19393.0 to 7.5.
        EXPECT_EQ(t->size, c.size);
        // The shrunk number keeps the bold face.
        EXPECT_TRUE(t->bold);
        EXPECT_EQ(morvanex::testing::texts_of(sheet).back().size, 9.75);  // the method's name
        // The sheet's own font size also ends at 9.75.
        EXPECT_EQ(sheet.font_size(), 9.75);
    }
}

// The order-5 input capacitor prints its unit one line of the sheet's size below its number,
// however small the number printed.
TEST(LcSheets, AShrunkNumberLeavesItsUnitOneFullLineBelow) {
    Sheet sheet = lc_sheet();
    // A 0.05 kHz band at 100 kHz and 50 ohms gives a 135910.7 nF input capacitor, eight characters
    // against order 5's room for six, so it prints at 7.5 pt.
    ASSERT_TRUE(
        draw_design(sheet, design(FilterType::Bandpass, Method::Cheby100, 5, 0.05, 100, 50, 0)));
    const TextItem* number = morvanex::testing::text_at(sheet, 1100, 4800);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, "135910.7");
    EXPECT_EQ(number->size, 7.5);
    // The unit stands 200 right and 234 below, one 9.75-pt line rather than a 7.5-pt one, and
    // keeps 9.75 pt.
    const TextItem* unit = morvanex::testing::text_at(sheet, 1300, 4800 + 234);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text, " nF");
    EXPECT_EQ(unit->size, 9.75);
}

// What the wires, coils, capacitor gaps and terminals cover along a row at height y, joined
// where they touch: a wire without a break gives one interval.
std::vector<Interval> row_cover(const Sheet& sheet, double y) {
    const auto lines = testing::lines_of(sheet);
    // A capacitor plate is a horizontal line with its twin 100 above or below.
    auto plate = [&](const LineItem& l) {
        return std::any_of(lines.begin(), lines.end(), [&](const LineItem& m) {
            return m.x1 == l.x1 && m.x2 == l.x2 && m.y1 == m.y2 && std::abs(m.y1 - l.y1) == 100;
        });
    };
    std::vector<Interval> pieces;
    for (const LineItem& l : lines) {
        // Only lines lying exactly on the row count; min and max let a line drawn right to left
        // cover the same span.
        if (l.y1 == y && l.y2 == y && !plate(l)) {
            pieces.emplace_back(std::min(l.x1, l.x2), std::max(l.x1, l.x2));
        }
    }
    for (const ArcItem& a : testing::arcs_of(sheet)) {
        // Every arc centred on the row covers x - r to x + r. That includes a coil's loops and
        // each terminal, so the lowpass-3 row starts at 1185 - 30 = 1155.
        if (a.y == y) pieces.emplace_back(a.x - a.r, a.x + a.r);
    }
    // The 100 gap between an upright pair's plates counts as covered at the pair's mid height, so
    // a series capacitor does not break its row.
    for (const auto& [x, centre] : parts_of(sheet).upright_plates) {
        if (centre == y) pieces.emplace_back(x, x + 100);
    }
    // Sorting by start lets one pass merge the pieces.
    std::sort(pieces.begin(), pieces.end());
    std::vector<Interval> joined;
    for (const Interval& piece : pieces) {
        // A piece starting at or before the current end joins it, so pieces that only touch stay
        // one interval. Any gap opens a new interval, as the tapped rows expect.
        if (!joined.empty() && piece.first <= joined.back().second) {
            joined.back().second = std::max(joined.back().second, piece.second);
        } else {
            joined.push_back(piece);
        }
    }
    return joined;
}

// Fixes the method, the 800 kHz band, the 3600 kHz centre and 500 ohms, so only the type, the
// order and the tap vary between layouts.
Settings shape(FilterType type, int poles, double z_change = 0) {
    return design(type, Method::Cheby010, poles, 800, 3600, 500, z_change);
}

// The schematic of each layout: where its parts stand and that its rows are unbroken from
// terminal to terminal. Capacitors are given by their nodes on the main wire; a shunt
// capacitor has its plates 600 below its node, a split one at 300 and 1000, and every shunt
// part stands on a ground.
TEST(LcSheets, EachLayoutPlacesItsPartsOnUnbrokenRows) {
    // Terminals, coils and upright plates are given as parts_of reports them, and rows maps a
    // row's height to its covered intervals. shunt_nodes and split_nodes are points on the main
    // wire, turned into plates and grounds below.
    struct Expected {
        const char* what;
        Settings s;
        std::set<Spot> terminals;
        std::map<double, std::vector<Interval>> rows;
        std::set<Coil> horizontal_coils;
        std::set<Coil> vertical_coils;
        std::set<Spot> shunt_nodes;
        std::set<Spot> split_nodes;
        std::set<Spot> upright_plates;
    };
    const auto Lp = FilterType::Lowpass;
    const auto Hp = FilterType::Highpass;
    const auto Bp = FilterType::Bandpass;
    // Lowpass coils have pitch 150; highpass and bandpass coils have pitch 120. Bandpass orders 7
    // and 9 run on two rows, 3000 and 6000, with the output terminal on the lower one. A tap moves
    // each terminal 700 below its end node and splits that end's capacitor, leaving a short wire
    // on the lower row.
    const Expected cases[] = {
        {"lowpass 3",
         shape(Lp, 3),
         {{1185, 3000}, {3315, 3000}},
         {{3000, {{1155, 3345}}}},
         {{1500, 3000, 150}},
         {},
         {{1500, 3000}, {3000, 3000}},
         {},
         {}},
        {"lowpass 9",
         shape(Lp, 9),
         {{1185, 3000}, {7815, 3000}},
         {{3000, {{1155, 7845}}}},
         {{1500, 3000, 150}, {3000, 3000, 150}, {4500, 3000, 150}, {6000, 3000, 150}},
         {},
         {{1500, 3000}, {3000, 3000}, {4500, 3000}, {6000, 3000}, {7500, 3000}},
         {},
         {}},
        {"highpass 3",
         shape(Hp, 3),
         {{1270, 3000}, {3730, 3000}},
         {{3000, {{1240, 3760}}}},
         {},
         {{2500, 3000, 120}},
         {},
         {},
         {{1850, 3000}, {3050, 3000}}},
        {"highpass 9",
         shape(Hp, 9),
         {{1270, 3000}, {7330, 3000}},
         {{3000, {{1240, 7360}}}},
         {},
         {{2500, 3000, 120}, {3700, 3000, 120}, {4900, 3000, 120}, {6100, 3000, 120}},
         {},
         {},
         {{1850, 3000}, {3050, 3000}, {4250, 3000}, {5450, 3000}, {6650, 3000}}},
        {"bandpass 3",
         shape(Bp, 3),
         {{1685, 4000}, {6115, 4000}},
         {{4000, {{1655, 6145}}}},
         {{3000, 4000, 120}},
         {{3000, 4000, 120}, {4800, 4000, 120}},
         {{2000, 4000}, {5800, 4000}},
         {},
         {{4200, 4000}}},
        {"bandpass 3 tapped",
         shape(Bp, 3, 50),
         {{1685, 4700}, {6115, 4700}},
         {{4000, {{2000, 5800}}}, {4700, {{1655, 2000}, {5800, 6145}}}},
         {{3000, 4000, 120}},
         {{3000, 4000, 120}, {4800, 4000, 120}},
         {},
         {{2000, 4000}, {5800, 4000}},
         {{4200, 4000}}},
        {"bandpass 5",
         shape(Bp, 5),
         {{685, 4000}, {7715, 4000}},
         {{4000, {{655, 7745}}}},
         {{2000, 4000, 120}, {4640, 4000, 120}},
         {{2000, 4000, 120}, {3800, 4000, 120}, {6440, 4000, 120}},
         {{1000, 4000}, {4640, 4000}, {7400, 4000}},
         {},
         {{3200, 4000}, {5840, 4000}}},
        {"bandpass 5 tapped",
         shape(Bp, 5, 50),
         {{685, 4700}, {7715, 4700}},
         {{4000, {{1000, 7400}}}, {4700, {{655, 1000}, {7400, 7745}}}},
         {{2000, 4000, 120}, {4640, 4000, 120}},
         {{2000, 4000, 120}, {3800, 4000, 120}, {6440, 4000, 120}},
         {{4640, 4000}},
         {{1000, 4000}, {7400, 4000}},
         {{3200, 4000}, {5840, 4000}}},
        {"bandpass 7",
         shape(Bp, 7),
         {{685, 3000}, {5115, 6000}},
         {{3000, {{655, 7280}}}, {6000, {{2000, 5145}}}},
         {{2000, 3000, 120}, {4640, 3000, 120}, {2000, 6000, 120}},
         {{2000, 3000, 120}, {3800, 3000, 120}, {6440, 3000, 120}, {3800, 6000, 120}},
         {{1000, 3000}, {4640, 3000}, {7280, 3000}, {4800, 6000}},
         {},
         {{3200, 3000}, {5840, 3000}, {3200, 6000}}},
        {"bandpass 7 tapped",
         shape(Bp, 7, 50),
         {{685, 3700}, {5115, 6700}},
         {{3000, {{1000, 7280}}},
          {3700, {{655, 1000}}},
          {6000, {{2000, 4800}}},
          {6700, {{4800, 5145}}}},
         {{2000, 3000, 120}, {4640, 3000, 120}, {2000, 6000, 120}},
         {{2000, 3000, 120}, {3800, 3000, 120}, {6440, 3000, 120}, {3800, 6000, 120}},
         {{4640, 3000}, {7280, 3000}},
         {{1000, 3000}, {4800, 6000}},
         {{3200, 3000}, {5840, 3000}, {3200, 6000}}},
        {"bandpass 9",
         shape(Bp, 9),
         {{885, 3000}, {7715, 6000}},
         {{3000, {{855, 7280}}}, {6000, {{2000, 7745}}}},
         {{2000, 3000, 120}, {4640, 3000, 120}, {2000, 6000, 120}, {4640, 6000, 120}},
         {{2000, 3000, 120},
          {3800, 3000, 120},
          {6440, 3000, 120},
          {3800, 6000, 120},
          {6440, 6000, 120}},
         {{1200, 3000}, {4640, 3000}, {7280, 3000}, {4640, 6000}, {7400, 6000}},
         {},
         {{3200, 3000}, {5840, 3000}, {3200, 6000}, {5840, 6000}}},
        {"bandpass 9 tapped",
         shape(Bp, 9, 50),
         {{885, 3700}, {7715, 6700}},
         {{3000, {{1200, 7280}}},
          {3700, {{855, 1200}}},
          {6000, {{2000, 7400}}},
          {6700, {{7400, 7745}}}},
         {{2000, 3000, 120}, {4640, 3000, 120}, {2000, 6000, 120}, {4640, 6000, 120}},
         {{2000, 3000, 120},
          {3800, 3000, 120},
          {6440, 3000, 120},
          {3800, 6000, 120},
          {6440, 6000, 120}},
         {{4640, 3000}, {7280, 3000}, {4640, 6000}},
         {{1200, 3000}, {7400, 6000}},
         {{3200, 3000}, {5840, 3000}, {3200, 6000}, {5840, 6000}}},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.what);
        Sheet sheet = lc_sheet();
        // Each layout is drawn on a new sheet.
        ASSERT_TRUE(draw_design(sheet, c.s));

        Parts expected;
        expected.terminals = c.terminals;
        expected.horizontal_coils = c.horizontal_coils;
        expected.vertical_coils = c.vertical_coils;
        expected.upright_plates = c.upright_plates;
        // A shunt capacitor's upper plate is 600 below its node and its ground 1400 below: a node
        // at 1500, 3000 gives a plate at 1500, 3600 and a ground at 1500, 4400.
        for (const auto& [x, y] : c.shunt_nodes) {
            expected.flat_plates.emplace(x, y + 600);
            expected.grounds.emplace(x, y + 1400);
        }
        // A split capacitor draws two plate pairs, 300 and 1000 below the node, over the same
        // ground 1400 below.
        for (const auto& [x, y] : c.split_nodes) {
            expected.flat_plates.emplace(x, y + 300);
            expected.flat_plates.emplace(x, y + 1000);
            expected.grounds.emplace(x, y + 1400);
        }
        // A vertical coil's ground is ten pitches below its top: with pitch 120 the coil keyed
        // 3000, 4000 grounds at 3000, 5200.
        for (const auto& [x, y, r] : c.vertical_coils) expected.grounds.emplace(x, y + 10 * r);
        const Parts got = parts_of(sheet);
        // Each set is compared on its own, so a failure names the kind of part.
        EXPECT_EQ(got.terminals, expected.terminals);
        EXPECT_EQ(got.horizontal_coils, expected.horizontal_coils);
        EXPECT_EQ(got.vertical_coils, expected.vertical_coils);
        EXPECT_EQ(got.flat_plates, expected.flat_plates);
        EXPECT_EQ(got.upright_plates, expected.upright_plates);
        EXPECT_EQ(got.grounds, expected.grounds);
        // Only the listed rows are checked; the row height is streamed so that failures can be
        // told apart.
        for (const auto& [y, cover] : c.rows) EXPECT_EQ(row_cover(sheet, y), cover) << "row " << y;
    }
}

// A new design leaves nothing of the last one, whatever the types.
TEST(LcSheets, EveryDesignClearsTheSheetFirst) {
    Sheet fresh = lc_sheet();
    // The reference is a 3-pole lowpass drawn on a new sheet.
    ASSERT_TRUE(draw_design(fresh, shape(FilterType::Lowpass, 3)));

    Sheet reused = lc_sheet();
    // The reused sheet first holds a tapped 9-pole bandpass on two rows.
    ASSERT_TRUE(draw_design(reused, shape(FilterType::Bandpass, 9, 50)));
    ASSERT_TRUE(draw_design(reused, shape(FilterType::Lowpass, 3)));
    // described keeps every item in drawing order, so any leftover item or any change in order
    // fails.
    EXPECT_EQ(testing::described(reused), testing::described(fresh));
}

// Settings RUN would refuse draw nothing: the last sheet stays as it was.
TEST(LcSheets, RefusedSettingsLeaveTheLastSheet) {
    Sheet sheet = lc_sheet();
    ASSERT_TRUE(draw_design(sheet, Settings{}));
    // The start settings draw, and their items are kept as the reference.
    const auto before = testing::described(sheet);

    // Each copy of the accepted start settings breaks one thing: no centre, a change equal to the
    // 500-ohm impedance, or an order of 4.
    Settings no_centre = Settings{};
    no_centre.f_center = 0;
    Settings bad_change = Settings{};
    bad_change.z_change = 500;
    Settings four_poles = Settings{};
    four_poles.poles = 4;
    for (const Settings& s : {no_centre, bad_change, four_poles}) {
        // A refused design returns false and leaves the items exactly as they were drawn before.
        EXPECT_FALSE(draw_design(sheet, s));
        EXPECT_EQ(testing::described(sheet), before);
    }
}

// The sheet sets its own scale and the window's bold 9.75 pt Gothic, and draws everything in
// the canvas's foreground colour.
TEST(LcSheets, DrawsInTheSheetScaleFontAndForegroundColour) {
    Sheet sheet = lc_sheet();
    // A 1 by 1 scale is set before drawing, and the checks below expect draw_design to leave the
    // sheet at 12000 by 10000.
    sheet.scale(0, 0, 1, 1);
    const Rgb fore = rgb(10, 20, 30);
    // The colour is set on the sheet beforehand, and every item must carry it.
    sheet.set_fore_color(fore);
    ASSERT_TRUE(draw_design(sheet, shape(FilterType::Highpass, 5)));
    EXPECT_EQ(sheet.scale_width(), 12000);
    EXPECT_EQ(sheet.scale_height(), 10000);
    for (const auto& item : sheet.items()) {
        // std::visit reaches each kind of item, lines and arcs as well as texts.
        std::visit([&](const auto& i) { EXPECT_EQ(i.color, fore); }, item);
        if (const auto* t = std::get_if<TextItem>(&item)) {
            EXPECT_EQ(t->size, 9.75);
            EXPECT_TRUE(t->bold);
            EXPECT_EQ(t->face, FontFace::Gothic);
        }
    }
}

}  // namespace
}  // namespace morvanex::lcfilter
