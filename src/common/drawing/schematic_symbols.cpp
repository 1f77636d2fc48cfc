// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/drawing/schematic_symbols.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvanex::drawing {

namespace {

// Angles for sheet.arc are in radians.
constexpr double kDrawingPi = std::numbers::pi;
// start_drawing makes one unit 15 twips; at 1440 twips per inch that is 96 units per inch, and at
// 72 points per inch a point is 96/72 units.
constexpr double kUnitsPerPoint = 96.0 / 72.0;

// Point arithmetic for Axes, visible only in this file.
Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}

// Direction along a part and its normal; a two-terminal part is drawn in these axes.
struct Axes {
    Point from;
    Point along;   // unit vector from `from` to the far end
    Point across;  // unit normal
    double length;

    // A zero-length part, both ends equal, takes the x axis as its direction so nothing is divided
    // by zero; `across` is `along` turned a quarter turn.
    Axes(Point a, Point b) : from(a) {
        const Point d = b - a;
        length = std::hypot(d.x, d.y);
        along = length > 0 ? d * (1.0 / length) : Point{1, 0};
        across = {-along.y, along.x};
    }
    // `s` is the distance along the part from `from`, `t` the offset across it.
    Point at(double s, double t = 0) const { return from + along * s + across * t; }
};

void segment(Sheet& sheet, Point a, Point b) {
    sheet.line(a.x, a.y, b.x, b.y);
}

// Leads from both ends to a body of `body` length in the middle; returns where it starts.
double leads(Sheet& sheet, const Axes& axes, double body) {
    // Leads take up what the body leaves, half at each end: e.g. a length of 40 with a body of 24
    // gives leads over 0 to 8 and 32 to 40. A body longer than the part gets no leads and starts
    // at 0.
    const double start = (axes.length - body) / 2;
    if (start > 0) {
        segment(sheet, axes.at(0), axes.at(start));
        segment(sheet, axes.at(start + body), axes.at(axes.length));
    }
    return std::max(start, 0.0);
}

// A solid triangle, filled by lines fanned out from its tip.
void filled_triangle(Sheet& sheet, Point tip, Point base1, Point base2) {
    // Thirteen strokes, i from 0 to 12 inclusive, reach both base corners and eleven evenly spaced
    // points between them.
    constexpr int kStrokes = 12;
    for (int i = 0; i <= kStrokes; ++i) {
        const double k = static_cast<double>(i) / kStrokes;
        segment(sheet, tip, base1 + (base2 - base1) * k);
    }
}

// The width of one character in ems of the Gothic face.
double character_ems(char32_t c) {
    // These widths are estimates for layout, used by text_width to centre and align labels;
    // nothing here measures the font.
    if (c == U' ' || c == U'.' || c == U',' || c == U'i' || c == U'l' || c == U'j' || c == U'\'' ||
        c == U'|' || c == U':') {
        return 0.3;
    }
    if (c == U'(' || c == U')' || c == U'[' || c == U']' || c == U'°' || c == U'/' || c == U'f' ||
        c == U't' || c == U'r') {
        return 0.38;
    }
    if (c >= U'A' && c <= U'Z') return 0.7;
    if (c >= U'0' && c <= U'9') return 0.65;
    if (c >= U'a' && c <= U'z') return (c == U'm' || c == U'w') ? 0.85 : 0.56;
    // The remaining ASCII and the minus sign share one width; everything else falls through to a
    // full em.
    if (c < 0x80 || c == U'−') return 0.65;
    return 1.0;  // Greek letters, symbols and Japanese characters are full width
}

std::u32string decode_utf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto byte = static_cast<unsigned char>(s[i]);
        // The lead byte fixes how many continuation bytes follow, and the mask keeps its payload
        // bits: "°" is C2 B0, so c = 0xC2 & 0x1F = 2, then (2 << 6) | 0x30 = 0xB0.
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        ++i;
        // A sequence cut short by the end of the string keeps the bits read so far; any byte below
        // 0xC0 counts as one character by itself.
        for (; extra > 0 && i < s.size(); --extra, ++i) {
            c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

void start_drawing(Sheet& sheet) {
    constexpr double kTwipsPerPixel = 15;
    // Scaling by twips / 15 makes one user unit one pixel at 96 per inch, the unit every size in
    // this file is given in.
    sheet.scale(0, 0, sheet.width_twips() / kTwipsPerPixel, sheet.height_twips() / kTwipsPerPixel);
    sheet.cls();
    sheet.set_fore_color(colours::black);
}

// A polyline through the corners in order; fewer than two corners draw nothing. `previous` points
// into the initializer list, which lives for the whole call.
void wire(Sheet& sheet, std::initializer_list<Point> corners) {
    const Point* previous = nullptr;
    for (const Point& p : corners) {
        if (previous) segment(sheet, *previous, p);
        previous = &p;
    }
}

// The wire may be given in either order; the gap from crossing_y - 4 to crossing_y + 4 is bridged
// by a half circle of radius 4.
void wire_hopping(Sheet& sheet, double x, double y1, double y2, double crossing_y) {
    constexpr double kHop = 4;
    const double top = std::min(y1, y2);
    const double bottom = std::max(y1, y2);
    sheet.line(x, top, x, crossing_y - kHop);
    sheet.arc(x, crossing_y, kHop, 3 * kDrawingPi / 2, kDrawingPi / 2);  // bulges to the right
    sheet.line(x, crossing_y + kHop, x, bottom);
}

void junction(Sheet& sheet, Point at) {
    // Five circles of radius 0.5 to 2.5 stand in for a filled dot.
    for (double r = 0.5; r <= 2.5; r += 0.5) sheet.circle(at.x, at.y, r);
}

void terminal(Sheet& sheet, Point at) {
    sheet.circle(at.x, at.y, 3);
}

void resistor(Sheet& sheet, Point a, Point b) {
    const Axes axes(a, b);
    // The zigzag is at most 24 long and shrinks to fit a shorter part.
    const double body = std::min(24.0, axes.length);
    const double start = leads(sheet, axes, body);
    constexpr int kHalfWaves = 6;
    constexpr double kAmplitude = 4;
    Point previous = axes.at(start);
    for (int i = 0; i < kHalfWaves; ++i) {
        // Peaks fall at odd twelfths of the body, alternating 4 to either side: e.g. a body
        // starting at 8 peaks at 10, 14, 18, 22, 26 and 30.
        const double s = start + body * (2 * i + 1) / (2.0 * kHalfWaves);
        const Point peak = axes.at(s, i % 2 == 0 ? kAmplitude : -kAmplitude);
        segment(sheet, previous, peak);
        previous = peak;
    }
    segment(sheet, previous, axes.at(start + body));
}

void capacitor(Sheet& sheet, Point a, Point b) {
    const Axes axes(a, b);
    constexpr double kGap = 6;
    constexpr double kHalfPlate = 9;
    // The two plates, 18 long, stand across the part 6 apart in its middle.
    const double start = leads(sheet, axes, kGap);
    segment(sheet, axes.at(start, -kHalfPlate), axes.at(start, kHalfPlate));
    segment(sheet, axes.at(start + kGap, -kHalfPlate), axes.at(start + kGap, kHalfPlate));
}

void diode(Sheet& sheet, Point anode, Point cathode) {
    const Axes axes(anode, cathode);
    constexpr double kBody = 10;
    constexpr double kHalfWidth = 5;
    const double start = leads(sheet, axes, kBody);
    // The triangle's base is at the body's start and its tip points toward the cathode, where the
    // bar is drawn.
    const Point tip = axes.at(start + kBody);
    const Point base1 = axes.at(start, -kHalfWidth);
    const Point base2 = axes.at(start, kHalfWidth);
    wire(sheet, {base1, base2, tip, base1});
    segment(sheet, axes.at(start + kBody, -kHalfWidth), axes.at(start + kBody, kHalfWidth));
}

void ground(Sheet& sheet, Point at) {
    // A stem 8 long, then bars 18, 11 and 4 wide at 8, 11 and 14 below the point.
    sheet.line(at.x, at.y, at.x, at.y + 8);
    sheet.line(at.x - 9, at.y + 8, at.x + 9, at.y + 8);
    sheet.line(at.x - 5.5, at.y + 11, at.x + 5.5, at.y + 11);
    sheet.line(at.x - 2, at.y + 14, at.x + 2, at.y + 14);
}

void supply(Sheet& sheet, Point at, const std::string& voltage) {
    terminal(sheet, at);
    constexpr double kPoints = 8;
    // The label's top is placed so that its bottom clears the terminal's circle of radius 3 by 1
    // unit.
    centred_text(sheet, at.x, at.y - 4 - text_height(kPoints), voltage, kPoints);
}

void rectangle(Sheet& sheet, double left, double top, double width, double height) {
    const double right = left + width;
    const double bottom = top + height;
    wire(sheet, {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

void dashed_rectangle(Sheet& sheet, double left, double top, double width, double height) {
    constexpr double kDash = 5;
    constexpr double kGap = 3;
    const auto dashed = [&](Point a, Point b) {
        const Axes axes(a, b);
        // Dashes of 5 with gaps of 3 start at each corner; the last dash is clipped to the side's
        // end.
        for (double s = 0; s < axes.length; s += kDash + kGap) {
            segment(sheet, axes.at(s), axes.at(std::min(s + kDash, axes.length)));
        }
    };
    const Point tl{left, top};
    const Point tr{left + width, top};
    const Point br{left + width, top + height};
    const Point bl{left, top + height};
    dashed(tl, tr);
    dashed(tr, br);
    dashed(br, bl);
    dashed(bl, tl);
}

void arrowhead(Sheet& sheet, Point from, Point tip) {
    // Since the axes run back from the tip, at(7, +-3.5) are the base corners 7 behind it and 7
    // wide.
    const Axes axes(tip, from);  // pointing back from the tip
    filled_triangle(sheet, tip, axes.at(7, -3.5), axes.at(7, 3.5));
}

OpAmpPins op_amp(Sheet& sheet, double left, double centre_y) {
    // The triangle stands 48 tall; its inputs are 12 above and below the centre, marked minus and
    // plus.
    constexpr double kHalfHeight = 24;
    const Point top{left, centre_y - kHalfHeight};
    const Point bottom{left, centre_y + kHalfHeight};
    const Point out{left + kOpAmpWidth, centre_y};
    wire(sheet, {top, out, bottom, top});
    const double minus_y = centre_y - 12;
    const double plus_y = centre_y + 12;
    sheet.line(left + 4, minus_y, left + 11, minus_y);
    sheet.line(left + 4, plus_y, left + 11, plus_y);
    sheet.line(left + 7.5, plus_y - 3.5, left + 7.5, plus_y + 3.5);
    // The pins come back in the order minus input, plus input, output.
    return {{left, minus_y}, {left, plus_y}, out};
}

AmplifierPins amplifier(Sheet& sheet, Point in, double length) {
    // The input side is 0.9 of the length tall, centred on `in`.
    const double half = length * 0.45;
    const Point out{in.x + length, in.y};
    wire(sheet, {{in.x, in.y - half}, {in.x, in.y + half}, out, {in.x, in.y - half}});
    return {in, out};
}

TransistorPins npn(Sheet& sheet, Point base) {
    const double bar_x = base.x + 14;
    const double lead_x = base.x + 28;
    sheet.line(base.x, base.y, bar_x, base.y);
    // The bar stands 14 right of the base; the leads bend out to 28 above and below, and the arrow
    // points out along the lower lead.
    sheet.line(bar_x, base.y - 11, bar_x, base.y + 11);
    sheet.line(bar_x, base.y - 5, lead_x, base.y - 15);
    sheet.line(lead_x, base.y - 15, lead_x, base.y - 28);
    sheet.line(bar_x, base.y + 5, lead_x, base.y + 15);
    sheet.line(lead_x, base.y + 15, lead_x, base.y + 28);
    arrowhead(sheet, {bar_x, base.y + 5}, {lead_x, base.y + 15});
    sheet.circle(base.x + 19, base.y, 17);
    // The base point, then the ends of the upper and lower leads.
    return {base, {lead_x, base.y - 28}, {lead_x, base.y + 28}};
}

RingPorts diode_ring(Sheet& sheet, Point centre, double half_diagonal) {
    const double h = half_diagonal;
    // The four ports are the corners of a diamond, `half_diagonal` from the centre along each
    // axis.
    const RingPorts ports{{centre.x - h, centre.y},
                          {centre.x + h, centre.y},
                          {centre.x, centre.y - h},
                          {centre.x, centre.y + h}};
    // All four diodes point the same way round the ring.
    diode(sheet, ports.left, ports.top);
    diode(sheet, ports.top, ports.right);
    diode(sheet, ports.right, ports.bottom);
    diode(sheet, ports.bottom, ports.left);
    return ports;
}

FlipFlopPins d_flip_flop(Sheet& sheet, double left, double top, const std::string& name) {
    constexpr double kPoints = 8;
    const double right = left + kFlipFlopWidth;
    // Pin rows lie 16 in from the top and bottom edges; labels are raised by half their height to
    // sit centred on them.
    const double upper = top + 16;
    const double lower = top + kFlipFlopHeight - 16;
    const double half_text = text_height(kPoints) / 2;
    rectangle(sheet, left, top, kFlipFlopWidth, kFlipFlopHeight);
    text(sheet, left + 5, upper - half_text, "D", kPoints);
    // The clock input's wedge marks an edge-triggered input.
    wire(sheet, {{left, lower - 6}, {left + 8, lower}, {left, lower + 6}});
    text(sheet, left + 11, lower - half_text, "CK", kPoints);
    text(sheet, right - 5 - text_width("Q", kPoints), upper - half_text, "Q", kPoints);
    overlined_text(sheet, right - 5 - text_width("Q", kPoints), lower - half_text, "Q", kPoints);
    // The name is centred 2 units above the box.
    centred_text(sheet, left + kFlipFlopWidth / 2, top - text_height(kPoints) - 2, name, kPoints);
    return {{left, upper}, {left, lower}, {right, upper}, {right, lower}};
}

void speaker(Sheet& sheet, Point top_lead) {
    const double x = top_lead.x;
    const double y = top_lead.y;
    // An 8 by 20 box, then a cone that flares to 40 tall 20 to the right.
    rectangle(sheet, x, y - 4, 8, 20);
    wire(sheet, {{x + 8, y - 4}, {x + 20, y - 14}, {x + 20, y + 26}, {x + 8, y + 16}});
}

double text_width(const std::string& s, double points) {
    double ems = 0;
    // The estimated ems, summed per decoded character, times points times units per point: e.g.
    // "Q" at 8 points is 0.7 * 8 * 4 / 3, about 7.47 units.
    for (char32_t c : decode_utf8(s)) ems += character_ems(c);
    return ems * points * kUnitsPerPoint;
}

double text_height(double points) {
    // A line is taken as 1.08 of the point size: 8 points give 11.52 units.
    return points * kUnitsPerPoint * 1.08;
}

void text(Sheet& sheet, double x, double y, const std::string& s, double points, bool bold,
          Rgb color) {
    const Rgb previous = sheet.fore_color();
    sheet.set_font_face(FontFace::Gothic);
    sheet.set_font_size(points);
    sheet.set_font_bold(bold);
    sheet.set_fore_color(color);
    sheet.print_at(x, y, s);
    // Only the fore colour is restored; face, size and bold stay as set here.
    sheet.set_fore_color(previous);
}

void centred_text(Sheet& sheet, double centre_x, double y, const std::string& s, double points,
                  bool bold, Rgb color) {
    // Centring relies on the estimated width, not the printed one.
    text(sheet, centre_x - text_width(s, points) / 2, y, s, points, bold, color);
}

void overlined_text(Sheet& sheet, double x, double y, const std::string& s, double points) {
    text(sheet, x, y, s, points);
    // The bar sits 8 % of the size below `y` and spans 90 % of the estimated width.
    const double bar_y = y + points * kUnitsPerPoint * 0.08;
    sheet.line(x, bar_y, x + text_width(s, points) * 0.9, bar_y);
}

void labelled_box(Sheet& sheet, double left, double top, double width, double height,
                  const std::string& label, double points) {
    rectangle(sheet, left, top, width, height);
    // The label is centred both ways inside the box.
    centred_text(sheet, left + width / 2, top + (height - text_height(points)) / 2, label, points);
}

}  // namespace morvanex::drawing
