// SPDX-License-Identifier: GPL-3.0-or-later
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

// Pole texts start 45 units (about 860 twips) apart. In the 9 pt bold canvas font a digit is
// about 113 twips wide and the point 47: seven characters leave a clear gap, eight touch the
// next text and nine run into it. A digit is about 104 twips at 8 pt and 94 at 7.5 pt.
constexpr std::size_t kPoleCharsAtFullSize = 7;
constexpr double kEightCharPoleSize = 8;
constexpr double kLongerPoleSize = 7.5;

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
    const double full_size = sheet.font_size();
    const auto print_pole = [&](int k, double y, const std::string& text) {
        sheet.set_font_size(pole_text_size(text, k == stages - 1, full_size));
        sheet.print_at(45.0 * k + 32, y, text);
        sheet.set_font_size(full_size);
    };
    sheet.print_at(5, 24, "[Hz]");
    for (int k = 0; k < stages; ++k) {
        print_pole(k, 24, upper_pole_text(design, k));
    }
    sheet.print_at(5, 84, "[Hz]");
    for (int k = 0; k < stages; ++k) {
        print_pole(k, 84, lower_pole_text(design, k));
    }

    sheet.print_at(20, 45, "RU");
    sheet.print_at(20, 105, "RL");
    sheet.print_at(53, 50, "CU");
    sheet.print_at(53, 110, "CL");
}

double pole_text_size(const std::string& text, bool last, double full_size) {
    if (last || text.size() <= kPoleCharsAtFullSize) return full_size;
    return std::min(full_size,
                    text.size() == kPoleCharsAtFullSize + 1 ? kEightCharPoleSize : kLongerPoleSize);
}

void draw_rc_settings(Sheet& sheet, double seido, std::int16_t f_cent) {
    sheet.scale(0, 0, 4680, 8000);
    sheet.print_at(600, 4800, suppression_setting_text(seido));
    sheet.print_at(600, 5000, centre_setting_text(f_cent));
}

std::string suppression_setting_text(double seido) {
    return "Suppression=" + plain_text(seido) + "dB";
}

std::string centre_setting_text(std::int16_t f_cent) {
    return "Center=" + plain_text(f_cent) + "Hz";
}

std::string upper_pole_text(const Design& design, int k) {
    return format(design.f_up[k], upper_pole_pattern(k));
}

std::string lower_pole_text(const Design& design, int k) {
    return format(design.f_low[k], lower_pole_pattern(k));
}

RcTable rc_table_of(const Design& design) {
    RcTable t;
    t.stages = table_stages(design);
    t.fu_tab = design.f_up;
    t.fl_tab = design.f_low;
    for (int k = 0; k < t.stages; ++k) {
        t.RU_tab[k] = design.R_up[k];
        t.RL_tab[k] = design.R_low[k];
        t.CU_tab[k] = design.C_up[k];
        t.CL_tab[k] = design.C_low[k];
    }
    return t;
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

RcEditResult edit_cell(RcTable& table, int row, int col, double value) {
    if (row < kRowRU || row > kRowCL || col < 1 || col >= kGridCols) return RcRefusal::NotACell;
    if (table.stages <= 0) return RcRefusal::NoStages;
    const int k = col - 1;
    const bool upper = row == kRowRU || row == kRowCU;
    const double f = upper ? table.fu_tab[k] : table.fl_tab[k];
    // A stage the design never reached has no pole frequency to keep.
    if (col > table.stages || !(f > 0) || !std::isfinite(f)) return RcRefusal::NoSuchStage;
    if (!(value > 0) || !std::isfinite(value)) return RcRefusal::NotPositive;

    const double partner = section_partner(f, value);
    const bool capacitor = row == kRowRU || row == kRowRL;
    const std::string text =
        format(partner, capacitor ? computed_capacitor_pattern(col) : kComputedResistorPattern);
    // Judged on the printed text, which is what the builder reads; both patterns have a point.
    const std::size_t integer_digits = text.find('.');
    if (!std::isfinite(partner) || integer_digits > std::size_t{kMaxPartnerDigits}) {
        return RcRefusal::PartnerTooLarge;
    }
    if (text.find_first_of("0123456789") == std::string::npos) return RcRefusal::PartnerTooSmall;

    switch (row) {
        case kRowRU:
            table.RU_tab[k] = value;
            table.CU_tab[k] = partner;
            return RcEdit{kRowCU, partner, text};
        case kRowCU:
            table.CU_tab[k] = value;
            table.RU_tab[k] = partner;
            return RcEdit{kRowRU, partner, text};
        case kRowRL:
            table.RL_tab[k] = value;
            table.CL_tab[k] = partner;
            return RcEdit{kRowCL, partner, text};
        default:
            table.CL_tab[k] = value;
            table.RL_tab[k] = partner;
            return RcEdit{kRowRL, partner, text};
    }
}

RcEditResult accept_entry(RcTable& table, int row, int col, std::string_view typed) {
    if (typed.empty()) return RcRefusal::NothingTyped;
    const std::optional<double> value = parse_number(typed);
    if (!value) return RcRefusal::NotANumber;
    // Its own refusal, before the cell is looked at: nothing divides by a zero part.
    if (*value == 0) return RcRefusal::Zero;
    return edit_cell(table, row, col, *value);
}

}  // namespace morvanex::afpsn
