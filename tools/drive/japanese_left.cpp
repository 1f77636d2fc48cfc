// SPDX-License-Identifier: GPL-3.0-or-later
#include "japanese_left.h"

#include <QJsonArray>
#include <QWidget>

#include "common/language/shown_text.h"
#include "common/ui/form.h"
#include "common/ui/window_services.h"

namespace morvanex::drive {

namespace {

// Builds the place as a path such as "state.windows[0].caption"; numbers, booleans and nulls are
// never searched.
void collect_japanese(const QJsonValue& value, const QString& where, QStringList& found) {
    if (value.isString()) {
        if (has_japanese(value.toString())) found << where + ": " + value.toString();
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            collect_japanese(array[i], where + '[' + QString::number(i) + ']', found);
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            collect_japanese(it.value(), where + '.' + it.key(), found);
        }
    }
}

}  // namespace

QStringList japanese_left(const QJsonObject& state) {
    QStringList found;
    // The dump's own strings are listed first, then the tooltips, in the order the windows are
    // loaded.
    collect_japanese(state, QStringLiteral("state"), found);
    // The dump leaves tooltips out; a user reads them all the same.
    for (Form* form : WindowServices::get().loaded()) {
        // Every child widget of each loaded window is looked at, shown or not, and named by the
        // window's object name and the widget's own.
        for (const QWidget* w : form->findChildren<QWidget*>()) {
            if (has_japanese(w->toolTip())) {
                found << form->objectName() + '.' + w->objectName() + " tooltip: " + w->toolTip();
            }
        }
    }
    return found;
}

}  // namespace morvanex::drive
