// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/filter_response_entry.h"

#include <QAction>
#include <QWidget>

#include "common/ui/form.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"

namespace morvanex {

// The new announcement is appended to any tooltip the drawing already has, on a line of its own,
// so a drawing that gets two entries shows both. ActionsContextMenu makes the widget's own actions
// its right-click menu. The action is parented to the drawing, and the drawing owns it.
QAction* add_filter_response_entry(QWidget* drawing, std::function<void()> open,
                                   const QString& text, const QString& tooltip) {
    const QString before = drawing->toolTip();
    drawing->setToolTip(before.isEmpty() ? tooltip : before + QLatin1Char('\n') + tooltip);
    drawing->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* entry = new QAction(text, drawing);
    entry->setEnabled(false);
    drawing->addAction(entry);
    QObject::connect(entry, &QAction::triggered, drawing, std::move(open));
    return entry;
}

// The design is handed over only when show_as returns a window. A null result leaves nothing shown
// and is not reported.
void open_filter_response(const filterresponse::DesignedFilter& design) {
    auto* window = WindowServices::get().show_as<filterresponse::FilterHandover>(
        window_names::filter_response);
    if (window) window->show_filter(design);
}

}  // namespace morvanex
