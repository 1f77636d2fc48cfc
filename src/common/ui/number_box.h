// A box for a number in the windows of our own: taking the focus selects its text, so that
// typing replaces the value (clicking into a field of figures to type a new one is the
// common case; the designers' own boxes empty themselves on a click instead).
#pragma once

#include <QLineEdit>

namespace morvanex {

class NumberBox : public QLineEdit {
    Q_OBJECT
  public:
    NumberBox(const QString& name, const QString& text, QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace morvanex
