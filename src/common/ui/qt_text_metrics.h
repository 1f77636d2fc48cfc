// SPDX-License-Identifier: GPL-3.0-or-later
// Line heights from the real fonts, so printing several lines on a canvas spaces them as the
// text is drawn.
#pragma once

#include "common/sheet.h"

namespace morvanex {

class QtTextMetrics : public TextMetrics {
  public:
    double line_height_twips(FontFace face, double size, bool bold) const override;
    static const QtTextMetrics& instance();
};

}  // namespace morvanex
