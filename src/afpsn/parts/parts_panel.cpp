// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/parts_panel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <cmath>

#include "afpsn/network/spice_export.h"
#include "afpsn/parts/owned_values.h"
#include "afpsn/parts/parts_texts.h"
#include "common/ui/export_file.h"
#include "common/ui/flex_grid.h"
#include "common/ui/message_service.h"
#include "common/ui/number_box.h"
#include "common/ui/qt_text.h"

namespace morvanex {

namespace parts_panel {

// The items of the combo boxes, in the order of their enums.
const QStringList kCapacitorItems = {QStringLiteral("Ideal"), QStringLiteral("E6"),
                                     QStringLiteral("E12"), QStringLiteral("E24"),
                                     QStringLiteral("My values")};
// The items must stay in the order of ResistorMake, because the combo index is cast straight to
// the enum.
const QStringList kResistorItems = {QStringLiteral("E96"), QStringLiteral("E96 pairs"),
                                    QStringLiteral("E24 pairs")};

}  // namespace parts_panel

// refuse_ shows a refusal message, and changed_ is called after each redraw in show_list.
PartsPanel::PartsPanel(QObject* parent, std::function<void(const QString&)> refuse,
                       std::function<void()> changed)
    : QObject(parent), refuse_(std::move(refuse)), changed_(std::move(changed)) {}

int PartsPanel::grid_columns() {
    return afpsn::kPartsColumns;
}

// The pieces fill the member widget pointers when the row is built, so attach can use them only
// after this row exists. A choice in either combo box and Enter in any field all go through
// accept_settings, which reads every box at once.
std::vector<RowPiece> PartsPanel::settings_row() {
    const afpsn::PartsEntry& e = state_.entry();
    const auto enter = [this] { accept_settings(); };
    const auto choose = [this](int) { accept_settings(); };
    const QString level_tip =
        QStringLiteral("kΩ, 0.01 to 10000: each section's resistor lies within the range");
    return {
        piece::Words{QStringLiteral("Capacitors")},
        piece::Choice{QStringLiteral("Capacitors"), parts_panel::kCapacitorItems,
                      QStringLiteral("Where the capacitors come from: each resistor is then "
                                     "made for its section's pole"),
                      &capacitors_, choose},
        piece::Words{QStringLiteral("Resistors")},
        piece::Choice{QStringLiteral("Resistors"), parts_panel::kResistorItems,
                      QStringLiteral("One E96 part, or two in series"), &resistors_, choose},
        piece::Gap{8},
        piece::Words{QStringLiteral("My values")},
        piece::Field{QStringLiteral("MyValues"), qtext(e.owned_text),
                     QStringLiteral("The capacitors you own, such as 1n 2.2n 4.7n 10n (p, n, "
                                    "u or µ; a bare number is nF); press Enter to use them"),
                     &owned_box_, enter},
        piece::Gap{8},
        piece::Words{QStringLiteral("R from")},
        piece::Field{QStringLiteral("LevelLow"), number_text(e.r_low_kohm), level_tip,
                     &level_low_box_, enter},
        piece::Words{QStringLiteral("to")},
        piece::Field{QStringLiteral("LevelHigh"), number_text(e.r_high_kohm), level_tip,
                     &level_high_box_, enter},
        piece::Words{QStringLiteral("kΩ")},
        piece::Gap{12},
        piece::Words{QStringLiteral("Parts list worst:")},
        piece::Figure{.name = QStringLiteral("NominalWorst"),
                      .into = &nominal_worst_,
                      .text = QStringLiteral("-"),
                      .bold = true},
        piece::Stretch{},
    };
}

// The measured capacitance applies to whichever grid row is current when Enter is pressed.
std::vector<RowPiece> PartsPanel::measured_row() {
    return {
        piece::Words{QStringLiteral("Measured C of the section chosen in the grid")},
        piece::Field{QStringLiteral("MeasuredC"),
                     {},
                     QStringLiteral("nF (or with p, n, u): press Enter for the resistor that "
                                    "restores the section's pole"),
                     &measured_box_,
                     [this] { accept_measured(); }},
        piece::Button{QStringLiteral("ClearMeasured"), QStringLiteral("Forget measured"),
                      QStringLiteral("Back to the capacitors as bought"), nullptr,
                      [this] {
                          // Drops the measured capacitors, then redraws so the grid shows the
                          // parts as bought.
                          state_.clear_measured();
                          show_list();
                      }},
        piece::Gap{12},
        piece::Export{{QStringLiteral("ExportPartsCsv"), QStringLiteral("Export parts CSV..."),
                       QStringLiteral("afpsn-parts.csv"), QStringLiteral("CSV files (*.csv)")},
                      [this](const QString& path) {
                          // has_list_to_export reports why there is nothing to export, and the &&
                          // keeps any file from being written in that case.
                          return has_list_to_export() &&
                                 write_export(path, afpsn::parts_csv(state_));
                      }},
        piece::Export{
            {QStringLiteral("ExportPartsSpice"), QStringLiteral("Export parts SPICE netlist..."),
             QStringLiteral("afpsn-parts.cir"), QStringLiteral("SPICE netlists (*.cir *.sp)")},
            [this](const QString& path) {
                const std::optional<afpsn::Network> built = built_network();
                // built is dereferenced only after has_list_to_export confirms a list, and
                // built_network gives a network whenever there is a list.
                return has_list_to_export() && write_export(path, afpsn::spice_netlist(*built));
            }},
        piece::Stretch{},
    };
}

// Dereferences the widgets made by settings_row and measured_row, so it must come after both rows
// are built.
void PartsPanel::attach(FlexGrid* grid, QLabel* note) {
    grid_ = grid;
    note_ = note;
    owned_box_->setMaximumWidth(220);
    // The combo boxes open on the settings in force, without choosing anything.
    const QSignalBlocker block_capacitors(capacitors_);
    const QSignalBlocker block_resistors(resistors_);
    capacitors_->setCurrentIndex(static_cast<int>(state_.entry().capacitors));
    resistors_->setCurrentIndex(static_cast<int>(state_.entry().resistors));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setToolTip(QStringLiteral(
        "Each section as it is bought; click a section and type its measured C below. dB/%: "
        "what the worst suppression loses per percent such a part is off"));
    // Draws the grid now that it is attached, since show_list does nothing without a grid.
    show_list();
}

void PartsPanel::build_for(const afpsn::Network& as_designed, const afpsn::Band& band,
                           const std::optional<afpsn::LinePoles>& poles) {
    // Poles given by the caller take precedence. Otherwise the poles are taken from the designed
    // network's own sections.
    state_.build_for(as_designed, poles ? *poles : afpsn::poles_of(as_designed), band);
    show_list();
}

void PartsPanel::show_nothing() {
    state_.build_nothing();
    show_list();
}

bool PartsPanel::has_list_to_export() const {
    if (state_.list()) return true;
    // The message names the missing pole when one stopped the search, and otherwise says that no
    // network is shown.
    message_box(state_.missing() ? QStringLiteral("No parts list to export: ") +
                                       qtext(afpsn::missing_pole_text(
                                           *state_.missing(), state_.settings()))
                                 : QStringLiteral("No parts list to export: no network is shown."),
                kExportTitle);
    return false;
}

std::optional<afpsn::Network> PartsPanel::built_network() const {
    if (!state_.list()) return std::nullopt;
    return state_.list()->network();
}

void PartsPanel::accept_settings() {
    afpsn::PartsEntry e = state_.entry();
    // An index of −1, meaning no selection, is clamped to the first item.
    e.capacitors = static_cast<afpsn::CapacitorSource>(std::max(capacitors_->currentIndex(), 0));
    e.resistors = static_cast<afpsn::ResistorMake>(std::max(resistors_->currentIndex(), 0));
    e.owned_text = owned_box_->text().toStdString();
    // A blank or unreadable box becomes NaN, which fails every comparison in the level range test.
    e.r_low_kohm = number_in(level_low_box_).value_or(NAN);
    e.r_high_kohm = number_in(level_high_box_).value_or(NAN);
    // The whole entry is offered at once. On a refusal it does not take effect, and the boxes
    // below are reset from the entry still in force.
    const afpsn::PartsRefusal refusal = state_.accept(e);
    if (refusal != afpsn::PartsRefusal::None) {
        // The boxes show the settings in force again.
        const afpsn::PartsEntry& kept = state_.entry();
        const QSignalBlocker block_capacitors(capacitors_);
        const QSignalBlocker block_resistors(resistors_);
        capacitors_->setCurrentIndex(static_cast<int>(kept.capacitors));
        resistors_->setCurrentIndex(static_cast<int>(kept.resistors));
        level_low_box_->setText(number_text(kept.r_low_kohm));
        level_high_box_->setText(number_text(kept.r_high_kohm));
        refuse_(qtext(afpsn::parts_refusal_text(refusal, state_.refused_value())));
        // Focus goes to the box at fault. LevelOrder points at the low end, and every other
        // refusal points at the owned values.
        NumberBox* box =
            refusal == afpsn::PartsRefusal::LevelHigh ? level_high_box_
            : refusal == afpsn::PartsRefusal::LevelLow || refusal == afpsn::PartsRefusal::LevelOrder
                ? level_low_box_
                : owned_box_;
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }
    show_list();
}

void PartsPanel::accept_measured() {
    // Nothing can be measured without a grid to pick a row from or a list holding the sections.
    if (!grid_ || !state_.list()) return;
    const std::string typed = measured_box_->text().toStdString();
    // Read with the owned-values parser, so the same suffixes and the same 1 pF to 100 µF range
    // apply.
    const afpsn::OwnedValues read = afpsn::parse_owned_values(typed);
    const int row = grid_->current_row();
    // Exactly one value is accepted. If state_.measure turns the value down for the chosen row,
    // the same message appears.
    if (read.refusal != afpsn::OwnedValues::Refusal::None || read.nf.size() != 1 ||
        !state_.measure(afpsn::section_of_row(state_, row), read.nf.front())) {
        refuse_(
            QStringLiteral("MeasuredC: type one capacitance, such as 10.08n, for the "
                           "section chosen in the grid, within a factor of 2 of its "
                           "capacitor."));
        measured_box_->setFocus(Qt::OtherFocusReason);
        measured_box_->selectAll();
        return;
    }
    // Cleared on success so the box is ready for the next section.
    measured_box_->clear();
    show_list();
}

void PartsPanel::show_list() {
    if (!grid_) return;
    nominal_worst_->setText(qtext(afpsn::nominal_worst_text(state_)));
    const std::vector<afpsn::PartsGridRow> rows = afpsn::parts_grid_texts(state_);
    // The grid always has at least two rows. Rows beyond the texts are blanked so that text from
    // an earlier list does not remain.
    grid_->set_row_count(static_cast<int>(std::max<std::size_t>(rows.size(), 2)));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        // Without a list the grid keeps one empty row: a grid has a row below its headings.
        for (int c = 0; c < afpsn::kPartsColumns; ++c) {
            // Every cell is rewritten, including those of rows with no text.
            grid_->set_cell_text(
                r, c,
                r < static_cast<int>(rows.size()) ? qtext(rows[r][c]) : QString());
        }
    }
    // The note shows text only when a pole could not be placed, and is cleared otherwise.
    note_->setText(state_.missing() ? qtext(afpsn::missing_pole_text(
                                          *state_.missing(), state_.settings()))
                                    : QString());
    // changed_ may be empty, hence the test.
    if (changed_) changed_();
}

}  // namespace morvanex
