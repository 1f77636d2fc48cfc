// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/rc_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/numbers.h"
#include "designed.h"
#include "support/sheet_items.h"

namespace morvanex::afpsn {
namespace {

// Designed once, on first use, from suppression 70, 7 stages and centre 350, and shared by every
// test; tests change only copies of it, such as the tables from table_of.
const Design& default_design() {
    static const Design d = designed(70, 7, 350);
    return d;
}

// Fills only the stage count and the two pole arrays; the R and C arrays keep RcTable's own
// defaults.
RcTable table_of(const Design& d) {
    RcTable t;
    t.stages = table_stages(d);
    t.fu_tab = d.f_up;
    t.fl_tab = d.f_low;
    return t;
}

// Copies one row so that a whole row can be compared at once.
std::vector<std::string> row_of(const GridTexts& texts, int row) {
    return {texts[row].begin(), texts[row].end()};
}

using testing::lines_of;
using testing::text_at;
using testing::texts_of;

TEST(RcTableGrid, DefaultDesignShowsTenKiloOhmAndMatchingCapacitors) {
    const GridTexts texts = rc_grid_texts(default_design(), 7);
    using Row = std::vector<std::string>;
    // The stage row always numbers all ten columns, whatever the design.
    EXPECT_EQ(row_of(texts, kRowStage),
              (Row{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Columns 8 to 10 are blank because only 7 stages are asked for.
    EXPECT_EQ(row_of(texts, kRowRU),
              (Row{"RU (KΩ)", "10", "10", "10", "10", "10", "10", "10", "", "", ""}));
    // Values under 1 print with no leading zero, as in ".527".
    EXPECT_EQ(row_of(texts, kRowCU), (Row{"CU (nF)", "1191.44", "330.12", "106.175", "34.276",
                                          "11.065", "3.464", ".527", "", "", ""}));
    EXPECT_EQ(row_of(texts, kRowRL),
              (Row{"RL (KΩ)", "10", "10", "10", "10", "10", "10", "10", "", "", ""}));
    EXPECT_EQ(row_of(texts, kRowCL), (Row{"CL (nF)", "3923.88", "596.97", "186.867", "60.327",
                                          "19.475", "6.264", "1.736", "", "", ""}));
}

TEST(RcTableGrid, SmallerDesignAfterALargerOneHidesTheLeftoverStages) {
    Design d = designed(80, 10, 1000);
    // Rerunning with fewer stages leaves the values of stages 7 to 10 in the arrays from the
    // larger design.
    d.stage = 6;
    ASSERT_EQ(d.run(), DesignResult::Ok);
    ASSERT_GT(d.C_up[9], 0);  // the 10-stage values are still in the arrays

    const GridTexts texts = rc_grid_texts(d, 6);
    // Only the count passed to rc_grid_texts decides which columns show values; column 6 is filled
    // and columns 7 onward are blank.
    for (int row = kRowRU; row <= kRowCL; ++row) {
        EXPECT_FALSE(texts[row][6].empty()) << "row " << row;
        for (int col = 7; col < kGridCols; ++col) EXPECT_EQ(texts[row][col], "") << row << col;
    }
}

TEST(RcTableStages, ColumnsAreTheWholeStagesThatHavePoles) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* why;
        Design design;
        // The setting is a double, so fractions, negatives and NaN can reach table_stages.
        double stage;  // the setting when the table opens
        int columns;
    };
    const Design seven = designed(70, 7, 350);
    const Design ten = designed(70, 10, 350);
    // Columns are the whole part of the setting, cut back to the stages that have poles; 12 stops
    // at the ten arrays, and zero, negative, NaN or no design at all give none.
    const std::vector<Case> cases = {
        {"as designed", seven, 7, 7},
        {"ten stages", ten, 10, 10},
        {"fraction", ten, 7.6, 7},
        {"more stages accepted than designed", seven, 9, 7},
        {"beyond the arrays, older poles left", ten, 12, 10},
        {"fewer accepted than designed", ten, 6, 6},
        {"nothing designed yet", Design{}, 7, 0},
        {"zero", seven, 0, 0},
        {"negative", seven, -3, 0},
        {"not a number", seven, nan, 0},
    };
    // Taken by value so that setting the stage does not change the shared designs.
    for (Case c : cases) {
        c.design.stage = c.stage;
        EXPECT_EQ(table_stages(c.design), c.columns) << c.why;
    }
}

TEST(RcTableStrip, PrintsThePoleFrequenciesOfBothLinesAboveTheirSections) {
    // The sheet is 10710 by 7725 twips.
    Sheet sheet(10710, 7725);
    draw_rc_strip(sheet, default_design(), 7);

    struct Case {
        double x, y;
        const char* text;
    };
    // Upper line at y 24, lower at y 84, one stage every 45 units from x 32.
    const std::vector<Case> poles = {
        {32, 24, "13.358"},   {77, 24, "48.211"},   {122, 24, "149.899"},  {167, 24, "464.33"},
        {212, 24, "1438.30"}, {257, 24, "4594.79"}, {302, 24, "30201.71"}, {32, 84, "4.0561"},
        {77, 84, "26.661"},   {122, 84, "85.170"},  {167, 84, "263.82"},   {212, 84, "817.22"},
        {257, 84, "2540.92"}, {302, 84, "9170.37"}, {5, 24, "[Hz]"},       {5, 84, "[Hz]"},
        {20, 45, "RU"},       {20, 105, "RL"},      {53, 50, "CU"},        {53, 110, "CL"},
    };
    for (const Case& c : poles) {
        // Positions must match exactly: text_at finds the text at the given point.
        const TextItem* t = text_at(sheet, c.x, c.y);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->text, c.text);
        EXPECT_EQ(t->color, colours::black) << c.text;
    }

    // Stage numbers are red and printed as canvas numbers, one per section.
    for (int i = 1; i <= 7; ++i) {
        // Stage numbers stand at x 45·i, y 10, padded with a space on each side.
        const TextItem* t = text_at(sheet, 45.0 * i, 10);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->text, std::string(" ").append(std::to_string(i)).append(" "));
        EXPECT_EQ(t->color, colours::red);
    }
    EXPECT_EQ(text_at(sheet, 45.0 * 8, 10), nullptr);
    // 7 stage numbers, 14 pole texts, 2 "[Hz]" and 4 labels: 27 texts.
    EXPECT_EQ(texts_of(sheet).size(), 7u + 14u + 2u + 4u);

    // Everything is drawn under the strip's scale.
    const Mapping m = texts_of(sheet).front().mapping;
    // The strip's x from -10 to 550 spans the full width: 560 units over 10710 twips, 19.125 twips
    // a unit; y 300 is the bottom edge.
    EXPECT_NEAR(m.x_twips(-10), 0, 1e-9);
    EXPECT_NEAR(m.x_twips(550), 10710, 1e-9);
    EXPECT_NEAR(m.y_twips(300), 7725, 1e-9);
}

TEST(RcTableStrip, DrawsOneSectionPerStageOnBothLines) {
    Sheet sheet(10710, 7725);
    draw_rc_strip(sheet, default_design(), 7);
    const auto lines = lines_of(sheet);
    // Per section: lead and resistor (9), capacitor (4), ground (2), buffer triangle (3).
    EXPECT_EQ(lines.size(), 2u * 7u * 18u);

    // Endpoints must match exactly and in the same order, so a stroke drawn in reverse would not
    // count.
    const auto has_line = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(lines.begin(), lines.end(), [&](const LineItem& l) {
            return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
        });
    };
    // First input lead of each line, the resistor's last stroke, the last buffer's tip.
    EXPECT_TRUE(has_line(20, 40, 25, 40));
    EXPECT_TRUE(has_line(20, 100, 25, 100));
    EXPECT_TRUE(has_line(37, 38, 39, 40));
    EXPECT_TRUE(has_line(50 + 270, 45 + 60, 65 + 270, 40 + 60));
    EXPECT_TRUE(has_line(65 + 270, 40 + 60, 50 + 270, 35 + 60));
    // The capacitor's lower plate and the small ground stroke of stage 7, upper line.
    EXPECT_TRUE(has_line(42 + 270, 52, 48 + 270, 52));
    EXPECT_TRUE(has_line(44 + 270, 64, 46 + 270, 64));
    // 335 is the tip of the seventh buffer, so nothing is drawn past the last section.
    for (const LineItem& l : lines) {
        EXPECT_LE(std::max(l.x1, l.x2), 335);
        EXPECT_EQ(l.color, colours::black);
    }
}

TEST(RcTableStrip, NeverDrawsBeyondTenStages) {
    Sheet sheet(10710, 7725);
    const Design d = designed(80, 10, 1000);
    // 14 are asked for, but the arrays hold 10 stages, and only 10 are drawn.
    draw_rc_strip(sheet, d, 14);
    EXPECT_EQ(lines_of(sheet).size(), 2u * 10u * 18u);
    EXPECT_EQ(text_at(sheet, 45.0 * 11, 10), nullptr);
    // The tenth upper pole sits at 32 + 45·9 = 437.
    ASSERT_NE(text_at(sheet, 437, 24), nullptr);
    EXPECT_EQ(text_at(sheet, 437, 24)->text, "232554.66");
}

TEST(RcTableStrip, PoleTextsTooLongForTheirRoomPrintSmallerInTheirPlaces) {
    struct Case {
        double seido, stage;
        std::int16_t f_cent;
        double x, y;
        const char* text;
        double size;
    };
    // Seven characters fit before the next text; eight print at 8 pt, nine at 7.5 pt. The
    // line's last text has room to the window's edge and keeps the full size.
    const std::vector<Case> cases = {
        {70, 7, 350, 257, 24, "4594.79", 9},     {70, 7, 350, 302, 24, "30201.71", 9},
        {80, 10, 1000, 347, 24, "14201.45", 8},  {80, 10, 1000, 392, 24, "38750.92", 8},
        {80, 10, 1000, 437, 24, "232554.66", 9}, {80, 10, 1000, 392, 84, "23114.84", 8},
        {80, 10, 1000, 437, 84, "72908.00", 9},  {60, 10, 1000, 392, 24, "122213.19", 7.5},
        {60, 10, 1000, 437, 24, "887216.72", 9}, {80, 10, 1000, 32, 84, "4.3001", 9},
    };
    for (const Case& c : cases) {
        // A fresh sheet at 9 pt bold for each case, so a shrunken size cannot carry over from one
        // case to the next.
        Sheet sheet(10710, 7725);
        sheet.set_font_size(9);
        sheet.set_font_bold(true);
        draw_rc_strip(sheet, designed(c.seido, c.stage, c.f_cent), static_cast<int>(c.stage));
        const TextItem* t = text_at(sheet, c.x, c.y);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->text, c.text);
        EXPECT_EQ(t->size, c.size) << c.text;
        EXPECT_TRUE(t->bold) << c.text;
        // The sheet's own size is back for whatever is printed next.
        EXPECT_EQ(text_at(sheet, 53, 110)->size, 9) << c.text;
        EXPECT_EQ(sheet.font_size(), 9) << c.text;
    }
}

TEST(RcTableSettings, PrintsSuppressionAndCentreUnderTheirOwnScale) {
    Sheet sheet(10710, 7725);
    draw_rc_strip(sheet, default_design(), 7);
    // Drawn after the strip, with a scale of its own that does not take the strip's.
    draw_rc_settings(sheet, 70, 350);

    const TextItem* suppression = text_at(sheet, 600, 4800);
    const TextItem* centre = text_at(sheet, 600, 5000);
    ASSERT_NE(suppression, nullptr);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(suppression->text, "Suppression=70dB");
    EXPECT_EQ(centre->text, "Center=350Hz");
    // Settings x 4680 is the full width; y 5000 of 8000 lands at 7725·5000/8000 = 4828.125 twips.
    EXPECT_NEAR(suppression->mapping.x_twips(4680), 10710, 1e-9);
    EXPECT_NEAR(centre->mapping.y_twips(5000), 7725.0 * 5000 / 8000, 1e-9);
}

TEST(RcTableEdit, TypedValueComputesThePartnerThatKeepsThePole) {
    struct Case {
        int row, col;
        double value;
        int partner_row;
        const char* partner_text;
    };
    // Patterns: a computed C gets 2, 3 or 4 decimals by column; a computed R always 3.
    const std::vector<Case> cases = {
        {kRowRU, 1, 20, kRowCU, "595.72"},  {kRowCL, 3, 100, kRowRL, "18.687"},
        {kRowRL, 3, 20, kRowCL, "93.434"},  {kRowRU, 5, 33, kRowCU, "3.3532"},
        {kRowRL, 7, 4.7, kRowCL, "3.6926"}, {kRowCU, 1, 1000, kRowRU, "11.914"},
        {kRowRU, 2, 10, kRowCU, "330.12"},  {kRowCU, 7, 0.527, kRowRU, "9.999"},
    };
    for (const Case& c : cases) {
        // A fresh table for each case, so one edit never shifts the next case's partner.
        RcTable table = table_of(default_design());
        const RcEditResult result = edit_cell(table, c.row, c.col, c.value);
        const auto* edit = std::get_if<RcEdit>(&result);
        ASSERT_TRUE(edit) << c.row << "," << c.col;
        EXPECT_EQ(edit->row, c.partner_row) << c.row << "," << c.col;
        EXPECT_EQ(edit->text, c.partner_text) << c.row << "," << c.col;
    }
}

TEST(RcTableEdit, StoresTheTypedValueAndItsPartnerForThatStageAndLineOnly) {
    RcTable table = table_of(default_design());
    const RcTable before = table;
    const RcEditResult result = edit_cell(table, kRowRU, 1, 20);
    const auto* edit = std::get_if<RcEdit>(&result);
    ASSERT_TRUE(edit);
    EXPECT_EQ(table.RU_tab[0], 20);
    // The stored partner is the value the edit reports; only its text is rounded for printing.
    EXPECT_NEAR(table.CU_tab[0], 595.72, 0.005);
    EXPECT_EQ(table.CU_tab[0], edit->value);
    // An edit on the upper line leaves both lower arrays untouched.
    EXPECT_EQ(table.RL_tab, before.RL_tab);
    EXPECT_EQ(table.CL_tab, before.CL_tab);

    // Column 3 is array index 2.
    ASSERT_TRUE(std::holds_alternative<RcEdit>(edit_cell(table, kRowCL, 3, 100)));
    EXPECT_EQ(table.CL_tab[2], 100);
    EXPECT_NEAR(table.RL_tab[2], 18.687, 0.0005);
    EXPECT_EQ(table.RU_tab[0], 20);  // the earlier edit stays
    // Edits never move the poles the partners are computed from.
    EXPECT_EQ(table.fu_tab, before.fu_tab);
    EXPECT_EQ(table.fl_tab, before.fl_tab);
}

TEST(RcTableEdit, RefusesCellsWithoutAStageAndValuesItCannotUse) {
    // A 6-stage table whose arrays still hold poles of an earlier 10-stage design.
    RcTable leftover = table_of(designed(70, 10, 350));
    leftover.stages = 6;
    RcTable no_poles;
    no_poles.stages = 7;  // opened without a design: every pole is zero
    RcTable no_stages = table_of(default_design());
    no_stages.stages = 0;  // the stage count was emptied before the table opened
    const RcTable seven = table_of(default_design());

    struct Case {
        const char* why;
        RcTable table;
        int row, col;
        double value;
        RcRefusal refusal;
    };
    // Limits follow the printed digits: a resistor below .0005 kΩ or a capacitor below .00005 nF
    // would print as zero, as 3e7 nF in column 1 gives 10·1191.44/3e7 ≈ .0004 kΩ; 1e-8 kΩ on the
    // lower line gives a capacitor of about 3.9e12 nF, 13 digits.
    const std::vector<Case> cases = {
        {"column beyond the stages, old pole left", leftover, kRowRU, 7, 20,
         RcRefusal::NoSuchStage},
        {"last column beyond the stages", leftover, kRowCL, 10, 20, RcRefusal::NoSuchStage},
        {"stage with a zero pole", no_poles, kRowCU, 1, 20, RcRefusal::NoSuchStage},
        {"no stage at all", no_stages, kRowRU, 1, 20, RcRefusal::NoStages},
        {"fixed row", seven, kRowStage, 1, 20, RcRefusal::NotACell},
        {"row past the grid", seven, 5, 1, 20, RcRefusal::NotACell},
        {"fixed column", seven, kRowRU, 0, 20, RcRefusal::NotACell},
        {"column past the grid", seven, kRowRU, 11, 20, RcRefusal::NotACell},
        {"zero", seven, kRowRU, 1, 0, RcRefusal::NotPositive},
        {"negative", seven, kRowRU, 1, -5, RcRefusal::NotPositive},
        {"not a number", seven, kRowRU, 1, std::numeric_limits<double>::quiet_NaN(),
         RcRefusal::NotPositive},
        // A partner that would print as hundreds of digits, or as a lone point.
        {"too small to invert", seven, kRowRU, 1, 1e-320, RcRefusal::PartnerTooLarge},
        {"0.0000000001 kOhm", seven, kRowRU, 1, 1e-10, RcRefusal::PartnerTooLarge},
        {"capacitor of 13 digits", seven, kRowRL, 1, 1e-8, RcRefusal::PartnerTooLarge},
        {"99999999999999999999 nF", seven, kRowCU, 1, 99999999999999999999.0,
         RcRefusal::PartnerTooSmall},
        {"resistor below .0005 kOhm", seven, kRowCU, 1, 3e7, RcRefusal::PartnerTooSmall},
        {"capacitor below .00005 nF", seven, kRowRU, 7, 2e5, RcRefusal::PartnerTooSmall},
    };
    for (const Case& c : cases) {
        RcTable table = c.table;
        const RcEditResult result = edit_cell(table, c.row, c.col, c.value);
        // A refusal must also leave all four arrays exactly as they were.
        ASSERT_TRUE(std::holds_alternative<RcRefusal>(result)) << c.why;
        EXPECT_EQ(std::get<RcRefusal>(result), c.refusal) << c.why;
        EXPECT_EQ(table.RU_tab, c.table.RU_tab) << c.why;
        EXPECT_EQ(table.CU_tab, c.table.CU_tab) << c.why;
        EXPECT_EQ(table.RL_tab, c.table.RL_tab) << c.why;
        EXPECT_EQ(table.CL_tab, c.table.CL_tab) << c.why;
    }
}

TEST(RcTableEdit, TextTypedIsReadBeforeTheCellIsLookedAt) {
    struct Case {
        const char* typed;
        int row, col;
        std::optional<RcRefusal> refusal;  // none: accepted
    };
    // The text is judged before the cell: empty or zero text is refused even for the fixed cell, a
    // leading space is not a number, and zero is refused apart from negatives.
    const Case cases[] = {
        {"", kRowRU, 1, RcRefusal::NothingTyped},  {"", kRowStage, 0, RcRefusal::NothingTyped},
        {"2O", kRowRU, 1, RcRefusal::NotANumber},  {" 20", kRowRU, 1, RcRefusal::NotANumber},
        {"0", kRowStage, 0, RcRefusal::Zero},  // zero before the cell
        {"0.00", kRowRU, 1, RcRefusal::Zero},      {"-5", kRowRU, 1, RcRefusal::NotPositive},
        {"20", kRowStage, 1, RcRefusal::NotACell}, {"20", kRowRU, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        RcTable table = table_of(default_design());
        // Reads the typed text, then edits as edit_cell does.
        const RcEditResult result = accept_entry(table, c.row, c.col, c.typed);
        if (c.refusal) {
            ASSERT_TRUE(std::holds_alternative<RcRefusal>(result)) << '"' << c.typed << '"';
            EXPECT_EQ(std::get<RcRefusal>(result), *c.refusal) << '"' << c.typed << '"';
        } else {
            ASSERT_TRUE(std::holds_alternative<RcEdit>(result));
            // The accepted 20 lands in upper stage 1.
            EXPECT_EQ(table.RU_tab[0], 20);
        }
    }
}

TEST(RcTableEdit, AcceptsPartnersFromOneLastDigitToTwelveBeforeThePoint) {
    struct Case {
        int row, col;
        double value;
        const char* partner_text;
    };
    // 2e7 nF gives 10·1191.44/2e7 ≈ .0006 kΩ, which prints as .001; 1e5 kΩ in column 7 gives about
    // .00005 nF, which prints as .0001; 1.5e-8 kΩ gives 11914.4/1.5e-8 ≈ 7.94e11 nF, twelve
    // digits.
    const std::vector<Case> cases = {
        {kRowCU, 1, 2e7, ".001"},                // a resistor's three decimals
        {kRowRU, 7, 1e5, ".0001"},               // a capacitor's four decimals
        {kRowRU, 1, 1.5e-8, "794291359373.58"},  // twelve digits before the point
    };
    for (const Case& c : cases) {
        RcTable table = table_of(default_design());
        const RcEditResult result = edit_cell(table, c.row, c.col, c.value);
        const auto* edit = std::get_if<RcEdit>(&result);
        ASSERT_TRUE(edit) << c.partner_text;
        EXPECT_EQ(edit->text, c.partner_text);
    }
}

}  // namespace
}  // namespace morvanex::afpsn
