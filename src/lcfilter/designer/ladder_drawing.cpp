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

constexpr double kWireY = 1400;          // the main wire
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

// Draws the symbol of a position starting at x on the main wire; returns the point where
// its labels go.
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
            return {x + 250, y - 750};
        case Symbol::SeriesCapacitor:
            drawing::inline_capacitor(sheet, {centred(1200), y}, 1200);
            return {x + 250, y - 750};
        case Symbol::SeriesResonator:
            drawing::series_resonator(sheet, {centred(drawing::kSeriesResonatorLength), y});
            return {x + 250, y - 750};
        case Symbol::SeriesTank:
            drawing::series_tank(sheet, {centred(drawing::kSeriesTankLength), y});
            return {x + 250, y - 1100};
        case Symbol::SeriesTankOfThree:
            series_tank_of_three(sheet, x);
            return {x + 250, y - 1300};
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

void terminal(Sheet& sheet, double x, const std::string& caption, double ohms) {
    drawing::ladder_terminal(sheet, {x, kWireY});
    wire(sheet, x, kWireY + 30, x, kWireY + 1100);
    drawing::ladder_ground(sheet, {x, kWireY + 1100});
    sheet.print_at(x - 350, kWireY - 700, caption);
    sheet.print_at(x - 350, kWireY - 450, si_text(ohms, 4, "Ω"));
}

}  // namespace ladder_drawing

void draw_ladder(Sheet& sheet, const synthesis::Settings& s, const synthesis::RealLadder& ladder) {
    using namespace ladder_drawing;
    sheet.cls();
    const auto& branches = ladder.prototype.branches;
    if (branches.empty()) return;
    // Scaled so the whole ladder fits, the same number of units each way.
    const double width = 2 * kEnds + kPositionWidth * static_cast<double>(branches.size());
    const double height = kWireY + 3200;
    const double k = std::min(sheet.width_twips() / width, sheet.height_twips() / height);
    const double left = -(sheet.width_twips() / k - width) / 2;
    sheet.scale(left, 0, left + sheet.width_twips() / k, sheet.height_twips() / k);
    sheet.set_font_size(kLabelSize);
    sheet.set_font_bold(false);

    std::map<int, std::vector<const synthesis::Part*>> parts_at;
    for (const synthesis::Part& p : ladder.parts) parts_at[position_of(p.name)].push_back(&p);

    terminal(sheet, 0, "Source", s.source_ohms);
    double x = kEnds;
    wire(sheet, 30, kWireY, x, kWireY);
    for (std::size_t i = 0; i < branches.size(); ++i) {
        const Symbol symbol = symbol_of(branches[i].kind, s.response);
        Point label = draw_symbol(sheet, symbol, x);
        for (const synthesis::Part* p : parts_at[static_cast<int>(i + 1)]) {
            const bool c = p->kind == synthesis::Part::Kind::Capacitor;
            sheet.print_at(label.x, label.y, p->name + " " + si_text(p->value, 4, c ? "F" : "H"));
            label.y += in_series(symbol) ? 220 : 250;
        }
        x += kPositionWidth;
    }
    wire(sheet, x, kWireY, x + kEnds - 30, kWireY);
    terminal(sheet, x + kEnds, "Load", ladder.circuit.terminations.load_ohms);
}

}  // namespace morvanex::lcfilter::designer
