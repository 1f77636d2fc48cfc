// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/flex_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "common/ui/qt_colour.h"

namespace morvanex {

namespace {
// The grey of row 0 and column 0. reset_cell_background restores it, or the white below, by the
// same row-or-column rule as fill_rows.
const QColor kFixedBackground(212, 208, 200);
const QColor kCellBackground(255, 255, 255);
}  // namespace

FlexGrid::FlexGrid(QWidget* parent, const QString& name, int rows, int cols)
    : QTableWidget(rows, cols, parent) {
    // Headers, editing and selection are turned off; strong focus lets the grid take arrow keys.
    // fill_rows(0) gives every cell an item, so the accessors below find one.
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    fill_rows(0);
    connect(this, &QTableWidget::cellClicked, this, &FlexGrid::click_cell);
}

// Items are created only from first_row on, so rows already present keep their text and colours
// when rows are added. Each item is enabled but neither selectable nor editable.
void FlexGrid::fill_rows(int first_row) {
    for (int r = first_row; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            auto* item = new QTableWidgetItem();
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(r == 0 || c == 0 ? kFixedBackground : kCellBackground);
            setItem(r, c, item);
        }
    }
}

void FlexGrid::set_row_count(int rows) {
    const int before = rowCount();
    setRowCount(rows);
    fill_rows(before);
    // If the current row was removed and at least one scrollable row remains, row 1 in the same
    // column becomes current. With one row or none left, the current cell is not moved.
    if (row_ >= rows && rows > 1) set_current(1, col_);
}

// Only cells whose row and column are both at least 1 and inside the grid qualify. Headings,
// negative indexes and cells past the end are refused.
bool FlexGrid::is_scrollable_cell(int row, int col) const {
    return row >= 1 && col >= 1 && row < rowCount() && col < columnCount();
}

QString FlexGrid::cell_text(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    // A cell with no item reads as an empty string.
    return cell ? cell->text() : QString();
}

void FlexGrid::set_cell_text(int row, int col, const QString& text) {
    if (QTableWidgetItem* cell = item(row, col)) cell->setText(text);
}

Rgb FlexGrid::cell_background(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    // A cell with no item gives a default Rgb.
    if (!cell) return {};
    const QColor c = cell->background().color();
    return rgb(c.red(), c.green(), c.blue());
}

void FlexGrid::set_cell_background(int row, int col, Rgb color) {
    if (QTableWidgetItem* cell = item(row, col)) cell->setBackground(to_qcolor(color));
}

void FlexGrid::reset_cell_background(int row, int col) {
    if (QTableWidgetItem* cell = item(row, col)) {
        cell->setBackground(row == 0 || col == 0 ? kFixedBackground : kCellBackground);
    }
}

void FlexGrid::set_current(int row, int col) {
    // The early return for the same cell means leave_cell fires only on a real move. It fires
    // before row_ and col_ change, so current_row() still names the cell being left.
    if (!is_scrollable_cell(row, col) || (row == row_ && col == col_)) return;
    emit leave_cell(row_, col_);
    row_ = row;
    col_ = col;
    // NoUpdate moves Qt's current index without touching the selection, which is disabled anyway.
    setCurrentCell(row, col, QItemSelectionModel::NoUpdate);
}

// Clicks on fixed cells are ignored. Otherwise the cell becomes current, emitting leave_cell if it
// moved, and cell_clicked follows even when the cell was already current.
void FlexGrid::click_cell(int row, int col) {
    if (!is_scrollable_cell(row, col)) return;
    set_current(row, col);
    emit cell_clicked(row, col);
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    // The keyboard moves the current cell and "clicks" it, so the grid works without a mouse.
    switch (event->key()) {
        case Qt::Key_Up:
            // Moves past an edge are refused by set_current, so for example Up from row 1 stays on
            // row 1.
            set_current(row_ - 1, col_);
            break;
        case Qt::Key_Down:
            set_current(row_ + 1, col_);
            break;
        case Qt::Key_Left:
            set_current(row_, col_ - 1);
            break;
        case Qt::Key_Right:
            set_current(row_, col_ + 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            click_cell(row_, col_);
            break;
        default:
            // Other keys, Tab and Page Up among them, go to QTableWidget and keep its own accept
            // state.
            QTableWidget::keyPressEvent(event);
            return;
    }
    // Handled keys are accepted so they do not reach the parent.
    event->accept();
}

}  // namespace morvanex
