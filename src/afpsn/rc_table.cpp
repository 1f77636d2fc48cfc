#include "afpsn/rc_table.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace morvanex::afpsn {

namespace {

// One all-pass section of a line: its input lead and resistor, the capacitor to ground and
// the buffer whose tip is the next section's input.
void draw_section(Sheet& sheet, double x0, double o) {
    sheet.line(x0 + 20, o + 40, x0 + 25, o + 40);
    sheet.line_to(x0 + 27, o + 42);
    sheet.line_to(x0 + 29, o + 38);
    sheet.line_to(x0 + 31, o + 42);
    sheet.line_to(x0 + 33, o + 38);
    sheet.line_to(x0 + 35, o + 42);
    sheet.line_to(x0 + 37, o + 38);
    sheet.line_to(x0 + 39, o + 40);
    sheet.line_to(x0 + 50, o + 40);

    sheet.line(x0 + 45, o + 40, x0 + 45, o + 50);
    sheet.line(x0 + 42, o + 50, x0 + 48, o + 50);
    sheet.line(x0 + 42, o + 52, x0 + 48, o + 52);
    sheet.line(x0 + 45, o + 52, x0 + 45, o + 62);

    sheet.line(x0 + 43, o + 62, x0 + 47, o + 62);
    sheet.line(x0 + 44, o + 64, x0 + 46, o + 64);

    sheet.line(x0 + 50, o + 35, x0 + 50, o + 45);
    sheet.line_to(x0 + 65, o + 40);
    sheet.line_to(x0 + 50, o + 35);
}

// The lowest poles are small numbers: they get more decimals than the higher ones.
const char* upper_pole_pattern(int k) {
    return k <= 2 ? "#####.000" : "#####.00";
}
const char* lower_pole_pattern(int k) {
    if (k == 0) return "####.0000";
    return k <= 2 ? "#####.000" : "#####.00";
}
const char* capacitor_pattern(int col) {
    return col <= 2 ? "#####.00" : "#####.000";
}
// A capacitor computed from a typed resistor: more decimals further right, where the
// capacitors get small.
const char* computed_capacitor_pattern(int col) {
    if (col <= 2) return "#####.##";
    return col <= 4 ? "#####.###" : "#####.####";
}
constexpr const char* kComputedResistorPattern = "####.###";

// R (kOhm) from C (nF), or C from R, for a section with pole frequency f in Hz.
double section_partner(double f, double value) {
    return 1000000 / (2 * PAI * f * value);
}

}  // namespace

int table_stages(const Design& design) {
    if (!(design.stage >= 1)) return 0;  // also refuses NaN
    const int whole =
        design.stage >= kMaxStages ? kMaxStages : static_cast<int>(std::floor(design.stage));
    int designed = 0;
    while (designed < whole && design.f_up[designed] > 0 && design.f_low[designed] > 0) {
        ++designed;
    }
    return designed;
}

void draw_rc_strip(Sheet& sheet, const Design& design, int stages) {
    stages = std::clamp(stages, 0, kMaxStages);
    sheet.scale(-10, -50, 550, 300);

    sheet.set_fore_color(colours::black);
    for (const double o : {0.0, 60.0}) {
        for (int k = 0; k < stages; ++k) draw_section(sheet, 45.0 * k, o);
    }

    sheet.set_fore_color(colours::red);
    for (int i = 1; i <= stages; ++i) sheet.print_at(45.0 * i, 10, canvas_text(i));

    sheet.set_fore_color(colours::black);
    sheet.print_at(5, 24, "[Hz]");
    for (int k = 0; k < stages; ++k) {
        sheet.print_at(45.0 * k + 32, 24, format(design.f_up[k], upper_pole_pattern(k)));
    }
    sheet.print_at(5, 84, "[Hz]");
    for (int k = 0; k < stages; ++k) {
        sheet.print_at(45.0 * k + 32, 84, format(design.f_low[k], lower_pole_pattern(k)));
    }

    sheet.print_at(20, 45, "RU");
    sheet.print_at(20, 105, "RL");
    sheet.print_at(53, 50, "CU");
    sheet.print_at(53, 110, "CL");
}

void draw_rc_settings(Sheet& sheet, double seido, std::int16_t f_cent) {
    sheet.scale(0, 0, 4680, 8000);
    sheet.print_at(600, 4800, "Suppression=" + plain_text(seido) + "dB");
    sheet.print_at(600, 5000, "Center=" + plain_text(f_cent) + "Hz");
}

GridTexts rc_grid_texts(const Design& design, int stages) {
    stages = std::clamp(stages, 0, kMaxStages);
    GridTexts texts{};
    for (int col = 1; col < kGridCols; ++col) texts[kRowStage][col] = plain_text(col);
    texts[kRowRU][0] = "RU (KΩ)";
    texts[kRowCU][0] = "CU (nF)";
    texts[kRowRL][0] = "RL (KΩ)";
    texts[kRowCL][0] = "CL (nF)";
    for (int col = 1; col <= stages; ++col) {
        const int k = col - 1;
        texts[kRowRU][col] = plain_text(design.R_up[k]);
        texts[kRowCU][col] = format(design.C_up[k], capacitor_pattern(col));
        texts[kRowRL][col] = plain_text(design.R_low[k]);
        texts[kRowCL][col] = format(design.C_low[k], capacitor_pattern(col));
    }
    return texts;
}

std::optional<RcEdit> edit_cell(RcTable& table, int row, int col, double value) {
    if (row < kRowRU || row > kRowCL || col < 1 || col > std::min(table.stages, kMaxStages)) {
        return std::nullopt;
    }
    if (!(value > 0) || !std::isfinite(value)) return std::nullopt;
    const int k = col - 1;
    const bool upper = row == kRowRU || row == kRowCU;
    const double f = upper ? table.fu_tab[k] : table.fl_tab[k];
    // A stage the design never reached has no pole frequency to keep.
    if (!(f > 0) || !std::isfinite(f)) return std::nullopt;

    const double partner = section_partner(f, value);
    if (!std::isfinite(partner)) return std::nullopt;  // a value too small to work with
    switch (row) {
        case kRowRU:
            table.RU_tab[k] = value;
            table.CU_tab[k] = partner;
            return RcEdit{kRowCU, partner, format(partner, computed_capacitor_pattern(col))};
        case kRowCU:
            table.CU_tab[k] = value;
            table.RU_tab[k] = partner;
            return RcEdit{kRowRU, partner, format(partner, kComputedResistorPattern)};
        case kRowRL:
            table.RL_tab[k] = value;
            table.CL_tab[k] = partner;
            return RcEdit{kRowCL, partner, format(partner, computed_capacitor_pattern(col))};
        default:
            table.CL_tab[k] = value;
            table.RL_tab[k] = partner;
            return RcEdit{kRowRL, partner, format(partner, kComputedResistorPattern)};
    }
}

}  // namespace morvanex::afpsn
