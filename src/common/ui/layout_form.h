// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the windows of our own (Response, Optimum, and the filter response and LC
// designer to come), as ToolForm is for the designers' windows. They are laid out by Qt's
// layouts rather than placed in twips: a window is a stack of areas (rows, columns side by
// side, framed panels, plots, grids), and its rows are declared as lists of pieces (words,
// number fields, figures, check boxes, buttons, choices, exports) built here in one way. So
// every such window has the same boxes, spacing and names for the scenario driver, and Enter,
// a click or a toggle reaches it the same way.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>
#include <vector>

#include "common/ui/export_button.h"
#include "common/ui/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace morvanex {

class FlexGrid;
class NumberBox;
class PlotPanel;

// The pieces of a row, declared left to right. A piece with a name is a control the scenario
// driver finds by that name; `into`, when given, receives the control made.
namespace piece {

// Words of no name: a caption or a unit.
struct Words {
    QString text;
};
// A box for a number; taking the focus selects its text. Enter in it runs `on_enter`.
struct Field {
    QString name;
    QString text;
    QString tooltip;
    NumberBox** into = nullptr;
    std::function<void()> on_enter = {};
};
// What the window shows: a figure (bold when the window is about it), a source, a read-out.
struct Figure {
    QString name;
    QLabel** into = nullptr;
    QString text = {};
    bool bold = false;
    int stretch = 0;
};
struct Check {
    QString name;
    QString caption;
    QString tooltip;
    QCheckBox** into = nullptr;
    std::function<void(bool checked)> on_toggle = {};
};
struct Button {
    QString name;
    QString caption;
    QString tooltip = {};
    QPushButton** into = nullptr;
    std::function<void()> on_click = {};
};
// One item of a list, read when needed; `on_choose`, when given, runs when another item is
// chosen.
struct Choice {
    QString name;
    QStringList items;
    QString tooltip;
    QComboBox** into = nullptr;
    std::function<void(int index)> on_choose = {};
};
struct Progress {
    QString name;
    QProgressBar** into = nullptr;
    int stretch = 1;
};
// Asks where to save, writes there with `write` (false after a message said why it could
// not) and names the file written on the status line.
struct Export {
    ExportButtonSpec spec;
    std::function<bool(const QString& path)> write;
};
// The window's status line: the file saved, the work going on ("Status").
struct Status {};
struct Gap {
    int pixels;
};
struct Stretch {};

}  // namespace piece

using RowPiece = std::variant<piece::Words, piece::Field, piece::Figure, piece::Check,
                              piece::Button, piece::Choice, piece::Progress, piece::Export,
                              piece::Status, piece::Gap, piece::Stretch>;

// A row of a field grid: its caption, the field (a number box or a choice) and its unit.
struct GridRow {
    QString caption;
    std::variant<piece::Field, piece::Choice> field;
    QString unit = {};
};

class LayoutForm : public Form {
    Q_OBJECT
  public:
    // `refusal_title` is the title of the messages that refuse what was entered; the window
    // opens at `size` pixels and keeps whatever size the user gives it.
    LayoutForm(const QString& name, const QString& caption, const QString& refusal_title,
               QSize size);

  protected:
    // An area stacks what is added to it from the top: the window itself, a column, a panel.
    // Columns side by side come from add_columns. `stretch` shares out the room left over.
    QWidget* add_row(QWidget* area, const std::vector<RowPiece>& pieces, int stretch = 0);
    QWidget* add_field_grid(QWidget* area, const std::vector<GridRow>& rows);
    // An area whose areas stand side by side.
    QWidget* add_columns(QWidget* area, int stretch = 0);
    QWidget* add_column(QWidget* area, int stretch = 0);
    QGroupBox* add_panel(QWidget* area, const QString& name, const QString& caption,
                         int stretch = 0);
    PlotPanel* add_plot(QWidget* area, const QString& name, int stretch = 0);
    FlexGrid* add_grid(QWidget* area, const QString& name, int rows, int cols, int stretch = 0);
    // Words that wrap within their area, such as a note under a plot.
    QLabel* add_note(QWidget* area, const QString& name, int stretch = 0);

    // Refuses what was entered: the message, under the window's title for refusals.
    void refuse(const QString& why);
    // The box takes the focus with its text selected, so that what is typed next replaces it.
    static void select_for_retyping(QLineEdit* box);
    // The status line; the window must have one (piece::Status).
    void show_status(const QString& text);

  private:
    QWidget* make_piece(QWidget* row, const RowPiece& piece);
    void place(QWidget* area, QWidget* widget, int stretch);

    QString refusal_title_;
    QLabel* status_ = nullptr;
};

}  // namespace morvanex
