// SPDX-License-Identifier: GPL-3.0-or-later
// Where a sheet's items land on its canvas, in twips, with texts measured in the real font:
// for tests that check that texts stand apart from each other and from the drawing.
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "common/sheet.h"
#include "common/ui/fonts.h"

namespace morvanex::testing {

// A rectangle on the canvas, in twips.
struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box& o) const {
        constexpr double touch = 1e-6;  // boxes that only touch are apart
        return left < o.right - touch && o.left < right - touch && top < o.bottom - touch &&
               o.top < bottom - touch;
    }
    // The box with `margin` twips more on every side.
    Box grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
};

// One pixel of a 96 dpi screen: a text that comes nearer a line than this touches it there.
constexpr double kPixelTwips = 15;

// Where a text lands as the window draws it: from its top-left corner, as far as the real
// font's advance or ink reaches, one line high.
class TextBoxes {
  public:
    Box box(const TextItem& t) {
        const QFontMetricsF& m = metrics(t.face, t.size, t.bold);
        const double twips = 1440.0 / m.fontDpi();
        const QString text = QString::fromStdString(t.text);
        const QRectF ink = m.boundingRect(text);
        const double x = t.mapping.x_twips(t.x);
        const double y = t.mapping.y_twips(t.y);
        return {x + std::min(0.0, ink.left()) * twips, y,
                x + std::max(m.horizontalAdvance(text), ink.right()) * twips,
                y + m.height() * twips};
    }
    // Only where the text puts ink: for texts printed closer than a line apart.
    Box ink_box(const TextItem& t) {
        const QFontMetricsF& m = metrics(t.face, t.size, t.bold);
        const double twips = 1440.0 / m.fontDpi();
        const QRectF ink = m.tightBoundingRect(QString::fromStdString(t.text));
        const double x = t.mapping.x_twips(t.x);
        // The top-left corner is one ascent above the baseline.
        const double baseline = t.mapping.y_twips(t.y) + m.ascent() * twips;
        return {x + ink.left() * twips, baseline + ink.top() * twips, x + ink.right() * twips,
                baseline + ink.bottom() * twips};
    }
    double blank_twips(FontFace face, double size, bool bold) {
        const QFontMetricsF& m = metrics(face, size, bold);
        return m.horizontalAdvance(QChar(' ')) * 1440.0 / m.fontDpi();
    }

  private:
    const QFontMetricsF& metrics(FontFace face, double size, bool bold) {
        const auto key = std::make_tuple(face, size, bold);
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            it = cache_.emplace(key, QFontMetricsF(face_font(face, size, bold))).first;
        }
        return it->second;
    }
    std::map<std::tuple<FontFace, double, bool>, QFontMetricsF> cache_;
};

inline Box line_box(const LineItem& l) {
    const double x1 = l.mapping.x_twips(l.x1), x2 = l.mapping.x_twips(l.x2);
    const double y1 = l.mapping.y_twips(l.y1), y2 = l.mapping.y_twips(l.y2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The box of the part of the circle an arc draws: its two ends and every point of the
// circle straight above, below, left or right of the centre that the arc passes.
inline Box arc_box(const ArcItem& a) {
    constexpr double pi = std::numbers::pi;
    const double cx = a.mapping.x_twips(a.x), cy = a.mapping.y_twips(a.y);
    const double r = a.mapping.length_twips(a.r);
    double span = a.end - a.start;
    while (span <= 0) span += 2 * pi;
    span = std::min(span, 2 * pi);
    // Counter-clockwise on the screen: up is minus y.
    const auto at = [&](double angle) {
        return std::make_pair(cx + r * std::cos(angle), cy - r * std::sin(angle));
    };
    auto [x0, y0] = at(a.start);
    Box box{x0, y0, x0, y0};
    const auto include = [&](double angle) {
        const auto [x, y] = at(angle);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
    };
    include(a.start + span);
    const double first_quarter = std::ceil(a.start / (pi / 2)) * (pi / 2);
    for (double q = first_quarter; q < a.start + span; q += pi / 2) include(q);
    return box;
}

}  // namespace morvanex::testing
