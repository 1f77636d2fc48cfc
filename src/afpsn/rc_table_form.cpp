// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/rc_table_form.h"

#include "afpsn/network/network_handover.h"
#include "afpsn/network/response.h"
#include "afpsn/rc_table_messages.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <algorithm>
#include <variant>

#include "common/numbers.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/flex_grid.h"
#include "common/ui/fonts.h"
#include "common/ui/print_service.h"
#include "common/ui/sheet_view.h"
#include "common/ui/twips.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"

namespace morvanex {

using namespace rc_table_messages;

namespace {

const Rgb kTitleColour = from_bgr(0x00404080);
const Rgb kHintColour = from_bgr(0x00800000);
// System colour 1, the desktop colour of the classic scheme.
const Rgb kDesktopColour{0, 128, 128};

// The column of row names is wider than the stage columns.
constexpr double kNameColumnTwips = 900;

// Rows fill the grid's height and the stage columns share what the name column leaves.
void fit_cells(FlexGrid* grid) {
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    const int inner_width = grid->width() - 2 * grid->frameWidth();
    const int inner_height = grid->height() - 2 * grid->frameWidth();
    const int rows = grid->rowCount();
    const int cols = grid->columnCount();
    for (int r = 0; r < rows; ++r) {
        grid->setRowHeight(r, inner_height * (r + 1) / rows - inner_height * r / rows);
    }
    const int name_width = twips_to_px(grid, kNameColumnTwips);
    grid->setColumnWidth(0, name_width);
    const int stage_width = inner_width - name_width;
    for (int c = 1; c < cols; ++c) {
        grid->setColumnWidth(c, stage_width * c / (cols - 1) - stage_width * (c - 1) / (cols - 1));
    }
}

}  // namespace

RcTableForm::RcTableForm()
    : ToolForm(window_names::rc_table, QStringLiteral("RC Table"), 10830, 8235,
               Rgb{240, 240, 240}) {
    setFont(gothic_font(9.75, true));
    // The canvas prints a little smaller than the window's font: the pole frequencies stand
    // only 45 units (860 twips) apart, and at 9.75 pt a ten-stage design's "25047.67" ran
    // into its neighbour.
    sheet().set_font_size(9);
    sheet().set_font_bold(true);
    build_controls();
}

void RcTableForm::build_controls() {
    const FontSpec window_font{9.75};
    const FontSpec small_bold{9};
    const FontSpec small{9, false};

    // Captions are one line each: widen a label when the font needs more room than it was
    // given, rather than wrap it below its own height.
    const auto one_line = [this](const LabelSpec& spec) {
        ClickLabel* label = add_label(spec);
        label->setWordWrap(false);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        return label;
    };
    ClickLabel* title =
        one_line({"Label1", "R and C table", {240, 120, 2535, 375}, {18}, kTitleColour, true});
    connect(title, &ClickLabel::clicked, this, show_explanation);
    add_button({"Command4", "How to realize", {3000, 360, 1815, 615}, small_bold},
               show_how_to_realize);
    ClickLabel* credit =
        one_line({"Label2", "Morvanex project", {5520, 360, 4335, 255}, small_bold, {}, true});
    connect(credit, &ClickLabel::clicked, this, show_explanation);
    one_line(
        {"Label4", "Wide range AFPSN design", {7200, 720, 2175, 255}, small, kTitleColour, true});

    prompt_ = add_label(
        {"Label5", "I wanna new value.", {6840, 4800, 1, 1}, small_bold, kDesktopColour, true});
    prompt_->setWordWrap(false);
    prompt_->adjustSize();  // sized to its text

    entry_ =
        add_entry({"Text1", {7200, 5040, 1095, 375}, window_font, "セルの数値を入れる"}, nullptr);
    entry_->set_clear_on_focus(true);
    connect(entry_, &EntryBox::focus_in, prompt_, &QLabel::show);

    QPushButton* input = add_button({"Command2", "Input", {8400, 5040, 975, 375}, small},
                                    [this] { input_clicked(); });
    input->setDefault(true);
    // Enter in the box does not accept the box itself: it presses the default button.
    connect(entry_, &EntryBox::accepted, input, &QPushButton::click);

    one_line({"Label3",
              "Click each cell below to change R or C",
              {3240, 5160, 3975, 255},
              window_font,
              kHintColour,
              true});

    grid_ = new FlexGrid(this, QStringLiteral("MSFlexGrid1"), afpsn::kGridRows, afpsn::kGridCols);
    // A little smaller than the window's font, so a capacitor such as "1191.44" fits its
    // column with room to spare.
    grid_->setFont(font_of(small));
    place_twips(grid_, 240, 5640, 9975, 1575);
    fit_cells(grid_);
    connect(grid_, &FlexGrid::leave_cell, grid_, &FlexGrid::reset_cell_background);
    connect(grid_, &FlexGrid::cell_clicked, this, &RcTableForm::cell_clicked);
    // Moving with the arrow keys changes the current cell too; it shows where a value goes.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row == grid_->current_row() && col == grid_->current_col()) {
            grid_->set_cell_background(row, col, colours::dark_grey);
        }
    });

    add_button({"Command1", "Return to AFPSN", {8640, 7440, 2055, 495}, window_font},
               [this] { return_to_afpsn(); });
    add_print_button({"Command3", "PRINT", {240, 7680, 735, 375}, small_bold});
    add_response_entry();
}

void RcTableForm::add_response_entry() {
    // The grid and the strip (the window's own canvas) both offer it.
    for (QWidget* where : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(this)}) {
        where->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* entry = new QAction(window_entries::response, where);
        where->addAction(entry);
        connect(entry, &QAction::triggered, this, &RcTableForm::open_response);
    }
    grid_->setToolTip(window_entries::response_tooltip);
}

void RcTableForm::open_response() {
    auto* response = WindowServices::get().show_as<afpsn::NetworkHandover>(window_names::response);
    if (!response) return;
    switch (afpsn::check_table(table_)) {
        case afpsn::TableRefusal::NoStages:
            response->show_no_network(
                "The table holds no designed stage: design a network in the AF PSN window "
                "first.");
            return;
        case afpsn::TableRefusal::MissingValue:
            response->show_no_network(
                "A stage of the table has a resistor or capacitor of zero or no value, so it "
                "has no pole: no response can be computed.");
            return;
        case afpsn::TableRefusal::None:
            break;
    }
    response->show_network(afpsn::network_from_table(table_),
                           QStringLiteral("R and C table: %1 stages, with the values as edited")
                               .arg(table_.stages)
                               .toStdString());
}

void RcTableForm::on_load() {
    move_twips(1500, 1000);
    prompt_->hide();
    grid_->set_current(1, 1);
    grid_->set_cell_background(1, 1, colours::dark_grey);
}

void RcTableForm::show_design(const afpsn::Design& design) {
    table_ = afpsn::rc_table_of(design);

    sheet().cls();
    afpsn::draw_rc_strip(sheet(), design, table_.stages);
    const afpsn::GridTexts texts = afpsn::rc_grid_texts(design, table_.stages);
    for (int row = 0; row < afpsn::kGridRows; ++row) {
        for (int col = 0; col < afpsn::kGridCols; ++col) {
            grid_->set_cell_text(row, col, QString::fromStdString(texts[row][col]));
        }
    }
    afpsn::draw_rc_settings(sheet(), design.seido, design.f_cent);
}

void RcTableForm::cell_clicked(int row, int col) {
    grid_->set_cell_background(row, col, colours::dark_grey);
    if (entry_->hasFocus()) {
        // The box gets the focus again, as after any click on the grid: empty it and ask.
        entry_->clear();
        prompt_->show();
    } else {
        entry_->setFocus(Qt::OtherFocusReason);
    }
}

void RcTableForm::input_clicked() {
    const QString typed = entry_->text();
    const int row = grid_->current_row();
    const int col = grid_->current_col();
    const afpsn::RcEditResult result = afpsn::accept_entry(table_, row, col, typed.toStdString());
    const auto* edit = std::get_if<afpsn::RcEdit>(&result);
    if (!edit) {
        show_refusal(std::get<afpsn::RcRefusal>(result), table_.stages);
        return;
    }
    grid_->set_cell_text(row, col, typed);
    entry_->clear();
    prompt_->hide();
    grid_->set_cell_text(edit->row, col, QString::fromStdString(edit->text));
    // The partner cell becomes current: the next value typed goes there.
    grid_->set_current(edit->row, col);
    grid_->set_cell_background(edit->row, col, colours::dark_grey);
}

void RcTableForm::return_to_afpsn() {
    // The AF PSN window redraws its graph when its activation runs, after this handler.
    navigate_to(window_names::afpsn);
}

void RcTableForm::on_close_box() {
    return_to_afpsn();
}

}  // namespace morvanex
