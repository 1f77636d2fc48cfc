// SPDX-License-Identifier: GPL-3.0-or-later
// What a user can reach in the program's windows: the controls they can operate, the control
// that receives their keys and the entries of a control's right-click menu. The driver refuses
// anything else, the dump reports it and the random player chooses among it.
//
// A right-click menu: a window gives a control (or itself, for its own client area) the
// context-menu policy Qt::ActionsContextMenu and adds a QAction per entry
// (`graph->setContextMenuPolicy(Qt::ActionsContextMenu); graph->addAction(response);`).
// Qt shows those actions on a right click; the dump lists their texts and `menu` picks one.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

class QAction;
class QWidget;

namespace morvanex {
class Form;
}

namespace morvanex::drive {

// The kind of control the dump reports ("button", "text", "grid" ...), empty for a widget
// that is no control of its own (a grid's scroll bar, a box's frame).
QString control_kind(const QWidget* widget);
// A named control of a kind the dump reports.
bool is_control(const QWidget* widget);

// A user can operate the control: its window is shown, the control is shown in it and
// neither the control, its parents nor the window is disabled.
bool usable(const Form* form, const QWidget* control);

// The control that holds the window's keyboard focus (the focus widget itself or the
// control it belongs to), nullptr when nothing in the window has the focus.
QWidget* focus_control(const Form* form);

// The entries of the widget's right-click menu that a user sees (no separators).
QList<QAction*> context_menu(const QWidget* widget);

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Tab, Backtab, Return, Enter (the keypad's), Escape, Backspace, Left, Right, Up, Down, Space.
std::optional<KeyStroke> key_named(const QString& name);
const QStringList& key_names();

}  // namespace morvanex::drive
