// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a Sheet with QPainter: onto a widget, an image, an SVG or a PDF page alike.
#pragma once

#include <QImage>
#include <QString>

#include "common/sheet.h"

class QPainter;

namespace morvanex {

// Draws the sheet's items with the painter's origin at the canvas's top-left corner, at
// `dpi` painter units per inch (twips are converted with it). Fonts are sized for the
// painter's device, so text keeps its size relative to the drawing.
void render_sheet(QPainter& painter, const Sheet& sheet, double dpi);

// The sheet alone on a background, as an image at 96 dpi.
QImage sheet_to_image(const Sheet& sheet, Rgb background);
// Drawn in memory, then written whole or not at all (common/ui/save_file.h).
bool save_sheet_png(const Sheet& sheet, Rgb background, const QString& path);
// Through the output module (common/ui/output_module.h); false when it cannot be opened.
bool save_sheet_svg(const Sheet& sheet, Rgb background, const QString& path);
bool save_sheet_pdf(const Sheet& sheet, Rgb background, const QString& path);

}  // namespace morvanex
