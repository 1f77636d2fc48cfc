// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line entry box for one design value: typed characters pass a key filter, Enter
// accepts, a click empties the box (and hides its "OK" mark, when it has one).
#pragma once

#include <QLineEdit>
#include <QPointer>

#include "common/key_filter.h"

class QLabel;

namespace morvanex {

class EntryBox : public QLineEdit {
    Q_OBJECT
  public:
    EntryBox(QWidget* parent, const QString& name, KeyPolicy policy = KeyPolicy::Number);

    // The "OK" mark shown while the box's value is accepted; hidden by a click.
    void set_ok_mark(QLabel* mark);
    QLabel* ok_mark() const { return ok_mark_; }
    void show_ok_mark();

    // Some boxes also empty themselves when they receive the focus.
    void set_clear_on_focus(bool clear) { clear_on_focus_ = clear; }

  signals:
    void accepted();  // Enter
    void clicked();   // after the click has emptied the box
    void focus_in();  // after a focus clearing, when set

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    KeyPolicy policy_;
    QPointer<QLabel> ok_mark_;
    bool clear_on_focus_ = false;
};

}  // namespace morvanex
