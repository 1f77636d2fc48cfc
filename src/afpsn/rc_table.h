// The R and C table of an AF PSN design: the schematic strip of both lines with every
// stage's pole frequency, the grid texts of the resistors and capacitors, and the edit that
// keeps a stage's pole frequency when the user types a new R or C.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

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

// The strip on the window's canvas under the scale (-10, -50)-(550, 300): both lines of
// `stages` sections, red stage numbers, the pole frequencies of `design` and the RU/RL/CU/CL
// names.
void draw_rc_strip(Sheet& sheet, const Design& design, int stages);

// Under the scale (0, 0)-(4680, 8000): "Suppression=70dB" and "Center=350Hz".
void draw_rc_settings(Sheet& sheet, double seido, std::int16_t f_cent);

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

// Stores `value` typed into (`row`, `col`) and computes the partner that keeps the stage's
// pole frequency. Gives no edit, and changes nothing, for a cell outside rows 1..4 and the
// table's stage columns, a stage without a pole frequency, or a value that is not positive.
std::optional<RcEdit> edit_cell(RcTable& table, int row, int col, double value);

}  // namespace morvanex::afpsn
