// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_reach.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "common/ui/flex_grid.h"
#include "common/ui/form.h"
#include "common/ui/plot_panel.h"
#include "common/ui/sheet_view.h"

namespace morvanex::drive {

// The first matching cast decides, so the order matters. A widget of an unlisted class, such as a
// QAbstractButton that is no QPushButton, QRadioButton or QCheckBox, gets the empty kind.
QString control_kind(const QWidget* w) {
    if (qobject_cast<const FlexGrid*>(w)) return "grid";
    if (qobject_cast<const PlotPanel*>(w)) return "plot";
    if (qobject_cast<const QProgressBar*>(w)) return "progress";
    if (qobject_cast<const SheetView*>(w)) return "picture";
    if (qobject_cast<const QRadioButton*>(w)) return "option";
    if (qobject_cast<const QCheckBox*>(w)) return "check";
    if (qobject_cast<const QPushButton*>(w)) return "button";
    if (qobject_cast<const QLineEdit*>(w)) return "text";
    if (qobject_cast<const QComboBox*>(w)) return "combo";
    if (qobject_cast<const QListWidget*>(w)) return "list";
    if (qobject_cast<const QScrollBar*>(w)) return "scroll";
    if (qobject_cast<const QGroupBox*>(w)) return "frame";
    if (qobject_cast<const QLabel*>(w)) return "label";
    return {};
}

// Requires a non-empty name that does not start with "qt_" (the prefix of widgets Qt creates
// itself) and a kind that control_kind knows.
bool is_control(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
           !control_kind(widget).isEmpty();
}

// isVisibleTo only checks visibility relative to the form, so the form's own visibility is tested
// separately. isEnabled is false when any ancestor is disabled.
bool usable(const Form* form, const QWidget* control) {
    return form->isVisible() && control->isVisibleTo(form) && control->isEnabled();
}

// Walks up from the focus widget through its parents and stops before the form, so the form itself
// is never returned.
QWidget* focus_control(const Form* form) {
    for (QWidget* w = form->focusWidget(); w && w != form; w = w->parentWidget()) {
        if (is_control(w)) return w;
    }
    return nullptr;
}

// Any policy other than ActionsContextMenu gives an empty list. Disabled actions are kept, and
// callers filter them if needed.
QList<QAction*> context_menu(const QWidget* widget) {
    QList<QAction*> entries;
    if (widget->contextMenuPolicy() != Qt::ActionsContextMenu) return entries;
    for (QAction* action : widget->actions()) {
        if (action->isVisible() && !action->isSeparator()) entries.append(action);
    }
    return entries;
}

namespace {
struct NamedKey {
    const char* name;
    KeyStroke stroke;
};
// The table's order is the order key_names returns.
const std::array<NamedKey, 11> kKeys{{
    {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
    // Shift+Tab reaches a widget as Backtab with the Shift modifier still held.
    {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
    {"Return", {Qt::Key_Return, Qt::NoModifier}},
    {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
    {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
    {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
    {"Left", {Qt::Key_Left, Qt::NoModifier}},
    {"Right", {Qt::Key_Right, Qt::NoModifier}},
    {"Up", {Qt::Key_Up, Qt::NoModifier}},
    {"Down", {Qt::Key_Down, Qt::NoModifier}},
    {"Space", {Qt::Key_Space, Qt::NoModifier}},
}};
}  // namespace

// The match is exact and case-sensitive, and an unknown name gives nullopt.
std::optional<KeyStroke> key_named(const QString& name) {
    for (const NamedKey& k : kKeys) {
        if (name == QLatin1String(k.name)) return k.stroke;
    }
    return std::nullopt;
}

const QStringList& key_names() {
    // Built once, on the first call, from the same table key_named searches.
    static const QStringList names = [] {
        QStringList out;
        for (const NamedKey& k : kKeys) out.append(QString::fromLatin1(k.name));
        return out;
    }();
    return names;
}

}  // namespace morvanex::drive
