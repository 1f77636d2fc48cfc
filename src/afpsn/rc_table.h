// SPDX-License-Identifier: GPL-3.0-or-later
// The R and C table of an AF PSN design: the schematic strip of both lines with every
// stage's pole frequency, the grid texts of the resistors and capacitors, and the edit that
// keeps a stage's pole frequency when the user types a new R or C.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "afpsn/design.h"
#include "common/sheet.h"

namespace morvanex::afpsn {

// Grid layout: row 0 holds the stage numbers, column 0 the row names; rows 1..4 are RU, CU,
// RL, CL and column k + 1 is stage k + 1.
constexpr int kGridRows = 5;
constexpr int kGridCols = kMaxStages + 1;
enum GridRow { kRowStage = 0, kRowRU = 1, kRowCU = 2, kRowRL = 3, kRowCL = 4 };

using GridTexts = std::array<std::array<std::string, kGridCols>, kGridRows>;

// The values the table window keeps: the pole frequencies copied when it opened, and the
// resistors (kOhm) and capacitors (nF) typed or computed in it.
struct RcTable {
    int stages = 0;  // stage columns that hold a design; edits beyond them are refused
    std::array<double, kMaxStages> fu_tab{};
    std::array<double, kMaxStages> fl_tab{};
    std::array<double, kMaxStages> RU_tab{};
    std::array<double, kMaxStages> RL_tab{};
    std::array<double, kMaxStages> CU_tab{};
    std::array<double, kMaxStages> CL_tab{};
};

// The stage columns the table shows for a design: its number of stages rounded down, at most
// ten, and no further than its pole frequencies reach. A stage count accepted in the AF PSN
// window but not yet designed would otherwise show columns of zeros, or of an older design.
int table_stages(const Design& design);

// The table of a design as it opens: its table_stages columns, their pole frequencies and the
// design's R and C values (what the grid shows and what an edit then changes).
RcTable rc_table_of(const Design& design);

// The strip on the window's canvas under the scale (-10, -50)-(550, 300): both lines of
// `stages` sections, red stage numbers, the pole frequencies of `design` and the RU/RL/CU/CL
// names, in the sheet's font (the window's is 9 pt bold). A pole text too long for the room
// before the next one prints smaller (pole_text_size).
void draw_rc_strip(Sheet& sheet, const Design& design, int stages);

// The size a pole text prints at when the strip's font is `full_size` points: smaller than
// that when the text would reach the next pole's text (`last` is the line's last text, which
// has room up to the window's edge).
double pole_text_size(const std::string& text, bool last, double full_size);

// Under the scale (0, 0)-(4680, 8000): "Suppression=70dB" and "Center=350Hz".
void draw_rc_settings(Sheet& sheet, double seido, std::int16_t f_cent);
std::string suppression_setting_text(double seido);
std::string centre_setting_text(std::int16_t f_cent);

// The strip's pole frequency texts of stage k + 1 (index k): the lowest poles get more
// decimals than the higher ones.
std::string upper_pole_text(const Design& design, int k);
std::string lower_pole_text(const Design& design, int k);

// Row and column headings, and for stage columns 1..`stages` the design's resistors as plain
// numbers and capacitors with two decimals (columns 1 and 2) or three. Other cells are empty.
GridTexts rc_grid_texts(const Design& design, int stages);

// What an accepted edit changes besides the edited cell: the partner value written into
// `row` of the same column (that cell becomes the current one).
struct RcEdit {
    int row = 0;
    double value = 0;
    std::string text;
};

// Why an edit was refused; the table is left as it was.
enum class RcRefusal {
    NothingTyped,     // the box is empty
    NotANumber,       // the text typed is no number
    Zero,             // a value of 0
    NotACell,         // not a value cell: a fixed row or column, or outside the grid
    NoStages,         // the table holds no designed stage at all
    NoSuchStage,      // a column beyond the designed stages, or one without a pole frequency
    NotPositive,      // zero, negative or not a finite number
    PartnerTooLarge,  // the partner would print with more than kMaxPartnerDigits before the point
    PartnerTooSmall,  // the partner would print without a single digit (".")
};

// A partner longer than this is no part anyone can buy, and no longer fits its cell.
constexpr int kMaxPartnerDigits = 12;

using RcEditResult = std::variant<RcEdit, RcRefusal>;

// Stores `value` typed into (`row`, `col`) and computes the partner that keeps the stage's
// pole frequency, or says why it does not and changes nothing.
RcEditResult edit_cell(RcTable& table, int row, int col, double value);
// The text typed for (`row`, `col`) when Input is pressed: read as a number, then edited.
RcEditResult accept_entry(RcTable& table, int row, int col, std::string_view typed);

}  // namespace morvanex::afpsn
