// SPDX-License-Identifier: GPL-3.0-or-later
// The one conversion from the drawing's colours to Qt's.
#pragma once

#include <QColor>

#include "common/sheet.h"

namespace morvanex {

inline QColor to_qcolor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace morvanex
