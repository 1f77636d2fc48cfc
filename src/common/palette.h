// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the windows share, written as the window definitions give them (&H00BBGGRR&).
#pragma once

#include "common/sheet.h"

namespace morvanex::palette {

// The pale blue of the menu's and the AF PSN window's background.
inline const Rgb pale_blue = from_bgr(0x00FFC0C0);
// Light grey: entry boxes that are grey and the grey button faces.
inline const Rgb entry_grey = from_bgr(0x00C0C0C0);
inline const Rgb white{255, 255, 255};

}  // namespace morvanex::palette
