// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/sheet_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/ui/qt_colour.h"
#include "common/ui/qt_text_metrics.h"
#include "common/ui/sheet_renderer.h"
#include "common/ui/twips.h"

namespace morvanex {

// The whole widget rectangle is filled first, since the view is marked opaque. Twips are converted
// at the widget's horizontal logical dpi.
void paint_sheet_on(QWidget* widget, const Sheet& sheet, Rgb background) {
    QPainter painter(widget);
    painter.fillRect(widget->rect(), to_qcolor(background));
    render_sheet(painter, sheet, widget->logicalDpiX());
}

SheetView::SheetView(QWidget* parent, const QString& name, Rgb background)
    : QWidget(parent), sheet_(1, 1, &QtTextMetrics::instance()), background_(background) {
    setObjectName(name);
    // Qt does not clear the widget before `paintEvent`, which is why `paint_sheet_on` covers every
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Any change to the sheet schedules a repaint of this view.
    sheet_.set_on_change([this] { update(); });
}

void SheetView::set_background(Rgb background) {
    background_ = background;
    update();
}

void SheetView::place(double left, double top, double width, double height) {
    place_twips(this, left, top, width, height);
    // The widget and the sheet take the same size in twips, so the sheet's canvas is exactly the
    // control.
    sheet_.set_size(width, height);
}

void SheetView::resize_twips(double width, double height) {
    resize(twips_to_px(this, width), twips_to_px(this, height));
    sheet_.set_size(width, height);
}

void SheetView::paintEvent(QPaintEvent*) {
    paint_sheet_on(this, sheet_, background_);
}

void SheetView::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts only when the left button is released inside the control; dragging off before
    // releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace morvanex
