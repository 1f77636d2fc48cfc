// SPDX-License-Identifier: GPL-3.0-or-later
#include "state_dump.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>

#include "common/language/shown_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/form.h"
#include "common/ui/plot_panel.h"
#include "common/ui/sheet_view.h"
#include "common/ui/window_services.h"
#include "user_reach.h"

namespace morvanex::drive {

namespace {

// Converts the std::string fields of sheet and plot items (titles, names, texts, hex colours) into
// the QString that QJson values take.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Turns one canvas item into a JSON object tagged by "type". The last branch takes every
// alternative that is neither LineItem nor ArcItem as a text item, so only those two get their own
// fields.
QJsonObject item_json(const SheetItem& item) {
    return std::visit(
        [](const auto& it) -> QJsonObject {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, LineItem>) {
                return {{"type", "line"}, {"x1", it.x1}, {"y1", it.y1},
                        {"x2", it.x2},    {"y2", it.y2}, {"color", q(hex(it.color))}};
            } else if constexpr (std::is_same_v<T, ArcItem>) {
                return {{"type", "arc"},
                        {"x", it.x},
                        {"y", it.y},
                        {"r", it.r},
                        {"start", it.start},
                        {"end", it.end},
                        {"color", q(hex(it.color))}};
            } else {
                return {{"type", "text"},
                        {"x", it.x},
                        {"y", it.y},
                        {"text", shown_text(q(it.text))},
                        {"color", q(hex(it.color))},
                        {"size", it.size},
                        {"bold", it.bold}};
            }
        },
        item);
}

// With TextsOnly, only TextItem entries are kept, in the sheet's order. A sheet with no kept items
// still yields {"items": []} rather than an absent key.
QJsonObject sheet_json(const Sheet& sheet, SheetItems which) {
    QJsonArray items;
    for (const SheetItem& item : sheet.items()) {
        if (which == SheetItems::All || std::holds_alternative<TextItem>(item))
            items.append(item_json(item));
    }
    return {{"items", items}};
}

// Takes the control object by value and returns it extended, so the caller must reassign the
// result. Cells are rows of column texts: a 2×3 grid gives [[a,b,c],[d,e,f]]. current_bg is the
// background of the current cell, as hex.
QJsonObject grid_json(const FlexGrid* grid, QJsonObject control) {
    QJsonArray rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QJsonArray row;
        for (int c = 0; c < grid->columnCount(); ++c) row.append(grid->cell_text(r, c));
        rows.append(row);
    }
    control["cells"] = rows;
    control["row"] = grid->current_row();
    control["col"] = grid->current_col();
    control["current_bg"] = q(hex(grid->cell_background(grid->current_row(), grid->current_col())));
    return control;
}

// A range becomes the two-element array [low, high].
QJsonArray range_json(const PlotRange& r) {
    return {r.low, r.high};
}

// A plot as its data: every series' points as [x, y] pairs.
QJsonObject plot_json(const Plot& plot, QJsonObject control) {
    control["title"] = q(plot.title);
    control["x_title"] = q(plot.x_title);
    control["x_range"] = range_json(plot.x_range);
    control["y_range"] = range_json(plot.y_range);
    // "band" is present only when the plot has one, so a reader takes its absence as no band.
    if (plot.band) control["band"] = range_json(*plot.band);
    QJsonArray markers;
    for (const PlotMarker& m : plot.markers)
        markers.append(QJsonObject{{"name", q(m.name)}, {"x", m.x}});
    control["markers"] = markers;
    QJsonArray series;
    for (const PlotSeries& s : plot.series) {
        QJsonArray points;
        for (const PlotPoint& p : s.points) points.append(QJsonArray{p.x, p.y});
        series.append(QJsonObject{{"name", q(s.name)}, {"points", points}});
    }
    control["series"] = series;
    return control;
}

// Lists the texts of what context_menu returns: visible non-separator entries, disabled ones
// included. The result is empty for a widget without the ActionsContextMenu policy.
QJsonArray menu_json(const QWidget* widget) {
    QJsonArray entries;
    for (const QAction* action : context_menu(widget)) entries.append(action->text());
    return entries;
}

QJsonArray item_texts(const QComboBox* combo) {
    QJsonArray items;
    for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
    return items;
}

QJsonArray item_texts(const QListWidget* list) {
    QJsonArray items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    return items;
}

// The kind-specific branches are independent qobject_casts, so a widget matching several classes
// gets each one's fields. A SheetView puts its canvas into the window's shared sheets object under
// its own name, not into the control.
QJsonObject control_json(const Form* form, QWidget* w, QJsonObject& sheets, SheetItems which) {
    // Enabled for the user: neither the control, a parent nor the window is disabled, and
    // the window is shown (nothing in a hidden window can be used).
    QJsonObject control{{"kind", control_kind(w)},
                        {"visible", w->isVisibleTo(form)},
                        {"enabled", form->isVisible() && w->isEnabled()}};
    // Stays empty for kinds with no text of their own (scroll, progress, plot, picture), and
    // "text" is still written.
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(w)) text = line->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        text = button->text();
        if (button->isCheckable()) control["checked"] = button->isChecked();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) text = frame->title();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        text = combo->currentText();
        control["items"] = item_texts(combo);
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // With no current item the text is empty and "row" is -1.
        text = list->currentItem() ? list->currentItem()->text() : QString();
        control["items"] = item_texts(list);
        control["row"] = list->currentRow();
    }
    if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        control["value"] = bar->value();
        control["min"] = bar->minimum();
        control["max"] = bar->maximum();
    }
    if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        control["value"] = bar->value();
        control["max"] = bar->maximum();
    }
    // plot_json returns the control extended with the plot's data, keeping kind, visible and
    // enabled.
    if (auto* plot = qobject_cast<PlotPanel*>(w)) control = plot_json(plot->plot(), control);
    if (auto* view = qobject_cast<SheetView*>(w))
        sheets[w->objectName()] = sheet_json(view->sheet(), which);
    control["text"] = text;
    // A grid's text is its current cell. It is set after the generic text so that it wins, and
    // grid_json then adds the cells and the current position.
    if (auto* grid = qobject_cast<FlexGrid*>(w)) {
        control["text"] = grid->cell_text(grid->current_row(), grid->current_col());
        control = grid_json(grid, control);
    }
    // "menu" is left out entirely when the control has no entries.
    const QJsonArray menu = menu_json(w);
    if (!menu.isEmpty()) control["menu"] = menu;
    return control;
}

// The window's own canvas is stored under the window's name in the same sheets object as its
// SheetView controls. findChildren reaches every descendant, and controls are keyed by object
// name, so of two controls sharing a name only the later one found remains.
QJsonObject window_json(Form* form, SheetItems which) {
    QJsonObject controls;
    QJsonObject sheets;
    sheets[form->objectName()] = sheet_json(form->sheet(), which);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (is_control(w)) controls[w->objectName()] = control_json(form, w, sheets, which);
    }
    // "focus" is the empty string when focus_control finds no control.
    const QWidget* focus = focus_control(form);
    QJsonObject window{{"name", form->objectName()},
                       {"caption", form->windowTitle()},
                       {"visible", form->isVisible()},
                       {"active", WindowServices::get().active_window() == form->objectName()},
                       {"focus", focus ? focus->objectName() : QString()},
                       {"controls", controls},
                       {"sheets", sheets}};
    const QJsonArray menu = menu_json(form);
    if (!menu.isEmpty()) window["menu"] = menu;
    return window;
}

}  // namespace

// Hidden loaded windows are dumped too, with "visible" false. When ended, "windows" is an empty
// array and WindowServices is not consulted. Messages keep the order given, each as its title and
// text.
QJsonObject state_dump(const std::vector<RecordingMessageService::Message>& messages, bool ended,
                       SheetItems which) {
    QJsonArray windows;
    if (!ended) {
        for (Form* form : WindowServices::get().loaded()) windows.append(window_json(form, which));
    }
    QJsonArray shown;
    for (const auto& m : messages) shown.append(QJsonObject{{"title", m.title}, {"text", m.text}});
    return {{"windows", windows}, {"messages", shown}, {"ended", ended}};
}

}  // namespace morvanex::drive
