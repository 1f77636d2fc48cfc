// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/parts_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "afpsn/optimum/optimum.h"
#include "afpsn/parts/owned_values.h"
#include "afpsn/parts/parts_texts.h"

namespace morvanex::afpsn {
namespace {

// The band, from 300 to 3000, over which every worst-suppression figure in this file is measured,
// so built lists and finite differences are judged on the same range.
const Band kBand{300, 3000};

// Builds an ideal network with the given number of sections, leaving the other optimum settings at
// their defaults; poles_of on it gives the targets that build_for searches parts for.
Network optimum_network(int sections) {
    OptimumSettings s;
    s.sections = sections;
    return design_optimum(s).network;
}

// Worst suppression in dB over kBand; a larger value is a worse network, so a positive difference
// from the nominal is a cost.
double worst_of(const Network& n) {
    return worst_suppression(n, kBand.low, kBand.high).suppression_db;
}

// The figure shown is checked by moving another part: C instead of R, the input resistor
// instead of the feedback one.
TEST(AfpsnSensitivity, AgreesWithAFiniteDifferenceOnOtherPartsOfTheSameSection) {
    PartsState state;
    PartsEntry e;
    e.capacitors = CapacitorSource::E12;
    // Settings must be accepted before build_for, which searches with whatever settings the state
    // holds.
    ASSERT_EQ(state.accept(e), PartsRefusal::None);
    state.build_for(poles_of(optimum_network(4)), kBand);
    // A null list would mean some pole found no parts; the rest of the test needs a built network.
    ASSERT_TRUE(state.list());
    const Network built = state.list()->network();
    const double nominal = worst_of(built);
    // A 1 % step either way, so each cost below is in dB per percent, the unit of the sensitivity
    // figures it is compared with.
    const double ratio = 1.01;
    // Scales one part up by the ratio in one copy and down in another, and returns the worse of
    // the two rises over nominal; a part whose rise comes only in one direction is still counted.
    const auto cost = [&](auto&& move) {
        Network up = built;
        Network down = built;
        move(up, ratio);
        move(down, 1 / ratio);
        return std::max(worst_of(up), worst_of(down)) - nominal;
    };
    // Moves the capacitor of upper section 1 and compares with that section's pole figure, which
    // the state derives from its resistor.
    const double c_cost = cost([](Network& n, double k) { n.upper[1].c_nf *= k; });
    // Moves the input resistor of lower section 2 and compares with that section's gain figure.
    const double ri_cost = cost([](Network& n, double k) { n.lower[2].r_in_kohm *= k; });
    // A tolerance of 1e-6 dB means the shown figure must be this very finite difference, not an
    // estimate near it.
    EXPECT_NEAR(state.sensitivity().upper[1].pole_db_per_percent, c_cost, 1e-6);
    EXPECT_NEAR(state.sensitivity().lower[2].gain_db_per_percent, ri_cost, 1e-6);
    // 1 % off costs tens of dB in a network near -86 dB.
    EXPECT_GT(c_cost, 10);
    EXPECT_GT(ri_cost, 1);
}

TEST(AfpsnPartsState, RefusalsNameTheirBoxAndChangeNothing) {
    PartsState state;
    PartsEntry good;
    good.capacitors = CapacitorSource::E12;
    ASSERT_EQ(state.accept(good), PartsRefusal::None);
    state.build_for(poles_of(optimum_network(3)), kBand);
    // Kept to show that a refused entry leaves the built list exactly as it was.
    const double before = state.list()->worst.suppression_db;
    struct Case {
        const char* owned;
        double low, high;
        PartsRefusal expected;
        const char* offending;  // the value the message quotes
        const char* box;        // the words the message starts with
    };
    // Each entry has a single fault; the last three use valid capacitor text so that only the
    // resistor range is refused: a low end of 0, a NaN high end, and equal ends, which count as
    // out of order.
    const Case cases[] = {
        {"", 1, 100, PartsRefusal::OwnedEmpty, "", "My values:"},
        {"1n abc", 1, 100, PartsRefusal::OwnedNotANumber, "abc", "My values: \"abc\""},
        {"1n 4.7k", 1, 100, PartsRefusal::OwnedUnknownSuffix, "4.7k", "My values: \"4.7k\""},
        {"0", 1, 100, PartsRefusal::OwnedNotPositive, "0", "My values: \"0\""},
        // From 1 pF to 100 µF: just beyond either end, and an absurd value.
        {"1n 0.99p", 1, 100, PartsRefusal::OwnedOutOfRange, "0.99p",
         "My values: \"0.99p\" is "
         "outside 1 pF to 100 µF"},
        {"100.1u", 1, 100, PartsRefusal::OwnedOutOfRange, "100.1u", "My values: \"100.1u\""},
        {"1e297", 1, 100, PartsRefusal::OwnedOutOfRange, "1e297", "My values: \"1e297\""},
        {"1n", 0, 100, PartsRefusal::LevelLow, "", "R from:"},
        {"1n", 1, NAN, PartsRefusal::LevelHigh, "", "R to:"},
        {"1n", 100, 100, PartsRefusal::LevelOrder, "", "R from:"},
    };
    for (const Case& k : cases) {
        PartsEntry e;
        // Owned capacitors make the state read owned_text; with a series source it is not parsed
        // at all.
        e.capacitors = CapacitorSource::Owned;
        e.owned_text = k.owned;
        e.r_low_kohm = k.low;
        e.r_high_kohm = k.high;
        const PartsRefusal r = state.accept(e);
        EXPECT_EQ(r, k.expected) << k.owned;
        // Level refusals quote no value, so refused_value is empty for them.
        EXPECT_EQ(state.refused_value(), k.offending);
        const std::string text = parts_refusal_text(r, state.refused_value());
        // rfind with position 0 tests that the message begins with the box words.
        EXPECT_EQ(text.rfind(k.box, 0), 0u) << text;
        // The accepted settings are still those of the good entry: a refusal stores nothing.
        EXPECT_EQ(state.settings().capacitors, CapacitorSource::E12);
        EXPECT_EQ(state.list()->worst.suppression_db, before);
    }
    // A list that is not used is not read.
    PartsEntry unused = good;
    // Under E12 this text is never parsed, so it is not refused as not a number.
    unused.owned_text = "nonsense";
    EXPECT_EQ(state.accept(unused), PartsRefusal::None);
}

TEST(AfpsnPartsState, MeasuredCapacitorsAreTrimmedForUntilTheNextSearch) {
    PartsState state;
    PartsEntry e;
    e.capacitors = CapacitorSource::E12;
    ASSERT_EQ(state.accept(e), PartsRefusal::None);
    state.build_for(poles_of(optimum_network(4)), kBand);
    const double searched = state.list()->worst.suppression_db;
    const double c = state.list()->lower[0].c_nf;

    // A capacitor 3 % high, left as it is, spoils the network; its resistor trimmed, not.
    Network untrimmed = state.list()->network();
    untrimmed.lower[0].c_nf = c * 1.03;
    // The key selects the lower line, section 0; true means the measurement was taken and the list
    // rebuilt around it.
    ASSERT_TRUE(state.measure({false, 0}, c * 1.03));
    EXPECT_EQ(state.list()->lower[0].c_nf, c * 1.03);
    // Trimmed, the network stays within 6 dB of the searched one; untrimmed, the same capacitor
    // costs more than 20 dB.
    EXPECT_LT(state.list()->worst.suppression_db, searched + 6);
    EXPECT_GT(worst_of(untrimmed), searched + 20);
    // Grid row 5 shows lower section 0, as section_of_row confirms, and its C cell is marked as
    // measured.
    EXPECT_NE(parts_grid_texts(state)[5][kPartsCColumn].find("(measured)"), std::string::npos);
    EXPECT_EQ(section_of_row(state, 5).upper, false);
    EXPECT_EQ(section_of_row(state, 5).section, 0);

    // What cannot be a measurement changes nothing: no such section, no number, a value
    // beyond a factor of 2 of the capacitor bought (a measurement in the wrong unit, say).
    const double upper = state.list()->upper[0].c_nf;
    // 2.01 lies just beyond the factor of 2 in either direction; 1e297 lies far beyond it.
    EXPECT_FALSE(state.measure({true, 0}, upper * 2.01));
    EXPECT_FALSE(state.measure({true, 0}, upper / 2.01));
    EXPECT_FALSE(state.measure({true, 0}, 1e297));
    // A 4-section network has sections 0 to 3.
    EXPECT_FALSE(state.measure({true, 4}, 10));
    EXPECT_FALSE(state.measure({true, 0}, 0));
    EXPECT_FALSE(state.measure({true, 0}, NAN));
    // Only the first measurement is kept; the refused ones added nothing.
    EXPECT_EQ(state.measured().size(), 1u);

    // The same settings again search nothing; other settings search again.
    EXPECT_EQ(state.accept(e), PartsRefusal::None);
    EXPECT_EQ(state.measured().size(), 1u);
    e.resistors = ResistorMake::E96;
    // A change to the resistor make is a new search, which drops every measurement.
    EXPECT_EQ(state.accept(e), PartsRefusal::None);
    EXPECT_TRUE(state.measured().empty());
}

TEST(AfpsnPartsState, APoleOutOfReachIsNamed) {
    PartsState state;
    PartsEntry e;
    e.capacitors = CapacitorSource::Owned;
    e.owned_text = "100n";
    // A single 100 nF capacitor with resistors only from 5 to 20 kΩ cannot reach some pole of the
    // 3-section network.
    e.r_low_kohm = 5;
    e.r_high_kohm = 20;
    ASSERT_EQ(state.accept(e), PartsRefusal::None);
    state.build_for(poles_of(optimum_network(3)), kBand);
    EXPECT_FALSE(state.list());
    ASSERT_TRUE(state.missing());
    // With no list there is no nominal figure, and the text shows a dash.
    EXPECT_EQ(nominal_worst_text(state), "-");
    const std::string why = missing_pole_text(*state.missing(), state.settings());
    EXPECT_EQ(why.rfind("No capacitor of My values places the ", 0), 0u) << why;
    EXPECT_NE(why.find("with a resistor from 5k to 20k"), std::string::npos) << why;
}

// Resistors are given in ohms and capacitors in nF; zero ohms gives empty text, and 10.08 nF keeps
// both decimals rather than being rounded to a series look.
TEST(AfpsnPartsTexts, PartsReadAsPrintedOnThem) {
    EXPECT_EQ(resistor_text(49900), "49.9k");
    EXPECT_EQ(resistor_text(2210000), "2.21M");
    EXPECT_EQ(resistor_text(499), "499");
    EXPECT_EQ(resistor_text(0), "");
    EXPECT_EQ(capacitor_text(4.7), "4.7n");
    EXPECT_EQ(capacitor_text(0.47), "470p");
    EXPECT_EQ(capacitor_text(2200), "2.2µ");
    EXPECT_EQ(capacitor_text(10.08), "10.08n");
}

TEST(AfpsnPartsState, OwnedValuesTakeBothEndsOfTheirRange) {
    // 1p and 100u are exactly the limits quoted by the out-of-range message; both are kept, in nF
    // as 1e-3 and 1e5.
    const OwnedValues ends = parse_owned_values("1p 100u");
    EXPECT_EQ(ends.refusal, OwnedValues::Refusal::None);
    EXPECT_EQ(ends.nf, (std::vector<double>{1e-3, 1e5}));
}

}  // namespace
}  // namespace morvanex::afpsn
