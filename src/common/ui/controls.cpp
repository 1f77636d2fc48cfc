// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/controls.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "common/language/shown_text.h"
#include "common/ui/qt_colour.h"
#include "common/ui/twips.h"

namespace morvanex {

namespace {
// Passes a TwipsRect's four fields to place_twips, so each builder positions its control with one
// call.
void place(QWidget* w, const TwipsRect& r) {
    place_twips(w, r.left, r.top, r.width, r.height);
}
}  // namespace

// Clicked fires only when the left button is released inside the label, so a press dragged off the
// label does not count. The base handler runs in every case.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

// Draws the button bevel without any text, then draws the caption itself into the contents
// rectangle with word wrap. A long caption therefore breaks over lines instead of being cut off.
void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so that drawControl paints only the frame and focus, not a second, unwrapped copy of
    // the caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    QFont font = this->font();
    // Steps down a quarter point at a time until the wrapped caption's bounding box fits both the
    // width and the height of the room. For example, 9 pt becomes 8.75, then 8.5. It stops at 6 pt
    // even if the caption still overflows.
    while (font.pointSizeF() > 6) {
        const QRectF needed = QFontMetricsF(font).boundingRect(room, flags, text());
        if (needed.width() <= room.width() && needed.height() <= room.height()) break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    painter.setFont(font);
    // A disabled button takes the disabled palette's text colour, so its caption greys like a
    // normal button's.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(room, flags, text());
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked out because the keypad Enter key carries it; Ctrl, Shift or
    // Alt with Enter still falls through. Auto-repeat is ignored, so holding Enter clicks once.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    // Every other key, Space included, keeps QPushButton's own handling.
    QPushButton::keyPressEvent(event);
}

namespace {
// Measures the text on one line and shrinks in quarter points while it is wider than room_px,
// never below 6 pt. The font is set on the control even when it did not change.
void shrink_font_to_fit(QWidget* control, const QString& text, double room_px) {
    QFont font = control->font();
    while (font.pointSizeF() > 6 && QFontMetricsF(font).horizontalAdvance(text) > room_px) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    control->setFont(font);
}
}  // namespace

void shrink_to_fit(QLabel* label) {
    shrink_font_to_fit(label, label->text(), label->width());
}

void shrink_to_fit(QLabel* label, double room_px) {
    shrink_font_to_fit(label, label->text(), room_px);
}

// The room is the option's width less the round indicator, its spacing and one spare pixel, so
// only the caption's own width is compared.
void shrink_to_fit(QRadioButton* option) {
    const QStyle* style = option->style();
    const double room = option->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                        style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) - 1;
    shrink_font_to_fit(option, option->text(), room);
}

// All three text roles are set because labels paint with WindowText, buttons with ButtonText and
// edit fields with Text. One call then colours any of them.
void set_fore_color(QWidget* control, Rgb color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, to_qcolor(color));
    palette.setColor(QPalette::ButtonText, to_qcolor(color));
    palette.setColor(QPalette::Text, to_qcolor(color));
    control->setPalette(palette);
}

void set_back_color(QWidget* control, Rgb color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, to_qcolor(color));
    control->setPalette(palette);
    // Without autoFillBackground a child widget does not paint its Window role, and the colour
    // would be set but never shown.
    control->setAutoFillBackground(true);
}

ClickLabel* make_label(QWidget* parent, const QString& name, const QString& caption, TwipsRect rect,
                       const QFont& font, std::optional<Rgb> fore, std::optional<Rgb> back) {
    // The caption goes through shown_text before display. The label is top-left aligned and
    // word-wrapped, so a long caption flows down its rectangle.
    auto* label = new ClickLabel(shown_text(caption), parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (fore) set_fore_color(label, *fore);
    if (back) set_back_color(label, *back);
    place(label, rect);
    return label;
}

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption,
                         TwipsRect rect, const QFont& font, std::optional<Rgb> face) {
    auto* button = new CaptionButton(shown_text(caption), parent);
    button->setObjectName(name);
    button->setFont(font);
    // With autoDefault off, a button that gains focus in a dialog does not become the one that
    // Enter presses.
    button->setAutoDefault(false);
    if (face) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, to_qcolor(*face));
        button->setPalette(palette);
    }
    place(button, rect);
    return button;
}

QRadioButton* make_option(QWidget* parent, const QString& name, const QString& caption,
                          TwipsRect rect, const QFont& font, std::optional<Rgb> fore,
                          std::optional<Rgb> back) {
    auto* option = new QRadioButton(shown_text(caption), parent);
    option->setObjectName(name);
    option->setFont(font);
    if (fore) set_fore_color(option, *fore);
    // A button paints its background with the Button role; an option shares the window's.
    option->setBackgroundRole(QPalette::Window);
    // Comes after the background role is switched to Window, so the colour set_back_color puts in
    // Window is the one the option paints.
    if (back) set_back_color(option, *back);
    place(option, rect);
    return option;
}

QGroupBox* make_frame(QWidget* parent, const QString& name, const QString& caption, TwipsRect rect,
                      const QFont& font, std::optional<Rgb> fore, std::optional<Rgb> back) {
    auto* frame = new QGroupBox(shown_text(caption), parent);
    frame->setObjectName(name);
    frame->setFont(font);
    if (fore) set_fore_color(frame, *fore);
    if (back) set_back_color(frame, *back);
    place(frame, rect);
    return frame;
}

}  // namespace morvanex
