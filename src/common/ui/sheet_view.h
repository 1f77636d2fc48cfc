// SPDX-License-Identifier: GPL-3.0-or-later
// A picture box: a control that shows a Sheet on a background colour. Its canvas is the
// whole control; resizing it in twips resizes the sheet.
#pragma once

#include <QWidget>

#include "common/sheet.h"

namespace morvanex {

class SheetView : public QWidget {
    Q_OBJECT
  public:
    SheetView(QWidget* parent, const QString& name, Rgb background = {255, 255, 255});

    Sheet& sheet() { return sheet_; }
    const Sheet& sheet() const { return sheet_; }
    Rgb background() const { return background_; }
    void set_background(Rgb background);

    // Position and size in twips; the sheet takes the new size.
    void place(double left, double top, double width, double height);
    void resize_twips(double width, double height);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Sheet sheet_;
    Rgb background_;
};

// Paints a sheet over a background on a widget at the widget's DPI.
void paint_sheet_on(QWidget* widget, const Sheet& sheet, Rgb background);

}  // namespace morvanex
