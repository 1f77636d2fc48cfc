// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "common/language/shown_text.h"
#include "common/ui/controls.h"
#include "common/ui/program_icon.h"
#include "common/ui/qt_text_metrics.h"
#include "common/ui/sheet_view.h"
#include "common/ui/twips.h"

namespace morvanex {

Form::Form(const QString& name, const QString& caption)
    : QWidget(nullptr), sheet_(1, 1, &QtTextMetrics::instance()) {
    setObjectName(name);
    setWindowTitle(shown_text(caption));
    setWindowIcon(program_icon());
    // WA_OpaquePaintEvent tells Qt that paintEvent covers the whole window, so Qt does not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    sheet_.set_on_change([this] { update(); });
}

// The size given includes the window frame. The client area, the size less kFrameWidthTwips and
// kFrameHeightTwips, fixes both the pixel size and the sheet's size.
void Form::set_size_twips(double width, double height) {
    width_twips_ = width;
    height_twips_ = height;
    const double client_w = client_width_twips();
    const double client_h = client_height_twips();
    setFixedSize(twips_to_px(this, client_w), twips_to_px(this, client_h));
    sheet_.set_size(client_w, client_h);
}

double Form::client_width_twips() const {
    return width_twips_ - kFrameWidthTwips;
}
double Form::client_height_twips() const {
    return height_twips_ - kFrameHeightTwips;
}

void Form::grow_to_fit_controls() {
    // A window of our own, laid out by a layout manager rather than in twips, sizes itself.
    if (width_twips_ <= 0) return;
    constexpr double kMarginTwips = 60;  // a little air below the lowest control
    double width = client_width_twips();
    double height = client_height_twips();
    // Only direct children count, so a control inside a frame counts through the frame's geometry,
    // and child windows are skipped. Width reaches the rightmost control's right edge, height the
    // lowest bottom edge plus the margin.
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) continue;
        const QRect r = control->geometry();
        width = std::max(width, px_to_twips(this, r.x() + r.width()));
        height = std::max(height, px_to_twips(this, r.y() + r.height()) + kMarginTwips);
    }
    // The form only grows. When no control reaches past the client area, the max calls return the
    // original values exactly, and nothing is resized.
    if (width == client_width_twips() && height == client_height_twips()) return;
    set_size_twips(width + kFrameWidthTwips, height + kFrameHeightTwips);
}

void Form::fit_captions() {
    // Controls inside frames too.
    for (QLabel* label : findChildren<QLabel*>()) shrink_to_fit(label);
    for (QRadioButton* option : findChildren<QRadioButton*>()) shrink_to_fit(option);
}

void Form::place_initial_focus() {
    QWidget* first_box = nullptr;
    // Walks the focus chain from the form, skipping hidden, disabled and unfocusable widgets. A
    // checked radio button wins at once; otherwise the first line edit met gets focus; with
    // neither, focus is left alone.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!w->isVisibleTo(this) || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) continue;
        if (auto* option = qobject_cast<QRadioButton*>(w); option && option->isChecked()) {
            option->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!first_box && qobject_cast<QLineEdit*>(w)) first_box = w;
    }
    // OtherFocusReason does not count as focus returning with the window, so an EntryBox set to
    // clear on focus will empty itself here and emit focus_in.
    if (first_box) first_box->setFocus(Qt::OtherFocusReason);
}

void Form::move_twips(double left, double top) {
    move(twips_to_px(this, left), twips_to_px(this, top));
}

void Form::set_background(Rgb background) {
    background_ = background;
    update();
}

void Form::on_close_box() {
    // The close box only asks: whoever listens to unload_requested decides whether the window
    // goes.
    emit unload_requested();
}

void Form::paintEvent(QPaintEvent*) {
    paint_sheet_on(this, sheet_, background_);
}

void Form::closeEvent(QCloseEvent* event) {
    // The services decide what closing means and destroy the window themselves.
    event->ignore();
    // While unloading_ is set, a close does not ask again. The event stays ignored either way, so
    // Qt never closes the window itself.
    if (!unloading_) on_close_box();
}

void Form::changeEvent(QEvent* event) {
    // ActivationChange arrives both on gaining and on losing activation; isActiveWindow keeps only
    // the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        emit became_active();
    }
    QWidget::changeEvent(event);
}

}  // namespace morvanex
