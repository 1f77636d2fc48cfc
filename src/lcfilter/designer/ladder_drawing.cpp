// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/ladder_drawing.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/drawing/ladder_symbols.h"
#include "common/si_number.h"

namespace morvanex::lcfilter::designer {

namespace ladder_drawing {

using drawing::Point;
using synthesis::Branch;
using synthesis::ResponseType;

constexpr double kWireY = 0;             // the main wire; y grows downward
constexpr double kPositionWidth = 1700;  // room for a symbol and its labels
constexpr double kLabelSize = 7;
constexpr double kEnds = 900;  // wire and label room before the first and after the last

// One position as the symbol it is drawn with.
enum class Symbol {
    SeriesCoil,
    SeriesCapacitor,
    SeriesResonator,    // L and C in series in the main wire
    SeriesTank,         // L parallel C in the main wire
    SeriesTankOfThree,  // a series resonator, a coil and a capacitor in parallel (bandpass)
    ShuntCapacitor,
    ShuntCoil,
    ShuntResonator,         // L and C in series to ground
    ShuntTank,              // L parallel C to ground
    ShuntResonatorAndTank,  // a series resonator, then a tank, to ground (bandpass)
};

Symbol symbol_of(Branch::Kind kind, ResponseType response) {
    const bool low = response == ResponseType::Lowpass;
    const bool high = response == ResponseType::Highpass;
    switch (kind) {
        case Branch::Kind::ShuntCapacitor:
            return low ? Symbol::ShuntCapacitor : high ? Symbol::ShuntCoil : Symbol::ShuntTank;
        case Branch::Kind::SeriesInductor:
            return low    ? Symbol::SeriesCoil
                   : high ? Symbol::SeriesCapacitor
                          : Symbol::SeriesResonator;
        case Branch::Kind::SeriesTank:
            return low || high ? Symbol::SeriesTank : Symbol::SeriesTankOfThree;
        case Branch::Kind::ShuntResonator:
            break;
    }
    return low || high ? Symbol::ShuntResonator : Symbol::ShuntResonatorAndTank;
}

bool in_series(Symbol s) {
    return s <= Symbol::SeriesTankOfThree;
}

void wire(Sheet& sheet, double x1, double y1, double x2, double y2) {
    sheet.line(x1, y1, x2, y2);
}

// A series resonator, a coil and a capacitor on three rails in the main wire, 1700 long.
void series_tank_of_three(Sheet& sheet, double x) {
    const double y = kWireY;
    const double left = x + 150, right = x + kPositionWidth - 150;
    wire(sheet, x, y, left, y);
    wire(sheet, right, y, x + kPositionWidth, y);
    wire(sheet, left, y - 500, left, y + 500);
    wire(sheet, right, y - 500, right, y + 500);
    // Top rail: a coil of pitch 80 and a capacitor.
    drawing::horizontal_coil(sheet, {left, y - 500}, 80);
    drawing::inline_capacitor(sheet, {left + 800, y - 500}, right - left - 800);
    drawing::horizontal_coil(sheet, {left, y}, (right - left) / 10);
    drawing::inline_capacitor(sheet, {left, y + 500}, right - left);
}

// A coil beside a capacitor from `top` down to `top` + 1000, joined at both ends.
void shunt_tank_legs(Sheet& sheet, Point top) {
    const double x = top.x, y = top.y;
    wire(sheet, x - 250, y, x + 250, y);
    wire(sheet, x - 250, y + 1000, x + 250, y + 1000);
    drawing::vertical_coil_lead(sheet, {x - 250, y}, 100);
    drawing::vertical_capacitor(sheet, {x + 250, y}, 1000);
}

// Draws the symbol of a position starting at x on the main wire. Returns where its labels
// go: for a shunt arm their top left, beside the symbol; for a series arm the left end of
// the symbol's top, above which they stand.
Point draw_symbol(Sheet& sheet, Symbol symbol, double x) {
    const double y = kWireY;
    const double node = x + 500;
    const auto centred = [&](double length) {
        const double left = x + (kPositionWidth - length) / 2;
        wire(sheet, x, y, left, y);
        wire(sheet, left + length, y, x + kPositionWidth, y);
        return left;
    };
    switch (symbol) {
        case Symbol::SeriesCoil:
            drawing::horizontal_coil(sheet, {centred(1200), y}, 120);
            return {x + 250, y - 120};
        case Symbol::SeriesCapacitor:
            drawing::inline_capacitor(sheet, {centred(1200), y}, 1200);
            return {x + 250, y - 150};
        case Symbol::SeriesResonator:
            drawing::series_resonator(sheet, {centred(drawing::kSeriesResonatorLength), y});
            return {x + 250, y - 150};
        case Symbol::SeriesTank:
            drawing::series_tank(sheet, {centred(drawing::kSeriesTankLength), y});
            return {x + 250, y - 380};
        case Symbol::SeriesTankOfThree:
            series_tank_of_three(sheet, x);
            return {x + 250, y - 580};
        case Symbol::ShuntCapacitor:
            wire(sheet, x, y, x + kPositionWidth, y);
            drawing::shunt_capacitor(sheet, {node, y});
            return {node + 300, y + 250};
        case Symbol::ShuntCoil:
            wire(sheet, x, y, x + kPositionWidth, y);
            drawing::vertical_coil(sheet, {node, y}, 120);
            return {node + 300, y + 250};
        case Symbol::ShuntResonator:
            wire(sheet, x, y, x + kPositionWidth, y);
            drawing::shunt_resonator(sheet, {node, y});
            return {node + 300, y + 250};
        case Symbol::ShuntTank:
            wire(sheet, x, y, x + kPositionWidth, y);
            wire(sheet, node, y, node, y + 200);
            shunt_tank_legs(sheet, {node, y + 200});
            wire(sheet, node, y + 1200, node, y + 1400);
            drawing::ladder_ground(sheet, {node, y + 1400});
            return {node + 450, y + 250};
        case Symbol::ShuntResonatorAndTank:
            break;
    }
    wire(sheet, x, y, x + kPositionWidth, y);
    drawing::vertical_coil_lead(sheet, {node, y}, 80);
    drawing::vertical_capacitor(sheet, {node, y + 800}, 500);
    shunt_tank_legs(sheet, {node, y + 1300});
    wire(sheet, node, y + 2300, node, y + 2400);
    drawing::ladder_ground(sheet, {node, y + 2400});
    return {node + 450, y + 250};
}

// The number of the position a part belongs to ("L12s" -> 12).
int position_of(const std::string& name) {
    int k = 0;
    for (std::size_t i = 1; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        k = k * 10 + (name[i] - '0');
    }
    return k;
}

constexpr double kTerminalDepth = 1200;

void terminal(Sheet& sheet, double x, const std::string& caption, double ohms) {
    drawing::ladder_terminal(sheet, {x, kWireY});
    wire(sheet, x, kWireY + 30, x, kWireY + kTerminalDepth - 100);
    drawing::ladder_ground(sheet, {x, kWireY + kTerminalDepth - 100});
    const double line = sheet.line_height();
    sheet.print_at(x - 350, kWireY - 2 * line - 100, caption);
    sheet.print_at(x - 350, kWireY - line - 100, si_text(ohms, 4, "Ω"));
}

// How far a symbol reaches below the main wire, its ground included.
double depth_of(Symbol symbol) {
    switch (symbol) {
        case Symbol::SeriesCoil:
        case Symbol::SeriesCapacitor:
        case Symbol::SeriesResonator:
            return 200;
        case Symbol::SeriesTank:
            return 500;
        case Symbol::SeriesTankOfThree:
            return 700;
        case Symbol::ShuntCapacitor:
        case Symbol::ShuntTank:
            return 1500;
        case Symbol::ShuntCoil:
            return 1300;
        case Symbol::ShuntResonator:
            return drawing::kShuntResonatorDepth + 100;
        case Symbol::ShuntResonatorAndTank:
            break;
    }
    return 2500;
}

// How far above the wire a series symbol reaches (its labels stand on it).
double height_of(Symbol symbol) {
    switch (symbol) {
        case Symbol::SeriesTank:
            return 380;
        case Symbol::SeriesTankOfThree:
            return 580;
        default:
            break;
    }
    return 150;
}

// Where a position's labels start, from its left end.
double label_offset(Symbol symbol) {
    switch (symbol) {
        case Symbol::ShuntCapacitor:
        case Symbol::ShuntCoil:
        case Symbol::ShuntResonator:
            return 800;
        case Symbol::ShuntTank:
        case Symbol::ShuntResonatorAndTank:
            return 950;
        default:
            break;
    }
    return 250;
}

// A label's width on the sheet, in twips: a generous average character of the label font.
constexpr double kCharacterTwips = 80;

// Characters, not bytes ("µ" and "Ω" are two bytes each).
double characters(const std::string& text) {
    double n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// One position: its symbol, its labels, and the wire added after it where its labels are
// wider than a position.
struct Position {
    Symbol symbol;
    std::vector<std::string> labels;
    double extra = 0;
};

// Sets the scale for the positions as they are now, `right` units beyond the load (its
// captions); returns its twips per unit.
double apply_scale(Sheet& sheet, const std::vector<Position>& positions, double above, double below,
                   double right) {
    double width = 2 * kEnds;
    for (const Position& p : positions) width += kPositionWidth + p.extra;
    // The source's captions and ground reach 600 before it.
    const double span = 600 + width + right;
    const double k = std::min(sheet.width_twips() / span, sheet.height_twips() / (above + below));
    const double left = -600 - (sheet.width_twips() / k - span) / 2;
    const double top = -above - (sheet.height_twips() / k - above - below) / 2;
    sheet.scale(left, top, left + sheet.width_twips() / k, top + sheet.height_twips() / k);
    return k;
}

// The user scale that shows the ladder whole, the wire where the labels above it leave
// room, each position as wide as its labels need. The labels' size in units depends on the
// scale itself, so the scale is settled in a few rounds.
void fit_scale(Sheet& sheet, std::vector<Position>& positions, double below, double load_caption) {
    double above = 1000;
    double right = 600;
    for (int round = 0; round < 5; ++round) {
        const double k = apply_scale(sheet, positions, above, below, right);
        // The load's captions start 350 before it.
        right = std::max(600.0, load_caption * kCharacterTwips / k - 350 + 50);
        const double line = sheet.line_height();
        above = 2 * line + 200;  // the terminals' captions
        for (Position& p : positions) {
            double widest = 0;
            for (const std::string& l : p.labels) widest = std::max(widest, characters(l));
            p.extra = std::max(
                0.0, label_offset(p.symbol) + widest * kCharacterTwips / k + 100 - kPositionWidth);
            if (in_series(p.symbol)) {
                above = std::max(above, height_of(p.symbol) + 100 +
                                            static_cast<double>(p.labels.size()) * line + 100);
            }
        }
    }
    // The positions drawn are the ones the scale is set for.
    apply_scale(sheet, positions, above, below, right);
}

}  // namespace ladder_drawing

void draw_ladder(Sheet& sheet, const synthesis::Settings& s, const synthesis::RealLadder& ladder) {
    using namespace ladder_drawing;
    sheet.cls();
    const auto& branches = ladder.prototype.branches;
    if (branches.empty()) return;
    sheet.set_font_size(kLabelSize);
    sheet.set_font_bold(false);

    std::map<int, std::vector<const synthesis::Part*>> parts_at;
    for (const synthesis::Part& p : ladder.parts) parts_at[position_of(p.name)].push_back(&p);
    std::vector<Position> positions;
    double below = kTerminalDepth;
    for (std::size_t i = 0; i < branches.size(); ++i) {
        Position p{symbol_of(branches[i].kind, s.response), {}, 0};
        for (const synthesis::Part* part : parts_at[static_cast<int>(i + 1)]) {
            const bool c = part->kind == synthesis::Part::Kind::Capacitor;
            p.labels.push_back(part->name + " " + si_text(part->value, 4, c ? "F" : "H"));
        }
        below = std::max(below, depth_of(p.symbol));
        positions.push_back(std::move(p));
    }
    const double load_ohms = ladder.circuit.terminations.load_ohms;
    fit_scale(sheet, positions, below + 100,
              std::max(characters("Load"), characters(si_text(load_ohms, 4, "Ω"))));
    const double line = sheet.line_height();

    terminal(sheet, 0, "Source", ladder.circuit.terminations.source_ohms);
    double x = kEnds;
    wire(sheet, 30, kWireY, x, kWireY);
    for (const Position& p : positions) {
        Point label = draw_symbol(sheet, p.symbol, x);
        if (in_series(p.symbol)) label.y -= 100 + static_cast<double>(p.labels.size()) * line;
        for (const std::string& text : p.labels) {
            sheet.print_at(label.x, label.y, text);
            label.y += line;
        }
        x += kPositionWidth;
        if (p.extra > 0) wire(sheet, x, kWireY, x + p.extra, kWireY);
        x += p.extra;
    }
    wire(sheet, x, kWireY, x + kEnds - 30, kWireY);
    terminal(sheet, x + kEnds, "Load", load_ohms);
}

}  // namespace morvanex::lcfilter::designer
