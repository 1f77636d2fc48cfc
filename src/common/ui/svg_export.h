// SPDX-License-Identifier: GPL-3.0-or-later
// A widget's image as SVG, drawn by the output module (vector where the widget paints
// vectors, as charts do).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

namespace morvanex {

// The whole SVG document, drawn in memory. Nothing when it could not be drawn, and in `error`
// why (the output module could not be opened, or the drawing did not end as a document).
std::optional<QByteArray> widget_svg(QWidget* widget, QString* error);

}  // namespace morvanex
