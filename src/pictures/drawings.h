// Schematics of the sample circuits, drawn on a Sheet (plain drawing, no windows).
#pragma once

#include "common/sheet.h"

namespace morvanex::pictures {

void draw_ssb_generator(Sheet& sheet);
void draw_quadrature_divider(Sheet& sheet);
void draw_ssb_detector(Sheet& sheet);

}  // namespace morvanex::pictures
