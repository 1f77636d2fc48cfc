// SPDX-License-Identifier: GPL-3.0-or-later
// Builders for the plain controls of a window, placed in twips with their documented names,
// fonts and colours, so a window's layout reads like its control table.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "common/sheet.h"

class QRadioButton;
class QGroupBox;

namespace morvanex {

struct TwipsRect {
    double left, top, width, height;
};

// A label that reports clicks (some labels open help messages).
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A command button whose caption wraps onto several lines when it is wider than the button
// ("RUN the / Program"); a caption that still does not fit is drawn smaller. The caption stays
// as given (a doubled ampersand shows as one).
class CaptionButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return press a focused button, as Space does: a keyboard user who tabs to
    // RUN expects Enter to run it.
    void keyPressEvent(QKeyEvent* event) override;
};

// The layouts were made for a face whose bold is narrower than the IPA faces' synthetic bold.
// A one-line caption that does not fit its control is set smaller (quarter points, down to
// 6 pt) instead of being cut off.
void shrink_to_fit(QLabel* label);
// The same, for a caption that must keep within `room_px` of its label.
void shrink_to_fit(QLabel* label, double room_px);
void shrink_to_fit(QRadioButton* option);

void set_fore_color(QWidget* control, Rgb color);
void set_back_color(QWidget* control, Rgb color);

ClickLabel* make_label(QWidget* parent, const QString& name, const QString& caption, TwipsRect rect,
                       const QFont& font, std::optional<Rgb> fore = std::nullopt,
                       std::optional<Rgb> back = std::nullopt);

// A command button (a CaptionButton); `face` colours the button's face.
QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption,
                         TwipsRect rect, const QFont& font, std::optional<Rgb> face = std::nullopt);

QRadioButton* make_option(QWidget* parent, const QString& name, const QString& caption,
                          TwipsRect rect, const QFont& font, std::optional<Rgb> fore,
                          std::optional<Rgb> back);

QGroupBox* make_frame(QWidget* parent, const QString& name, const QString& caption, TwipsRect rect,
                      const QFont& font, std::optional<Rgb> fore, std::optional<Rgb> back);

}  // namespace morvanex
