// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/optimum/optimum_form.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <cmath>

#include "afpsn/design.h"
#include "afpsn/network/spice_export.h"
#include "afpsn/optimum/optimum_texts.h"
#include "afpsn/optimum/remembered_optimum.h"
#include "afpsn/parts/parts_panel.h"
#include "common/numbers.h"
#include "common/ui/export_file.h"
#include "common/ui/flex_grid.h"
#include "common/ui/number_box.h"
#include "common/ui/plot_panel.h"
#include "common/ui/qt_text.h"
#include "common/ui/remembered_settings.h"
#include "common/ui/window_names.h"

namespace morvanex {

namespace {

using Refusal = afpsn::OptimumSettings::Refusal;

// What this window remembers across runs, under its name.
const QString kOptimumMemory = QStringLiteral("Optimum");

// Indexes of the poles grid's columns. kColumns is their count and sizes both the grid and the
// headings array; row 0 of the grid holds the headings.
enum Column { kSectionColumn, kLineColumn, kPoleColumn, kRColumn, kCColumn, kColumns };

}  // namespace

// The order matters: build_controls creates the boxes that restore_remembered writes into, and
// show_design runs last so the first display already reflects any restored settings.
OptimumForm::OptimumForm()
    : LayoutForm(window_names::optimum, QStringLiteral("Optimum AF PSN"),
                 QStringLiteral(" Optimum"), {1100, 900}) {
    build_controls();
    restore_remembered();
    show_design();
}

// Remembered settings are used only if they parse and the state accepts them as a whole; otherwise
// the defaults stay in force and the boxes keep the texts they were built with.
void OptimumForm::restore_remembered() {
    const auto s = afpsn::remembered_optimum(remembered(kOptimumMemory));
    // accept_settings copies the whole settings, standard_values included, so the state already
    // rounds as remembered; the check box below only brings the widget in line.
    if (!s || state_.accept_settings(*s) != Refusal::None) return;
    show_settings_texts();
    if (auto* standard = findChild<QCheckBox*>(QStringLiteral("StandardValues"))) {
        standard->setChecked(s->standard_values);
    }
}

void OptimumForm::build_controls() {
    add_row(this, settings_row());
    add_row(
        this,
        {
            piece::Words{QStringLiteral("For the target:")},
            piece::Figure{
                .name = QStringLiteral("SectionsNeeded"), .into = &sections_needed_, .bold = true},
            piece::Gap{24},
            piece::Words{QStringLiteral("Worst suppression of the design in the band:")},
            piece::Figure{
                .name = QStringLiteral("WorstSuppression"), .into = &worst_, .bold = true},
            piece::Stretch{},
        });

    // Messages from the parts panel go through this form's refuse, like the form's own refusals.
    parts_ = new PartsPanel(this, [this](const QString& why) { refuse(why); }, {});
    add_row(this, parts_->settings_row());

    QWidget* middle = add_columns(this, 1);
    // The grid starts with the heading row only; show_poles sets the row count for each design.
    poles_ = add_grid(middle, QStringLiteral("Poles"), 1, kColumns, 2);
    const char* headings[kColumns] = {"", "Line", "Pole (Hz)", "R (kΩ)", "C (nF)"};
    for (int c = 0; c < kColumns; ++c) poles_->set_cell_text(0, c, QString::fromUtf8(headings[c]));
    poles_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    poles_->setToolTip(
        QStringLiteral("Each section: R in series to the non-inverting input, "
                       "C from there to ground; the pole is 1 / (2 pi R C)"));
    QWidget* plot_column = add_column(middle, 3);
    plot_ = add_plot(plot_column, QStringLiteral("SuppressionPlot"), 1);
    classic_note_ = add_note(plot_column, QStringLiteral("ClassicNote"));

    FlexGrid* parts_grid =
        add_grid(this, QStringLiteral("Parts"), 2, PartsPanel::grid_columns(), 1);
    QLabel* parts_note = add_note(this, QStringLiteral("PartsNote"));
    add_row(this, parts_->measured_row());
    // Attached only after the parts grid and its note exist, since the panel is handed both.
    parts_->attach(parts_grid, parts_note);

    add_row(this, {
                      piece::Export{{QStringLiteral("ExportCsv"), QStringLiteral("Export CSV..."),
                                     QStringLiteral("afpsn-optimum.csv"),
                                     QStringLiteral("CSV files (*.csv)")},
                                    [this](const QString& path) { return export_csv(path); }},
                      piece::Export{
                          {QStringLiteral("ExportSpice"), QStringLiteral("Export SPICE netlist..."),
                           QStringLiteral("afpsn-optimum.cir"),
                           QStringLiteral("SPICE netlists (*.cir *.sp)")},
                          [this](const QString& path) { return export_spice(path); }},
                      piece::Status{},
                  });
}

// Every field opens with the settings in force. Enter in any field and the Design button share one
// callback, which reads all five boxes together.
std::vector<RowPiece> OptimumForm::settings_row() {
    const afpsn::OptimumSettings& s = state_.settings();
    const auto enter = [this] { accept_settings(); };
    // The lambda captures enter and this by reference; that works because it runs only while this
    // function builds its return value.
    const auto field = [&](const char* name, double value, const QString& tip, NumberBox** into) {
        return piece::Field{QString::fromLatin1(name), number_text(value), tip, into, enter};
    };
    const QString edge_tip = QStringLiteral("Hz, 1 to 1000000; press Enter to design");
    return {
        piece::Words{QStringLiteral("Band")},
        field("LowEdge", s.band.low, edge_tip, &low_box_),
        piece::Words{QStringLiteral("to")},
        field("HighEdge", s.band.high, edge_tip, &high_box_),
        piece::Words{QStringLiteral("Hz")},
        piece::Gap{12},
        piece::Words{QStringLiteral("Sections per line")},
        field("Sections", s.sections,
              QStringLiteral("Sections per line, 1 to 20; press Enter to design"), &sections_box_),
        piece::Gap{12},
        piece::Words{QStringLiteral("Target")},
        field("Target", s.target_db,
              QStringLiteral("dB, 10 to 150: the fewest sections that reach it"), &target_box_),
        piece::Words{QStringLiteral("dB")},
        piece::Gap{12},
        piece::Words{QStringLiteral("R")},
        field("Resistance", s.resistance_kohm,
              QStringLiteral("kΩ, every section's R; press Enter to design"), &resistance_box_),
        piece::Words{QStringLiteral("kΩ")},
        piece::Gap{12},
        // Only the rounding changes: the settings in force stay, whatever the boxes hold.
        piece::Check{QStringLiteral("StandardValues"),
                     QStringLiteral("Standard values (R to E96, C to E24)"),
                     QStringLiteral("Round every part to a value one can buy"), nullptr,
                     [this](bool rounded) {
                         // Unlike Enter, ticking the box does not read the number boxes. What is
                         // remembered is the state's settings with the new rounding, not what the
                         // boxes hold.
                         state_.round_to_standard_values(rounded);
                         remember(kOptimumMemory, afpsn::remembered_values(state_.settings()));
                         show_design();
                     }},
        piece::Gap{12},
        piece::Button{QStringLiteral("Design"), QStringLiteral("Design"),
                      QStringLiteral("Press Enter or Design to design"), nullptr, enter},
        piece::Stretch{},
    };
}

// When the reference equals the one in force, the state returns false and nothing is redrawn.
void OptimumForm::compare_with_classic(const afpsn::ClassicReference& reference) {
    if (state_.compare_with_classic(reference)) show_design();
}

void OptimumForm::accept_settings() {
    afpsn::OptimumSettings entered = state_.settings();
    // An empty or unreadable box becomes NaN, and check() then refuses it. For example, an empty
    // low edge gives EdgeNotPositive, and an empty sections box fails the whole-number test.
    entered.band = {number_in(low_box_).value_or(NAN), number_in(high_box_).value_or(NAN)};
    entered.sections = number_in(sections_box_).value_or(NAN);
    entered.target_db = number_in(target_box_).value_or(NAN);
    entered.resistance_kohm = number_in(resistance_box_).value_or(NAN);
    const Refusal refusal = state_.accept_settings(entered);
    // On a refusal the boxes are rewritten from the settings still in force, so they never show
    // values that were not designed.
    if (refusal != Refusal::None) {
        refuse(qtext(afpsn::optimum_refusal_text(refusal)));
        show_settings_texts();
        return;
    }
    // Only accepted settings are remembered, so a refused entry never reaches the next run.
    remember(kOptimumMemory, afpsn::remembered_values(state_.settings()));
    show_settings_texts();
    show_design();
}

void OptimumForm::show_settings_texts() {
    const afpsn::OptimumSettings& s = state_.settings();
    low_box_->setText(number_text(s.band.low));
    high_box_->setText(number_text(s.band.high));
    sections_box_->setText(number_text(s.sections));
    target_box_->setText(number_text(s.target_db));
    resistance_box_->setText(number_text(s.resistance_kohm));
    // The box keeps the focus after Enter: selected, the next value typed replaces it, as
    // when the box is entered.
    for (NumberBox* b : {low_box_, high_box_, sections_box_, target_box_, resistance_box_}) {
        if (b->hasFocus()) b->selectAll();
    }
}

// Everything shown here is read from the state, so this can run again after any change: new
// settings, new rounding or a new classic reference.
void OptimumForm::show_design() {
    sections_needed_->setText(
        qtext(afpsn::sections_needed_text(state_.search(), state_.settings().target_db)));
    worst_->setText(qtext(afpsn::worst_text(state_.design().worst.suppression_db)));
    show_poles();
    // Built for the design's own poles, also while its parts are shown rounded.
    afpsn::LinePoles poles;
    // The ideal pole_hz values are copied for each line, so the parts panel works from the
    // unrounded poles even when R and C are rounded.
    for (const afpsn::OptimumSection& s : state_.design().upper) poles.upper.push_back(s.pole_hz);
    for (const afpsn::OptimumSection& s : state_.design().lower) poles.lower.push_back(s.pole_hz);
    parts_->build_for(state_.design().network, state_.settings().band, poles);
    plot_->show_plot(afpsn::optimum_suppression_plot(state_.view()));
    show_classic_note();
    show_status({});
}

// The row count is one heading plus both lines. It is taken from the upper line's length, so an
// empty design leaves only the headings. For example, 3 per line gives 7 rows: upper in rows 1 to
// 3, lower in rows 4 to 6.
void OptimumForm::show_poles() {
    const afpsn::OptimumDesign& design = state_.design();
    const int per_line = static_cast<int>(design.upper.size());
    poles_->set_row_count(1 + 2 * per_line);
    int row = 1;
    const auto show_line = [&](const std::vector<afpsn::OptimumSection>& line, const char* name) {
        // row is captured by reference and keeps counting across both calls, while the section
        // number starts again at 1 for each line.
        for (std::size_t i = 0; i < line.size(); ++i, ++row) {
            const afpsn::OptimumSection& s = line[i];
            poles_->set_cell_text(row, kSectionColumn, QString::number(i + 1));
            poles_->set_cell_text(row, kLineColumn, QString::fromUtf8(name));
            poles_->set_cell_text(row, kPoleColumn, qtext(afpsn::part_value_text(s.pole_hz)));
            poles_->set_cell_text(row, kRColumn, qtext(afpsn::part_value_text(s.r_kohm)));
            poles_->set_cell_text(row, kCColumn, qtext(afpsn::part_value_text(s.c_nf)));
        }
    };
    show_line(design.upper, "upper");
    show_line(design.lower, "lower");
}

void OptimumForm::show_classic_note() {
    // The note is built from the count in force and the reference, together with the classic
    // response the view holds, which is absent when the classic could not be designed.
    classic_note_->setText(qtext(afpsn::classic_note_text(
        state_.settings().section_count(), state_.classic_reference(), state_.view().classic)));
}

bool OptimumForm::export_csv(const QString& path) {
    // The CSV holds the design's sections and the view's curves, both from the same recompute.
    return write_export(path, afpsn::optimum_csv(state_.design(), state_.view()));
}

bool OptimumForm::export_spice(const QString& path) {
    // The netlist comes from the design's network, which the header describes as carrying the same
    // R and C as the table.
    return write_export(path, afpsn::spice_netlist(state_.design().network));
}

}  // namespace morvanex
