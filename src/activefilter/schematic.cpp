// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/schematic.h"

#include "activefilter/symbols.h"

namespace morvanex::activefilter {

namespace {

struct Point {
    double x = 0;
    double y = 0;
};

// Where a stage block stands: a second-order stage by its middle node X (the junction of its
// series elements), a first-order section by its left end; both on row y.
struct Place {
    double x;
    double y;
};

// Indexed [order - 2][stage - 1]. Second-order stages in a row are 252 apart, so each output
// line ends where the next stage begins; after a first-order section the next element starts
// a little before the buffer's output line ends.
constexpr Place kPlaces[7][kMaxStages] = {
    {{300, 300}},
    {{200, 300}, {426, 300}},
    {{300, 300}, {552, 300}},
    {{100, 300}, {336, 300}, {588, 300}},
    {{150, 300}, {402, 300}, {654, 300}},
    {{100, 200}, {336, 200}, {588, 200}, {340, 400}},
    {{150, 200}, {402, 200}, {654, 200}, {400, 400}},
};
// The order-3 gain lowpass moves its second stage 5 units right.
constexpr double kOrder3GainStage2X = 431;

// Where a stage's values are printed (top-left corners). A first-order section uses only
// `series` (its series element) and `to_ground`.
struct ValuePlaces {
    Point series;
    Point series2;
    Point feedback;
    Point to_ground;
};

constexpr ValuePlaces kLowpassValues[7][kMaxStages] = {
    {{{230, 280}, {310, 280}, {310, 350}, {385, 350}}},
    {{{210, 280}, {}, {}, {285, 350}}, {{370, 280}, {450, 280}, {435, 350}, {510, 350}}},
    {{{240, 280}, {320, 280}, {310, 350}, {380, 350}},
     {{490, 280}, {570, 280}, {560, 350}, {635, 350}}},
    {{{110, 280}, {}, {}, {185, 350}},
     {{270, 280}, {350, 280}, {345, 350}, {420, 350}},
     {{520, 280}, {600, 280}, {595, 350}, {670, 350}}},
    {{{90, 280}, {170, 280}, {155, 350}, {235, 350}},
     {{340, 280}, {420, 280}, {410, 350}, {485, 350}},
     {{600, 280}, {680, 280}, {660, 350}, {735, 350}}},
    {{{110, 180}, {}, {}, {185, 250}},
     {{280, 180}, {360, 180}, {345, 250}, {420, 250}},
     {{530, 180}, {610, 180}, {600, 250}, {675, 250}},
     {{280, 380}, {360, 380}, {345, 450}, {420, 450}}},
    {{{90, 180}, {170, 180}, {155, 250}, {235, 250}},
     {{340, 180}, {420, 180}, {410, 250}, {485, 250}},
     {{600, 180}, {680, 180}, {660, 250}, {735, 250}},
     {{340, 380}, {420, 380}, {410, 450}, {485, 450}}},
};

constexpr ValuePlaces kHighpassValues[7][kMaxStages] = {
    {{{240, 275}, {320, 275}, {310, 350}, {385, 350}}},
    {{{210, 275}, {}, {}, {285, 350}}, {{370, 275}, {450, 275}, {435, 350}, {510, 350}}},
    {{{250, 275}, {330, 275}, {310, 350}, {385, 350}},
     {{500, 275}, {580, 275}, {560, 350}, {635, 350}}},
    {{{120, 275}, {}, {}, {185, 350}},
     {{280, 275}, {360, 275}, {345, 350}, {420, 350}},
     {{530, 275}, {610, 275}, {600, 350}, {675, 350}}},
    {{{100, 275}, {180, 275}, {155, 350}, {235, 350}},
     {{350, 275}, {430, 275}, {410, 350}, {485, 350}},
     {{600, 275}, {680, 275}, {660, 350}, {735, 350}}},
    {{{120, 175}, {}, {}, {185, 250}},
     {{290, 175}, {370, 175}, {345, 250}, {420, 250}},
     {{540, 175}, {620, 175}, {600, 250}, {675, 250}},
     {{290, 375}, {370, 375}, {350, 450}, {430, 450}}},
    {{{100, 175}, {180, 175}, {155, 250}, {235, 250}},
     {{350, 175}, {430, 175}, {410, 250}, {485, 250}},
     {{610, 175}, {690, 175}, {665, 250}, {740, 250}},
     {{350, 375}, {430, 375}, {410, 450}, {485, 450}}},
};

// The gain network's texts, 20 above its resistors: R_g ("10K") and R_f.
struct GainPlaces {
    Point r_g;
    Point r_f;
};

constexpr GainPlaces kGainValues[7][kMaxStages] = {
    {{{320, 220}, {400, 220}}},
    {{}, {{450, 220}, {520, 220}}},
    {{{330, 220}, {390, 220}}, {{580, 220}, {640, 220}}},
    {{}, {{370, 220}, {430, 220}}, {{620, 220}, {680, 220}}},
    {{{180, 220}, {240, 220}}, {{430, 220}, {490, 220}}, {{680, 220}, {750, 220}}},
    {{}, {{360, 120}, {440, 120}}, {{610, 120}, {690, 120}}, {{360, 320}, {440, 320}}},
    {{{180, 120}, {240, 120}},
     {{430, 120}, {490, 120}},
     {{680, 120}, {750, 120}},
     {{430, 320}, {490, 320}}},
};

// The closing texts: the method, "Cutoff Freq=" and the cutoff; then, for the gain lowpass,
// "Amplitude=", the gain, the parentheses and the gain in dB.
struct ClosingPlaces {
    Point method;
    Point cutoff_label;
    Point cutoff;
    Point amplitude_label;
    Point amplitude;
    Point parentheses;
    Point amplitude_db;
};

constexpr ClosingPlaces kClosingRows{{400, 450}, {400, 480}, {500, 480}, {400, 510},
                                     {490, 510}, {530, 510}, {550, 510}};
constexpr ClosingPlaces kClosingOrder7{{300, 550}, {500, 550}, {600, 550}, {}, {}, {}, {}};
constexpr ClosingPlaces kClosingOrder7Gain{{200, 550}, {400, 550}, {500, 550}, {600, 550},
                                           {690, 550}, {730, 550}, {750, 550}};
constexpr ClosingPlaces kClosingOrder8{{600, 450}, {600, 480}, {700, 480}, {600, 510},
                                       {690, 510}, {730, 510}, {750, 510}};

const ClosingPlaces& closing_places(const FilterDesign& d) {
    if (d.order == 8) return kClosingOrder8;
    if (d.order == 7)
        return d.type == DesignType::LowpassGain ? kClosingOrder7Gain : kClosingOrder7;
    return kClosingRows;
}

// One text holds both parentheses, printed before the dB figure that lands between them; its
// width was matched to each sheet by hand.
const char* parentheses(int order) {
    switch (order) {
        case 4:
            return "(           )";
        case 6:
        case 7:
            return " (          )";
        case 8:
            return " (           )";
        default:
            return "(          )";
    }
}

void print_schematic_at(Sheet& sheet, Point at, const std::string& text) {
    sheet.print_at(at.x, at.y, text);
}

// The op-amp's input node N is 76 right of the block's place. The next stage's first part
// begins before this section's output line would end, and its lead is drawn along that line;
// the line stops at `next_body`, where that part's zigzag or plate begins. (Order 3 places its
// second stage so close that a full-length line would reach into the resistor's zigzag.)
void first_order_block(Sheet& sheet, DesignType type, Place at, double next_body) {
    const double n = at.x + 76;
    const double y = at.y;
    double element_bottom;
    if (type == DesignType::HighpassUnity) {
        series_capacitor(sheet, at.x, y);
        shunt_resistor(sheet, n, y);
        element_bottom = y + 60;
    } else {
        series_resistor(sheet, at.x, y);
        shunt_capacitor(sheet, n, y);
        element_bottom = y + 46;
    }
    sheet.line(n, element_bottom, n, y + 86);
    ground(sheet, n, y + 86);
    op_amp(sheet, n, y, next_body);
    buffer_feedback(sheet, n, y);
}

void second_order_block(Sheet& sheet, DesignType type, Place at) {
    const double X = at.x;
    const double n = X + 76;
    const double y = at.y;
    double element_bottom;
    if (type == DesignType::HighpassUnity) {
        series_capacitor(sheet, X - 76, y);
        series_capacitor(sheet, X, y);
        shunt_resistor(sheet, X, y);
        element_bottom = y + 60;
    } else {
        series_resistor(sheet, X - 76, y);
        series_resistor(sheet, X, y);
        shunt_capacitor(sheet, X, y);
        element_bottom = y + 46;
    }
    // The element from M runs below the stage back up to its output.
    sheet.line(X, element_bottom, X, y + 106);
    sheet.line_to(X + 146, y + 106);
    sheet.line_to(X + 146, y);
    if (type == DesignType::HighpassUnity) {
        shunt_resistor(sheet, n, y);
    } else {
        shunt_capacitor(sheet, n, y);
    }
    sheet.line(n, element_bottom, n, y + 86);
    ground(sheet, n, y + 86);
    op_amp(sheet, n, y);
    if (type == DesignType::LowpassGain) {
        gain_network(sheet, n, y);
    } else {
        buffer_feedback(sheet, n, y);
    }
}

Place block_place(const FilterDesign& d, int k) {
    Place at = kPlaces[d.order - kMinOrder][k];
    if (d.order == 3 && k == 1 && d.type == DesignType::LowpassGain) at.x = kOrder3GainStage2X;
    return at;
}

// Where the body of stage k's first part begins: the zigzag of its series resistor, or the
// first plate of its series capacitor (a second-order stage begins 76 left of its place).
double first_body(const FilterDesign& d, int k) {
    const double lead =
        d.type == DesignType::HighpassUnity ? kSeriesCapacitorLead : kSeriesResistorLead;
    return block_place(d, k).x - 76 + lead;
}

void draw_blocks(Sheet& sheet, const FilterDesign& d) {
    for (int k = 0; k < d.stage_count; ++k) {
        if (d.stages[k].first_order) {
            // A first-order section is never the last stage: it comes first in an odd order.
            first_order_block(sheet, d.type, block_place(d, k), first_body(d, k + 1));
        } else {
            second_order_block(sheet, d.type, block_place(d, k));
        }
    }
}

// Equal elements of a stage are each printed, so the same text stands twice.
void print_values(Sheet& sheet, const FilterDesign& d) {
    const auto& places = d.type == DesignType::HighpassUnity ? kHighpassValues : kLowpassValues;
    for (int k = 0; k < d.stage_count; ++k) {
        const StageDesign& s = d.stages[k];
        const ValuePlaces& at = places[d.order - kMinOrder][k];
        print_schematic_at(sheet, at.series, s.series.text);
        if (!s.first_order) {
            print_schematic_at(sheet, at.series2, s.series.text);
            print_schematic_at(sheet, at.feedback, s.feedback.text);
        }
        print_schematic_at(sheet, at.to_ground, s.to_ground.text);
        if (d.type == DesignType::LowpassGain && !s.first_order) {
            const GainPlaces& gain = kGainValues[d.order - kMinOrder][k];
            print_schematic_at(sheet, gain.r_g, s.r_g_text);
            print_schematic_at(sheet, gain.r_f, s.r_f.text);
        }
    }
}

void print_closing(Sheet& sheet, const FilterDesign& d) {
    const ClosingPlaces& at = closing_places(d);
    print_schematic_at(sheet, at.method, d.method_text);
    print_schematic_at(sheet, at.cutoff_label, "Cutoff Freq=");
    print_schematic_at(sheet, at.cutoff, d.cutoff.text);
    if (d.type != DesignType::LowpassGain) return;
    print_schematic_at(sheet, at.amplitude_label, "Amplitude=");
    print_schematic_at(sheet, at.amplitude, d.gain_total.text);
    print_schematic_at(sheet, at.parentheses, parentheses(d.order));
    print_schematic_at(sheet, at.amplitude_db, d.gain_db.text);
}

}  // namespace

void set_sheet_scale(Sheet& sheet) {
    sheet.scale(0, 0, 1024, 768);
}

void draw_schematic(Sheet& sheet, const FilterDesign& design) {
    sheet.set_font_bold(true);
    draw_blocks(sheet, design);
    print_values(sheet, design);
    print_closing(sheet, design);
}

RunCheck draw_design(Sheet& sheet, const Settings& settings, DesignType type) {
    const RunCheck check = check_run(settings);
    if (check != RunCheck::Ready) return check;
    set_sheet_scale(sheet);
    sheet.cls();
    draw_schematic(sheet, design_filter(type, settings));
    return check;
}

}  // namespace morvanex::activefilter
