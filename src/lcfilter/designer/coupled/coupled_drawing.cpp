// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/coupled/coupled_drawing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/drawing/ladder_symbols.h"
#include "common/si_number.h"

namespace morvanex::lcfilter::designer {

namespace {

using drawing::Point;

constexpr double kColumn = 1700;  // one part or resonator
constexpr double kEnds = 700;     // wire before the first column and after the last
constexpr double kTapY = 700;     // where a tapped pair's tap lies below the wire
constexpr double kDepth = 1500;   // grounds
constexpr double kLabelSize = 7;

std::string label(const std::string& name, double value, const char* unit) {
    return name + " " + si_text(value, 4, unit);
}

class Drawer {
  public:
    explicit Drawer(Sheet& sheet) : sheet_(sheet), line_(sheet.line_height()) {}

    void terminal(double x, double y, const std::string& caption, double ohms) {
        drawing::ladder_terminal(sheet_, {x, y});
        sheet_.line(x, y + 30, x, kDepth - 100);
        drawing::ladder_ground(sheet_, {x, kDepth - 100});
        sheet_.print_at(x - 350, y - 2 * line_ - 100, caption);
        sheet_.print_at(x - 350, y - line_ - 100, si_text(ohms, 4, "Ω"));
    }

    // A capacitor in the wire across the column at x, its label above it.
    void series(double x, const std::string& text) {
        drawing::inline_capacitor(sheet_, {x, 0}, kColumn);
        sheet_.print_at(x + 250, -line_ - 250, text);
    }

    // A tapped pair down from the wire at x + 300 of a column twice as wide, its labels to
    // its right; returns the tap.
    Point tapped(double x, const std::string& top, const std::string& bottom, bool source) {
        const double node = x + 300;
        // The wire runs from the pair on to the resonators only.
        if (source)
            sheet_.line(node, 0, x + 2 * kColumn, 0);
        else
            sheet_.line(x, 0, node, 0);
        const Point tap = drawing::split_shunt_capacitor(sheet_, {node, 0});
        sheet_.print_at(node + 250, 250, top);
        sheet_.print_at(node + 250, 950, bottom);
        return tap;
    }

    // A coil and, where there is one, a tuning capacitor from the wire to ground.
    void resonator(double x, const std::string& coil, const std::string& cap, bool has_cap) {
        sheet_.line(x, 0, x + kColumn, 0);
        const double coil_x = x + 500;
        drawing::vertical_coil(sheet_, {coil_x, 0}, 130);
        if (has_cap) drawing::shunt_capacitor(sheet_, {x + 1200, 0});
        sheet_.print_at(x + 150, kDepth + 100, coil);
        if (has_cap) sheet_.print_at(x + 150, kDepth + 100 + line_, cap);
    }

    double line() const { return line_; }

  private:
    Sheet& sheet_;
    double line_;
};

}  // namespace

void draw_coupled(Sheet& sheet, const CoupledSettings& s, const CoupledDesign& d) {
    sheet.cls();
    if (d.refusal || d.parts.empty()) return;
    sheet.set_font_size(kLabelSize);
    sheet.set_font_bold(false);
    const int n = s.resonators;
    const bool tapped = s.end_match == EndMatch::TappedPair;
    // Resonators, couplings and the two end matches (a tapped pair takes two columns).
    const int columns = 2 * n - 1 + (tapped ? 4 : 2);
    const double width = 2 * kEnds + columns * kColumn;
    // The scale: the whole width, from the captions above to the labels below the grounds.
    const double above = 1000, below = kDepth + 900;
    const double span = width + 1400;
    const double k = std::min(sheet.width_twips() / span, sheet.height_twips() / (above + below));
    const double left = -700 - (sheet.width_twips() / k - span) / 2;
    const double top = -above - (sheet.height_twips() / k - above - below) / 2;
    sheet.scale(left, top, left + sheet.width_twips() / k, top + sheet.height_twips() / k);

    Drawer draw(sheet);
    double x = kEnds;
    // The source end.
    if (tapped) {
        const Point tap = draw.tapped(x, label("CinTop", d.in.pair.top_f, "F"),
                                      label("CinBottom", d.in.pair.bottom_f, "F"), true);
        draw.terminal(0, tap.y, "Source", s.source_ohms);
        sheet.line(30, tap.y, tap.x, tap.y);
        x += kColumn;
    } else {
        draw.terminal(0, 0, "Source", s.source_ohms);
        sheet.line(30, 0, x, 0);
        draw.series(x, label("Cin", d.in.series.series_f, "F"));
    }
    x += kColumn;
    for (int i = 1; i <= n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        const double tuning = d.tuning_f[at];
        draw.resonator(x, label("L" + std::to_string(i), s.inductance_h, "H"),
                       label("C" + std::to_string(i), tuning, "F"), tuning > 0);
        x += kColumn;
        if (i < n) {
            draw.series(
                x, label("C" + std::to_string(i) + std::to_string(i + 1), d.coupling_f[at], "F"));
            x += kColumn;
        }
    }
    // The load end.
    const double load_x = x + (tapped ? 2 : 1) * kColumn + kEnds;
    if (tapped) {
        const Point tap = draw.tapped(x, label("CoutTop", d.out.pair.top_f, "F"),
                                      label("CoutBottom", d.out.pair.bottom_f, "F"), false);
        sheet.line(tap.x, tap.y, load_x - 30, tap.y);
        draw.terminal(load_x, tap.y, "Load", s.load_ohms);
    } else {
        draw.series(x, label("Cout", d.out.series.series_f, "F"));
        sheet.line(x + kColumn, 0, load_x - 30, 0);
        draw.terminal(load_x, 0, "Load", s.load_ohms);
    }
}

}  // namespace morvanex::lcfilter::designer
