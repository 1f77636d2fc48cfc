// A widget's image as SVG, drawn by the output module (vector where the widget paints
// vectors, as charts do).
#pragma once

#include <QString>

class QIODevice;
class QWidget;

namespace morvanex {

// Writes the SVG into `device`, open for writing. False when it could not, and in `error` why
// when the output module could not be opened.
bool write_widget_svg(QWidget* widget, QIODevice& device, QString* error);

}  // namespace morvanex
