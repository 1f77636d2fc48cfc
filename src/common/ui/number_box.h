// SPDX-License-Identifier: GPL-3.0-or-later
// A box for a number in the windows of our own: taking the focus selects its text, so that
// typing replaces the value (clicking into a field of figures to type a new one is the
// common case; the designers' own boxes empty themselves on a click instead).
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <optional>

namespace morvanex {

class NumberBox : public QLineEdit {
    Q_OBJECT
  public:
    NumberBox(const QString& name, const QString& text, QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A box of `max_width` pixels at most, with its tooltip.
NumberBox* number_box(QWidget* parent, const QString& name, const QString& text,
                      const QString& tooltip, int max_width = 90);

// The number in a box, read as the program reads numbers ("." as the point, blanks around it
// ignored); none for any other text.
std::optional<double> number_in(const QLineEdit* box);
// A number as a box shows it: the shortest plain decimal text.
QString number_text(double value);

}  // namespace morvanex
