// SPDX-License-Identifier: GPL-3.0-or-later
// Window and control geometry is given in twips (1440 per inch); this converts at the
// window's logical DPI, so a layout keeps its proportions on any screen.
#pragma once

#include <QRect>

class QWidget;

namespace morvanex {

constexpr double kTwipsPerInch = 1440.0;

double twips_per_pixel(const QWidget* widget);
int twips_to_px(const QWidget* widget, double twips);
double px_to_twips(const QWidget* widget, double px);

// Places a control at (left, top) with the given size, all in twips.
void place_twips(QWidget* control, double left, double top, double width, double height);

// The frame a desktop adds around a window's client area, in twips. Window sizes are given
// for the whole window; the client area is this much smaller.
constexpr double kFrameWidthTwips = 120;   // left and right border together
constexpr double kFrameHeightTwips = 510;  // caption bar and bottom border together

}  // namespace morvanex
