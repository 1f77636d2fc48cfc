// SPDX-License-Identifier: GPL-3.0-or-later
// Labels and buttons of the windows of our own (laid out by Qt layouts, not placed in twips),
// made with their documented names so the scenario driver finds them.
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace morvanex {

// `bold`: a figure the window is about.
QLabel* named_label(QWidget* parent, const QString& name, const QString& text, bool bold = false);
QPushButton* named_button(QWidget* parent, const QString& name, const QString& text);

}  // namespace morvanex
