// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/qt_text_metrics.h"

#include <QFontMetricsF>

#include "common/ui/fonts.h"

namespace morvanex {

double QtTextMetrics::line_height_twips(FontFace face, double size, bool bold) const {
    // Point sizes are independent of the screen: measure at 72 dpi, where a point is a pixel,
    // by scaling the measured pixel height with the metrics' own resolution.
    const QFont font = face_font(face, size, bold);
    const QFontMetricsF metrics(font);
    const double points = metrics.height() * 72.0 / metrics.fontDpi();
    return points * 20.0;
}

const QtTextMetrics& QtTextMetrics::instance() {
    static const QtTextMetrics metrics;
    return metrics;
}

}  // namespace morvanex
