// SPDX-License-Identifier: GPL-3.0-or-later
// A grid of text cells with one fixed row and one fixed column (row 0 and column 0, which
// hold headings and can never become the current cell). The window decides what a click and
// leaving a cell mean; the grid reports both.
#pragma once

#include <QTableWidget>

#include "common/sheet.h"

namespace morvanex {

class FlexGrid : public QTableWidget {
    Q_OBJECT
  public:
    FlexGrid(QWidget* parent, const QString& name, int rows, int cols);

    // Rows added get empty cells; when the current row goes, the first row becomes current.
    void set_row_count(int rows);

    QString cell_text(int row, int col) const;
    void set_cell_text(int row, int col, const QString& text);

    Rgb cell_background(int row, int col) const;
    void set_cell_background(int row, int col, Rgb color);
    void reset_cell_background(int row, int col);  // back to the grid's default

    int current_row() const { return row_; }
    int current_col() const { return col_; }
    // Moves the current cell (reporting the cell that is left). Fixed cells are refused.
    void set_current(int row, int col);

    // What a mouse click on the cell does: the cell becomes current, then `cell_clicked`.
    void click_cell(int row, int col);

  signals:
    void leave_cell(int row, int col);
    void cell_clicked(int row, int col);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void fill_rows(int first_row);
    bool is_scrollable_cell(int row, int col) const;
    int row_ = 1;
    int col_ = 1;
};

}  // namespace morvanex
