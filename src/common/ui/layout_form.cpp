// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/layout_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/flex_grid.h"
#include "common/ui/message_service.h"
#include "common/ui/named_controls.h"
#include "common/ui/number_box.h"
#include "common/ui/plot_panel.h"

namespace morvanex {

namespace {

// Merges the lambdas below into one visitor, so std::visit runs the one whose parameter matches
// the piece held.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Stores the new control through `into` when a pointer was given and returns it either way, so a
// control can be made, kept and placed in one expression.
template <class W>
W* keep(W* made, W** into) {
    if (into) *into = made;
    return made;
}

// What a piece takes of the room a row has left: figures and bars may take it all.
int stretch_of(const RowPiece& piece) {
    if (const auto* figure = std::get_if<piece::Figure>(&piece)) return figure->stretch;
    if (const auto* bar = std::get_if<piece::Progress>(&piece)) return bar->stretch;
    // The status line takes any room the row has left, so its text can grow to the right edge.
    // Every other control keeps its natural width.
    return std::holds_alternative<piece::Status>(piece) ? 1 : 0;
}

// An area without margins of its own: what it holds lines up with the rows around it.
QWidget* bare_area(QWidget* area, QBoxLayout* layout) {
    // Without zeroed margins, each nested area would add its own inset, and its contents would
    // stand further in than the rows beside it.
    layout->setContentsMargins(0, 0, 0, 0);
    area->setLayout(layout);
    return area;
}

}  // namespace

LayoutForm::LayoutForm(const QString& name, const QString& caption, const QString& refusal_title,
                       QSize size)
    : Form(name, caption), refusal_title_(refusal_title) {
    // The window itself is the top area: this vertical layout, owned by the window, is what
    // place() finds when `this` is the area.
    new QVBoxLayout(this);
    // Pixels, through Qt's own resize; the twips sizing of Form is not used for these windows.
    resize(size);
}

void LayoutForm::place(QWidget* area, QWidget* widget, int stretch) {
    // qobject_cast gives null for any layout that is not a box layout. The widget that
    // add_field_grid returns holds a grid layout, so it cannot serve as an area.
    auto* layout = qobject_cast<QBoxLayout*>(area->layout());
    Q_ASSERT(layout);  // every area the base makes stacks or lines up its contents
    layout->addWidget(widget, stretch);
}

QWidget* LayoutForm::make_piece(QWidget* row, const RowPiece& piece) {
    return std::visit(
        Overloaded{
            [row](const piece::Words& p) -> QWidget* { return new QLabel(p.text, row); },
            [this, row](const piece::Field& p) -> QWidget* {
                NumberBox* box = keep(number_box(row, p.name, p.text, p.tooltip), p.into);
                // The window is the connection's context, so the handler is disconnected when the
                // window is destroyed. No handler means no connection.
                if (p.on_enter) connect(box, &QLineEdit::returnPressed, this, p.on_enter);
                return box;
            },
            [row](const piece::Figure& p) -> QWidget* {
                return keep(named_label(row, p.name, p.text, p.bold), p.into);
            },
            [this, row](const piece::Check& p) -> QWidget* {
                auto* check = keep(new QCheckBox(p.caption, row), p.into);
                check->setObjectName(p.name);
                check->setToolTip(p.tooltip);
                if (p.on_toggle) connect(check, &QCheckBox::toggled, this, p.on_toggle);
                return check;
            },
            [this, row](const piece::Button& p) -> QWidget* {
                QPushButton* button = keep(named_button(row, p.name, p.caption), p.into);
                // Button's tooltip defaults to empty, and an empty tooltip is left unset.
                if (!p.tooltip.isEmpty()) button->setToolTip(p.tooltip);
                if (p.on_click) connect(button, &QPushButton::clicked, this, p.on_click);
                return button;
            },
            [this, row](const piece::Choice& p) -> QWidget* {
                auto* choice = keep(new QComboBox(row), p.into);
                choice->setObjectName(p.name);
                choice->addItems(p.items);
                choice->setToolTip(p.tooltip);
                if (p.on_choose) {
                    // The items are added before connecting, so the first item becoming current
                    // while the list fills does not call on_choose.
                    connect(choice, &QComboBox::currentIndexChanged, this, p.on_choose);
                }
                return choice;
            },
            [row](const piece::Progress& p) -> QWidget* {
                auto* bar = keep(new QProgressBar(row), p.into);
                bar->setObjectName(p.name);
                // Starts the bar at 0 rather than in QProgressBar's reset state.
                bar->setValue(0);
                return bar;
            },
            [this, row](const piece::Export& p) -> QWidget* {
                // Once `write` has succeeded, the path goes to the status line through
                // show_status, so a window with an Export piece needs a Status piece as well.
                return export_button(row, p.spec, p.write, [this](const QString& path) {
                    show_status(QStringLiteral("Saved ") + path);
                });
            },
            [this, row](const piece::Status&) -> QWidget* {
                // Only one status line is remembered: if a window declared two, show_status would
                // write to the one made last.
                status_ = named_label(row, QStringLiteral("Status"), {});
                return status_;
            },
            // Room, not controls: add_row lays these out itself.
            [](const piece::Gap&) -> QWidget* { return nullptr; },
            [](const piece::Stretch&) -> QWidget* { return nullptr; },
        },
        piece);
}

QWidget* LayoutForm::add_row(QWidget* area, const std::vector<RowPiece>& pieces, int stretch) {
    // Each row is a widget of its own with a horizontal line, so it can be placed in any area like
    // any other widget.
    auto* row = new QWidget(area);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    for (const RowPiece& piece : pieces) {
        if (const auto* gap = std::get_if<piece::Gap>(&piece)) {
            line->addSpacing(gap->pixels);
        } else if (std::holds_alternative<piece::Stretch>(piece)) {
            // Pushes the pieces after it to the right. Several stretches in one row share the free
            // room equally.
            line->addStretch(1);
        } else {
            // The piece's stretch shares out room within the row; the row's own `stretch` below
            // shares room within the area.
            line->addWidget(make_piece(row, piece), stretch_of(piece));
        }
    }
    place(area, row, stretch);
    return row;
}

QWidget* LayoutForm::add_field_grid(QWidget* area, const std::vector<GridRow>& rows) {
    auto* fields = new QWidget(area);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    for (const GridRow& row : rows) {
        // Each grid field is widened into a RowPiece so that make_piece builds it exactly as it
        // would in a row, with the same names, tooltips and handlers.
        QWidget* field = std::visit(
            [this, fields](const auto& piece) { return make_piece(fields, RowPiece(piece)); },
            row.field);
        grid->addWidget(new QLabel(row.caption, fields), r, 0);
        grid->addWidget(field, r, 1);
        // An empty unit still makes a label, so column 2 exists on every row.
        grid->addWidget(new QLabel(row.unit, fields), r, 2);
        ++r;
    }
    // The fields keep their own width; the room left over stays to their right.
    grid->setColumnStretch(3, 1);
    // Stretch 0: the grid takes only the height its rows need.
    place(area, fields, 0);
    return fields;
}

QWidget* LayoutForm::add_columns(QWidget* area, int stretch) {
    // The new layout is installed on the new widget with zero margins, so the columns line up with
    // the rows above and below.
    QWidget* columns = bare_area(new QWidget(area), new QHBoxLayout());
    place(area, columns, stretch);
    return columns;
}

QWidget* LayoutForm::add_column(QWidget* area, int stretch) {
    QWidget* column = bare_area(new QWidget(area), new QVBoxLayout());
    place(area, column, stretch);
    return column;
}

QGroupBox* LayoutForm::add_panel(QWidget* area, const QString& name, const QString& caption,
                                 int stretch) {
    auto* panel = new QGroupBox(caption, area);
    panel->setObjectName(name);
    // Unlike columns, a panel keeps its layout's default margins, so its contents stand inside the
    // frame and caption.
    new QVBoxLayout(panel);
    place(area, panel, stretch);
    return panel;
}

PlotPanel* LayoutForm::add_plot(QWidget* area, const QString& name, int stretch) {
    // PlotPanel gets the name itself, so place only has to add it to the area.
    auto* plot = new PlotPanel(area, name);
    place(area, plot, stretch);
    return plot;
}

FlexGrid* LayoutForm::add_grid(QWidget* area, const QString& name, int rows, int cols,
                               int stretch) {
    auto* grid = new FlexGrid(area, name, rows, cols);
    place(area, grid, stretch);
    return grid;
}

QLabel* LayoutForm::add_note(QWidget* area, const QString& name, int stretch) {
    QLabel* note = named_label(area, name, {});
    // Word wrap lets the note follow the area's width instead of widening the window to fit one
    // long line.
    note->setWordWrap(true);
    place(area, note, stretch);
    return note;
}

void LayoutForm::refuse(const QString& why) {
    // message_box translates both texts and returns once the box is dismissed.
    message_box(why, refusal_title_);
}

void LayoutForm::select_for_retyping(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    // Selecting after taking the focus means the next keystroke replaces the whole text.
    box->selectAll();
}

void LayoutForm::show_status(const QString& text) {
    // status_ stays null until make_piece has built a piece::Status.
    status_->setText(text);
}

}  // namespace morvanex
