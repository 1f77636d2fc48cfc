// SPDX-License-Identifier: GPL-3.0-or-later
// The two Japanese faces the windows use: a proportional Gothic (sans-serif) for the user
// interface and a Mincho (serif) for some titles.
#pragma once

#include <QFont>

#include "common/sheet.h"

namespace morvanex {

QFont gothic_font(double points, bool bold = false);
QFont mincho_font(double points, bool bold = false);
QFont face_font(FontFace face, double points, bool bold);

}  // namespace morvanex
