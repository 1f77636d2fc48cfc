// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/number_box.h"

#include <QTimer>

#include "common/numbers.h"

namespace morvanex {

NumberBox::NumberBox(const QString& name, const QString& text, QWidget* parent)
    : QLineEdit(text, parent) {
    setObjectName(name);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    // The base handler runs first, so the usual focus behaviour happens before the selection is
    // scheduled.
    QLineEdit::focusInEvent(event);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

NumberBox* number_box(QWidget* parent, const QString& name, const QString& text,
                      const QString& tooltip, int max_width) {
    auto* box = new NumberBox(name, text, parent);
    box->setToolTip(tooltip);
    // With the default of 90 pixels, boxes in a row or grid stay narrow however much room is left.
    box->setMaximumWidth(max_width);
    return box;
}

std::optional<double> number_in(const QLineEdit* box) {
    // Blanks are trimmed before parsing, so " 3.5 " reads as 3.5.
    return parse_number(box->text().trimmed().toStdString());
}

QString number_text(double value) {
    // The text comes from plain_text, so boxes show numbers the way the core writes them.
    return QString::fromStdString(plain_text(value));
}

}  // namespace morvanex
