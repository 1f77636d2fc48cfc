// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/twips.h"

#include <QWidget>
#include <cmath>

namespace morvanex {

double twips_per_pixel(const QWidget* widget) {
    // A null widget falls back to 96 DPI, and so does a DPI of zero or less. At 96 DPI one pixel
    // is 1440 / 96 = 15 twips.
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return kTwipsPerInch / (dpi > 0 ? dpi : 96);
}

int twips_to_px(const QWidget* widget, double twips) {
    // Rounds to the nearest pixel. At 96 DPI, 1000 twips is 66.67 px, which becomes 67.
    return static_cast<int>(std::lround(twips / twips_per_pixel(widget)));
}

double px_to_twips(const QWidget* widget, double px) {
    return px * twips_per_pixel(widget);
}

void place_twips(QWidget* control, double left, double top, double width, double height) {
    // Each of the four values is rounded on its own, at the control's own DPI.
    control->setGeometry(twips_to_px(control, left), twips_to_px(control, top),
                         twips_to_px(control, width), twips_to_px(control, height));
}

}  // namespace morvanex
