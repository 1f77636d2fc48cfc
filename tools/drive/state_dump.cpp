#include "state_dump.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <numbers>

#include "common/ui/flex_grid.h"
#include "common/ui/form.h"
#include "common/ui/sheet_view.h"
#include "common/ui/window_services.h"

namespace morvanex::drive {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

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
                        {"text", q(it.text)},
                        {"color", q(hex(it.color))},
                        {"size", it.size},
                        {"bold", it.bold}};
            }
        },
        item);
}

QJsonObject sheet_json(const Sheet& sheet) {
    QJsonArray items;
    for (const SheetItem& item : sheet.items()) items.append(item_json(item));
    return {{"items", items}};
}

QString control_kind(const QWidget* w) {
    if (qobject_cast<const FlexGrid*>(w)) return "grid";
    if (qobject_cast<const SheetView*>(w)) return "picture";
    if (qobject_cast<const QRadioButton*>(w)) return "option";
    if (qobject_cast<const QPushButton*>(w)) return "button";
    if (qobject_cast<const QLineEdit*>(w)) return "text";
    if (qobject_cast<const QGroupBox*>(w)) return "frame";
    if (qobject_cast<const QLabel*>(w)) return "label";
    return {};
}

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

QJsonObject window_json(Form* form) {
    QJsonObject controls;
    QJsonObject sheets;
    sheets[form->objectName()] = sheet_json(form->sheet());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        const QString kind = control_kind(w);
        if (name.isEmpty() || name.startsWith("qt_") || kind.isEmpty()) continue;
        QJsonObject control{
            {"kind", kind}, {"visible", w->isVisibleTo(form)}, {"enabled", w->isEnabledTo(form)}};
        if (auto* line = qobject_cast<QLineEdit*>(w)) control["text"] = line->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) control["text"] = button->text();
        if (auto* label = qobject_cast<QLabel*>(w)) control["text"] = label->text();
        if (auto* frame = qobject_cast<QGroupBox*>(w)) control["text"] = frame->title();
        if (auto* option = qobject_cast<QRadioButton*>(w)) control["checked"] = option->isChecked();
        if (auto* view = qobject_cast<SheetView*>(w)) {
            control["text"] = QString();
            sheets[name] = sheet_json(view->sheet());
        }
        if (auto* grid = qobject_cast<FlexGrid*>(w)) {
            control["text"] = grid->cell_text(grid->current_row(), grid->current_col());
            control = grid_json(grid, control);
        }
        controls[name] = control;
    }
    return {{"name", form->objectName()},
            {"caption", form->windowTitle()},
            {"visible", form->isVisible()},
            {"active", WindowServices::get().active_window() == form->objectName()},
            {"controls", controls},
            {"sheets", sheets}};
}

}  // namespace

QJsonObject state_dump(const std::vector<RecordingMessageService::Message>& messages, bool ended) {
    QJsonArray windows;
    if (!ended) {
        for (Form* form : WindowServices::get().loaded()) windows.append(window_json(form));
    }
    QJsonArray shown;
    for (const auto& m : messages) shown.append(QJsonObject{{"title", m.title}, {"text", m.text}});
    return {{"windows", windows}, {"messages", shown}, {"ended", ended}};
}

}  // namespace morvanex::drive
