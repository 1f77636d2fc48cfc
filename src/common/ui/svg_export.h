// A widget's image as an SVG file, drawn by the output module (vector where the widget paints
// vectors, as charts do). The file is written beside the destination and renamed over it, so
// a failure never leaves a partial file.
#pragma once

#include <QString>

class QWidget;

namespace morvanex {

bool write_widget_svg(QWidget* widget, const QString& path, QString* error);

}  // namespace morvanex
