// SPDX-License-Identifier: GPL-3.0-or-later
// The right-click "Response..." of a designer's drawing, which opens the filter response
// window on the design drawn: one way for every designer, the tooltip saying so.
#pragma once

#include <functional>

#include <QString>

#include "common/ui/window_entries.h"
#include "filterresponse/filter_handover.h"

class QAction;
class QWidget;

namespace morvanex {

// Adds the entry to `drawing`'s right-click menu, disabled (enable it once a design has been
// drawn), and the announcement to its tooltip; `open` runs when it is chosen. A drawing of
// two filters gives each an entry of its own, with its own text and announcement.
QAction* add_filter_response_entry(
    QWidget* drawing, std::function<void()> open, const QString& text = window_entries::response,
    const QString& tooltip = window_entries::filter_response_tooltip);

// Shows the filter response window with `design`.
void open_filter_response(const filterresponse::DesignedFilter& design);

}  // namespace morvanex
