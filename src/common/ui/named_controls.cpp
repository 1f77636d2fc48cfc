// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/named_controls.h"

#include <QLabel>
#include <QPushButton>

namespace morvanex {

QLabel* named_label(QWidget* parent, const QString& name, const QString& text, bool bold) {
    auto* label = new QLabel(text, parent);
    // The object name is how the scenario driver finds this label.
    label->setObjectName(name);
    if (bold) {
        // The label's current font is copied, so only its weight changes; family and size stay as
        // inherited.
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QPushButton* named_button(QWidget* parent, const QString& name, const QString& text) {
    // Named at creation like labels, so every button from here can be found by its documented
    // name.
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace morvanex
