// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/entry_box.h"

#include <QKeyEvent>
#include <QLabel>

namespace morvanex {

EntryBox::EntryBox(QWidget* parent, const QString& name, KeyPolicy policy)
    : QLineEdit(parent), policy_(policy) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    // Pasting would bypass the key filter; a value is typed.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void EntryBox::set_ok_mark(QLabel* mark) {
    ok_mark_ = mark;
}

void EntryBox::show_ok_mark() {
    if (ok_mark_) ok_mark_->show();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit accepted();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool is_character = !text.isEmpty() && text.at(0).isPrint();
    if (is_character && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        for (const QChar ch : text) {
            if (!key_passes(policy_, ch.unicode())) {
                event->accept();  // discarded
                return;
            }
        }
    } else if (is_character) {
        event->accept();
        return;
    }
    // Backspace, Delete, arrows, Home, End, Tab: editing and moving work as usual.
    QLineEdit::keyPressEvent(event);
}

void EntryBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    clear();
    if (ok_mark_) ok_mark_->hide();
    emit clicked();
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Focus coming back with the window (a message box closed, the user returned from
    // another program) is not the user entering the box: keep what it holds.
    const bool returning =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (clear_on_focus_ && !returning) {
        clear();
        emit focus_in();
    }
}

}  // namespace morvanex
