// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/crystal_filter_form.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "common/si_number.h"
#include "common/ui/export_file.h"
#include "common/ui/file_dialog_service.h"
#include "common/ui/flex_grid.h"
#include "common/ui/number_box.h"
#include "common/ui/plot_panel.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "filterresponse/filter_handover.h"
#include "xtal/measuring.h"
#include "xtal/outputs.h"
#include "xtal/xtal_plot.h"

namespace morvanex {

namespace crystal_filter_form {

namespace x = xtal;

// The view overload passes an explicit length, since a string_view need not end in a null.
QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}
QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The items follow kFamilies order, and family_index and entered() depend on that to map combo
// indexes back to families.
QStringList family_items() {
    QStringList items;
    for (x::Family f : x::kFamilies) items << qtext(x::family_name(f));
    return items;
}

// A family missing from kFamilies shows as index 0.
int family_index(x::Family family) {
    for (std::size_t i = 0; i < x::kFamilies.size(); ++i)
        if (x::kFamilies[i] == family) return static_cast<int>(i);
    return 0;
}

// The batch grid's columns.
const char* const kCrystalHeadings[] = {
    "#", "fs", "Lm", "Cp", "Rm", "Position", "Trim", "As measured: position", "As measured: trim"};
// Must equal the count of kCrystalHeadings, nine. The heading loop, the cells array in
// show_crystals and its fill loop are all indexed up to this.
constexpr int kCrystalColumns = 9;

// An unplaced crystal (position 0) shows nothing, and a non-finite trim shows "none". Otherwise
// the trim is four significant digits in farads.
QString farads_text(int position, double f) {
    if (!position) return {};
    return std::isfinite(f) ? qtext(si_text(f, 4, "F")) : QStringLiteral("none");
}

}  // namespace crystal_filter_form

// The controls must exist before show_entered writes the state's settings into them. show_design
// then draws whatever design the state already holds.
CrystalFilterForm::CrystalFilterForm()
    : LayoutForm(window_names::crystal_filter, QStringLiteral("Crystal ladder filter"),
                 QStringLiteral(" Crystal filter"), {1200, 900}) {
    build_controls();
    show_entered(xtal::entered_of(state_.settings()));
    show_design();
}

// Builds the rows from top to bottom: crystal model, design choices, the measuring panel, the
// design figures, parts grid and plot side by side, the batch grid and the buttons. The add_row
// and add_panel calls fill the member pointers they are handed, which the rest of the form reads.
void CrystalFilterForm::build_controls() {
    using xtal::Box;
    namespace cf = crystal_filter_form;
    // Each model or design box is stored in boxes_ at its Box index, so box(b) finds it. Its
    // callback runs design(), which the tooltips call Enter designs.
    const auto field = [this](Box b, const QString& tip) {
        return piece::Field{
            cf::qtext(xtal::box_name(b)), {}, tip, &boxes_[static_cast<std::size_t>(b)], [this] {
                design();
            }};
    };
    add_row(this, {
                      piece::Words{QStringLiteral("fs")},
                      field(Box::Fs, QStringLiteral("Series resonance, 100 kHz to 200 MHz "
                                                    "(4.9152M); Enter designs")),
                      piece::Words{QStringLiteral("Hz  Lm")},
                      field(Box::Lm, QStringLiteral("Motional inductance, 0.1 mH to 10 H (95m); "
                                                    "typing it makes Cm follow")),
                      piece::Words{QStringLiteral("H  Cm")},
                      field(Box::Cm, QStringLiteral("Motional capacitance in pF (0.011p); "
                                                    "typing it makes Lm follow")),
                      piece::Words{QStringLiteral("F  Cp")},
                      field(Box::Cp, QStringLiteral("Holder capacitance, 0 to 50 pF (4p)")),
                      piece::Words{QStringLiteral("F  Rm")},
                      field(Box::Rm, QStringLiteral("Motional resistance (0: lossless); typing "
                                                    "it makes the Q follow")),
                      piece::Words{QStringLiteral("Ω  Q")},
                      field(Box::CrystalQ, QStringLiteral("Unloaded Q, 1000 up; typing it makes "
                                                          "Rm follow")),
                      piece::Stretch{},
                  });
    add_row(this,
            {
                piece::Words{QStringLiteral("Family")},
                piece::Choice{QStringLiteral("Family"), cf::family_items(),
                              QStringLiteral("The response the ladder is built for; minimum "
                                             "loss: all coupling capacitors equal"),
                              &family_},
                piece::Words{QStringLiteral("Crystals")},
                field(Box::Order, QStringLiteral("2 to 12 crystals")),
                piece::Words{QStringLiteral("Ripple")},
                field(Box::Ripple, QStringLiteral("Chebyshev: 0.01 to 3 dB")),
                piece::Words{QStringLiteral("dB  Bandwidth")},
                field(Box::Bandwidth, QStringLiteral("Hz (2.4k), at most MaxBandwidth")),
                piece::Words{QStringLiteral("Hz at")},
                piece::Choice{QStringLiteral("BandwidthIs"),
                              {QStringLiteral("passband edge"), QStringLiteral("-3 dB")},
                              QStringLiteral("Which width the bandwidth is: the family's "
                                             "passband edge (the ripple's for Chebyshev) or -3 dB"),
                              &bandwidth_is_},
                piece::Words{QStringLiteral("System")},
                field(Box::SystemR, QStringLiteral("The impedance the ends are matched to (50)")),
                piece::Words{QStringLiteral("Ω")},
                piece::Choice{QStringLiteral("Match"),
                              {QStringLiteral("no match"), QStringLiteral("L-network"),
                               QStringLiteral("transformer")},
                              QStringLiteral("How each end resistance is matched to the system"),
                              &match_},
                piece::Button{QStringLiteral("Design"), QStringLiteral("Design"),
                              QStringLiteral("Press Enter or Design to design"), nullptr,
                              [this] { design(); }},
                piece::Stretch{},
            });
    // Puts the measuring fields in a panel of their own, apart from the model boxes they fill.
    QWidget* measuring = add_panel(this, QStringLiteral("Measuring"),
                                   QStringLiteral("Measuring: oscillator with a switched series "
                                                  "capacitor"));
    // The formula is the Measure button's tooltip.
    const QString formula = QStringLiteral(
        "Cm = (Cs + Cp) ((f2 / f1)^2 - 1), Lm = 1 / ((2 pi f1)^2 Cm): exact with the holder "
        "capacitance, not the approximation 2 Cs (f2 - f1) / f1 that leaves Cp out");
    // Every reading's callback, and the button, run measure(), so any change re-derives the model
    // from all five readings.
    add_row(measuring,
            {piece::Words{QStringLiteral("f alone")},
             piece::Field{QStringLiteral("MeasuredF"),
                          {},
                          QStringLiteral("Hz: the oscillator "
                                         "with the crystal alone"),
                          &measured_f_,
                          [this] { measure(); }},
             piece::Words{QStringLiteral("f with Cs")},
             piece::Field{QStringLiteral("MeasuredFWithCs"),
                          {},
                          QStringLiteral("Hz: with the series capacitor switched in"),
                          &measured_f_with_cs_,
                          [this] { measure(); }},
             piece::Words{QStringLiteral("Cs")},
             piece::Field{QStringLiteral("SeriesC"), QStringLiteral("33p"),
                          QStringLiteral("The known series capacitor"), &series_c_,
                          [this] { measure(); }},
             piece::Words{QStringLiteral("Cp (meter)")},
             piece::Field{QStringLiteral("MeterCp"),
                          {},
                          QStringLiteral("Cp from a capacitance meter across the crystal"),
                          &meter_cp_,
                          [this] { measure(); }},
             piece::Words{QStringLiteral("R for the same level")},
             piece::Field{QStringLiteral("SubstitutionR"), QStringLiteral("0"),
                          QStringLiteral("The resistor that, in the crystal's place, gives the "
                                         "same level: Rm"),
                          &substitution_r_, [this] { measure(); }},
             piece::Button{QStringLiteral("Measure"), QStringLiteral("Fill the model"), formula,
                           nullptr, [this] { measure(); }},
             piece::Stretch{}});
    // The design's title gets a bold row of its own that stretches across the form.
    add_row(
        this,
        {piece::Figure{
            .name = QStringLiteral("DesignTitle"), .into = &title_, .bold = true, .stretch = 1}});
    add_row(this, {piece::Words{QStringLiteral("Centre")},
                   piece::Figure{.name = QStringLiteral("Centre"), .into = &centre_},
                   piece::Gap{16}, piece::Words{QStringLiteral("End R")},
                   piece::Figure{.name = QStringLiteral("EndR"), .into = &end_r_, .stretch = 1}});
    add_row(this,
            {piece::Words{QStringLiteral("Widest these crystals allow")},
             piece::Figure{.name = QStringLiteral("MaxBandwidth"), .into = &max_bandwidth_},
             piece::Gap{16},
             piece::Figure{.name = QStringLiteral("Figures"), .into = &figures_, .stretch = 1}});

    QWidget* middle = add_columns(this, 3);
    QWidget* left = add_column(middle, 2);
    // Row 0 holds the headings. show_parts resizes the grid below them and fills from row 1.
    parts_ = add_grid(left, QStringLiteral("Parts"), 1, 3, 1);
    parts_->set_cell_text(0, 0, QStringLiteral("Part"));
    parts_->set_cell_text(0, 1, QStringLiteral("Value"));
    parts_->set_cell_text(0, 2, QStringLiteral("What"));
    parts_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    parts_->horizontalHeader()->setStretchLastSection(true);
    parts_->setMinimumWidth(380);
    // A motional capacitance is typed in fractions of a pico to many digits ("0.011036574p").
    box(xtal::Box::Cm)->setMaximumWidth(130);
    plot_ = add_plot(middle, QStringLiteral("InsertionLoss"), 3);
    // The batch grid has one heading row; show_crystals adds a row for each crystal.
    crystals_ = add_grid(this, QStringLiteral("Crystals"), 1, cf::kCrystalColumns, 1);
    for (int c = 0; c < cf::kCrystalColumns; ++c)
        crystals_->set_cell_text(0, c, QString::fromUtf8(cf::kCrystalHeadings[c]));
    crystals_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    crystals_->setToolTip(QStringLiteral(
        "The measured batch: import a CSV file or paste one crystal a line (fs, Lm or Cm, Cp, "
        "Rm), then Place batch"));

    // add_row sets this through the Response button's pointer slot, and it is read right after the
    // row is built.
    QPushButton* response = nullptr;
    add_row(
        this,
        {piece::Button{QStringLiteral("ImportBatch"), QStringLiteral("Import batch..."),
                       QStringLiteral("A CSV file, one crystal a line: fs, Lm or Cm, Cp, "
                                      "Rm"),
                       nullptr, [this] { import_batch(); }},
         piece::Button{QStringLiteral("PasteBatch"), QStringLiteral("Paste batch"),
                       QStringLiteral("The clipboard's lines as a batch"), nullptr,
                       [this] { paste_batch(); }},
         piece::Button{QStringLiteral("PlaceBatch"), QStringLiteral("Place batch"),
                       QStringLiteral("Choose which crystals go where for the fewest and "
                                      "smallest trims"),
                       nullptr, [this] { place_batch(); }},
         piece::Export{
             {QStringLiteral("ExportSpice"), QStringLiteral("SPICE..."),
              QStringLiteral("crystal-ladder.cir"), QStringLiteral("SPICE netlists (*.cir *.sp)")},
             [this](const QString& p) { return export_spice(p); }},
         piece::Export{
             {QStringLiteral("ExportParts"), QStringLiteral("Parts CSV..."),
              QStringLiteral("crystal-ladder-parts.csv"), QStringLiteral("CSV files (*.csv)")},
             [this](const QString& p) { return export_parts(p); }},
         piece::Export{{QStringLiteral("ExportBatch"), QStringLiteral("Batch CSV..."),
                        QStringLiteral("crystal-batch.csv"), QStringLiteral("CSV files (*.csv)")},
                       [this](const QString& p) { return export_batch(p); }},
         piece::Button{QStringLiteral("OpenResponse"), QStringLiteral("Response..."),
                       QStringLiteral("S21, S11, group delay, step, standard capacitors and "
                                      "yield in the filter response window"),
                       &response, [this] { open_response(); }},
         piece::Status{}});
    // The button works only when the filter response window is registered; otherwise open_response
    // would have no window to show.
    response->setEnabled(WindowServices::get().is_registered(window_names::filter_response));
    // The box typed in last of each tied pair is the one read.
    connect(box(Box::Lm), &QLineEdit::textEdited, this,
            [this] { motional_ = xtal::MotionalGiven::Lm; });
    connect(box(Box::Cm), &QLineEdit::textEdited, this,
            [this] { motional_ = xtal::MotionalGiven::Cm; });
    connect(box(Box::Rm), &QLineEdit::textEdited, this, [this] { loss_ = xtal::LossGiven::Rm; });
    connect(box(Box::CrystalQ), &QLineEdit::textEdited, this,
            [this] { loss_ = xtal::LossGiven::Q; });
}

// Collects the combos and raw box texts for state_.design, which does all the parsing. A combo
// with no selection (-1) is clamped to 0. Any bandwidth index but 0 means -3 dB. The match index
// is cast straight to xtal::Match, so the three items must follow that enum's order.
xtal::Entered CrystalFilterForm::entered() const {
    xtal::Entered e;
    e.choices.family = xtal::kFamilies[static_cast<std::size_t>(
        std::clamp(family_->currentIndex(), 0, static_cast<int>(xtal::kFamilies.size()) - 1))];
    e.choices.bandwidth_is = bandwidth_is_->currentIndex() == 0 ? xtal::BandwidthIs::Passband
                                                                : xtal::BandwidthIs::ThreeDb;
    e.choices.match = static_cast<xtal::Match>(std::clamp(match_->currentIndex(), 0, 2));
    e.choices.motional = motional_;
    e.choices.loss = loss_;
    for (xtal::Box b : xtal::kBoxes) e.text(b) = box(b)->text().toStdString();
    return e;
}

// Writes the choices and texts back into the controls. It leaves motional_ and loss_ as they are,
// so the last-typed choice of each pair survives a redisplay.
void CrystalFilterForm::show_entered(const xtal::Entered& e) {
    family_->setCurrentIndex(crystal_filter_form::family_index(e.choices.family));
    bandwidth_is_->setCurrentIndex(e.choices.bandwidth_is == xtal::BandwidthIs::Passband ? 0 : 1);
    match_->setCurrentIndex(static_cast<int>(e.choices.match));
    for (xtal::Box b : xtal::kBoxes) box(b)->setText(crystal_filter_form::qtext(e.text(b)));
}

// On a refusal the message is shown, the box the outcome names is selected for retyping, and the
// design shown is left as it was. On success the boxes are refilled from the state's settings, so
// figures that follow (Cm from Lm, Q from Rm) appear before the redraw.
void CrystalFilterForm::show_outcome(const xtal::Outcome& o) {
    if (!o.done) {
        refuse(crystal_filter_form::qtext(o.message));
        select_for_retyping(box(o.box));
        return;
    }
    show_entered(xtal::entered_of(state_.settings()));
    show_design();
}

void CrystalFilterForm::design() {
    show_outcome(state_.design(entered()));
}

// The readings are checked in screen order, and the first one that does not parse is refused and
// selected.
void CrystalFilterForm::measure() {
    const auto value = [](NumberBox* b, std::string_view unit) {
        return parse_si_number(b->text().toStdString(), unit);
    };
    const auto f1 = value(measured_f_, "Hz");
    const auto f2 = value(measured_f_with_cs_, "Hz");
    const auto cs = value(series_c_, "F");
    const auto cp = value(meter_cp_, "F");
    const auto r = value(substitution_r_, "Ω");
    const std::pair<NumberBox*, bool> read[] = {{measured_f_, bool(f1)},
                                                {measured_f_with_cs_, bool(f2)},
                                                {series_c_, bool(cs)},
                                                {meter_cp_, bool(cp)},
                                                {substitution_r_, bool(r)}};
    for (const auto& [b, ok] : read) {
        if (!ok) {
            refuse(b->objectName() + QStringLiteral(": \"") + b->text() +
                   QStringLiteral("\" is not a number."));
            select_for_retyping(b);
            return;
        }
    }
    const xtal::Measured m = xtal::measure({*f1, *f2, *cs, *cp, *r});
    // Indexed by the MeasureRefusal value, so the boxes must follow that enum's order. Slot 0
    // (None) is never read, because None returns before this lookup is used.
    NumberBox* const by_refusal[] = {nullptr,   measured_f_, measured_f_with_cs_,
                                     series_c_, meter_cp_,   substitution_r_};
    if (m.refusal != xtal::MeasureRefusal::None) {
        NumberBox* b = by_refusal[static_cast<int>(m.refusal)];
        // Only the frequency with Cs gets its own message; every other refusal says the reading
        // must be above 0.
        refuse(b->objectName() + (m.refusal == xtal::MeasureRefusal::FWithCs
                                      ? QStringLiteral(": the frequency with Cs must lie above "
                                                       "the one alone.")
                                      : QStringLiteral(": the reading must be above 0.")));
        select_for_retyping(b);
        return;
    }
    // The readings fill the model's boxes, which are then designed as typed.
    xtal::Entered e = entered();
    xtal::Settings measured = state_.settings();
    measured.crystal = m.crystal;
    const xtal::Entered filled = xtal::entered_of(measured);
    for (xtal::Box b : {xtal::Box::Fs, xtal::Box::Lm, xtal::Box::Cm, xtal::Box::Cp, xtal::Box::Rm,
                        xtal::Box::CrystalQ})
        e.text(b) = filled.text(b);
    e.choices.motional = motional_ = xtal::MotionalGiven::Lm;
    e.choices.loss = loss_ = xtal::LossGiven::Rm;
    // The boxes show the filled texts before designing, so if the design refuses, the figures it
    // refused are there to retype.
    for (xtal::Box b : xtal::kBoxes) box(b)->setText(crystal_filter_form::qtext(e.text(b)));
    show_outcome(state_.design(e));
}

// Refreshes every result from state_: title, centre, end R, widest bandwidth, the figure lines,
// both grids and the plot. The figure lines are joined with ";  ", leaving out the one captioned
// "Centre (engine)". show_status({}) then clears any earlier status.
void CrystalFilterForm::show_design() {
    namespace cf = crystal_filter_form;
    title_->setText(cf::qtext(state_.title()));
    centre_->setText(cf::qtext(xtal::centre_text(state_)));
    end_r_->setText(cf::qtext(xtal::end_r_text(state_)));
    max_bandwidth_->setText(cf::qtext(xtal::max_bandwidth_text(state_)));
    QString figures;
    for (const auto& [caption, text] : xtal::figure_lines(state_.figures())) {
        if (caption == "Centre (engine)") continue;
        figures += (figures.isEmpty() ? QString() : QStringLiteral(";  ")) + cf::qtext(caption) +
                   QStringLiteral(" ") + cf::qtext(text);
    }
    figures_->setText(figures);
    figures_->setWordWrap(true);
    show_parts();
    show_crystals();
    plot_->show_plot(xtal::response_plot(state_.design()));
    show_status({});
}

// The row count is the heading row plus one row for each part line, so a shorter design drops the
// rows left from a longer one.
void CrystalFilterForm::show_parts() {
    const auto lines = xtal::part_lines(state_);
    parts_->set_row_count(1 + static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        parts_->set_cell_text(r, 0, crystal_filter_form::qtext(lines[i].name));
        parts_->set_cell_text(r, 1, crystal_filter_form::qtext(lines[i].value));
        parts_->set_cell_text(r, 2, crystal_filter_form::qtext(lines[i].what));
    }
}

// The position cell is blank before any placement. After a placement, a crystal given no position
// reads "left over". The trim cells stay blank for unplaced crystals through farads_text.
void CrystalFilterForm::show_crystals() {
    namespace cf = crystal_filter_form;
    const auto lines = xtal::batch_lines(state_);
    crystals_->set_row_count(1 + static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const xtal::BatchLine& b = lines[i];
        const QString cells[] = {
            QString::number(b.number),
            cf::qtext(si_text(b.crystal.fs, 8, "Hz")),
            cf::qtext(si_text(b.crystal.lm, 5, "H")),
            cf::qtext(si_text(b.crystal.cp, 4, "F")),
            cf::qtext(si_text(b.crystal.rm, 4, "Ω")),
            b.position ? QString::number(b.position)
                       : (state_.placement() ? QStringLiteral("left over") : QString()),
            cf::farads_text(b.position, b.trim_farads),
            b.measured_order_position ? QString::number(b.measured_order_position) : QString(),
            cf::farads_text(b.measured_order_position, b.measured_order_trim)};
        for (int c = 0; c < cf::kCrystalColumns; ++c) crystals_->set_cell_text(r, c, cells[c]);
    }
}

// A refusal from state_.import_batch is shown with its line number, and the batch shown is left as
// it was. On success the boxes and design are refreshed and the status gives the crystal count. It
// returns whether the batch was taken.
bool CrystalFilterForm::import_batch_text(const std::string& text) {
    if (auto bad = state_.import_batch(text)) {
        refuse(crystal_filter_form::qtext(bad->message()));
        return false;
    }
    show_entered(xtal::entered_of(state_.settings()));
    show_design();
    show_status(QStringLiteral("%1 crystals in the batch").arg(state_.batch().size()));
    return true;
}

// An empty path means the dialog was cancelled.
void CrystalFilterForm::import_batch() {
    const QString path = WindowServices::get().file_dialogs().open_path(
        this, QStringLiteral("Import a measured batch"),
        QStringLiteral("CSV files (*.csv *.txt);;All files (*)"));
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(
            QStringLiteral("The batch file %1 cannot be read: %2").arg(path, file.errorString()));
        return;
    }
    // A batch is a few hundred short lines; anything much larger is no batch.
    import_batch_text(file.read(1 << 20).toStdString());
}

// The clipboard's text goes through the same path as a file, with the same refusals.
void CrystalFilterForm::paste_batch() {
    import_batch_text(QApplication::clipboard()->text().toStdString());
}

// Designs from the boxes first. If that design is refused, the refusal is shown and the batch is
// not placed.
void CrystalFilterForm::place_batch() {
    // What is typed in the boxes counts first, as Design would take it.
    const xtal::Outcome designed = state_.design(entered());
    if (!designed.done) {
        show_outcome(designed);
        return;
    }
    show_outcome(state_.place_batch());
}

// show_as can give null, and then nothing is shown.
void CrystalFilterForm::open_response() {
    auto* response = WindowServices::get().show_as<filterresponse::FilterHandover>(
        window_names::filter_response);
    if (response) response->show_filter(xtal::designed_filter(state_));
}

// All three exports return write_export's result, which the Export pieces take as whether the file
// was written.
bool CrystalFilterForm::export_spice(const QString& path) {
    return write_export(path, xtal::spice_netlist(state_));
}

bool CrystalFilterForm::export_parts(const QString& path) {
    return write_export(path, xtal::parts_csv(state_));
}

bool CrystalFilterForm::export_batch(const QString& path) {
    return write_export(path, xtal::batch_csv(state_));
}

}  // namespace morvanex
