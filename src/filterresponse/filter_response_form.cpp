// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/filter_response_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <set>

#include "common/numbers.h"
#include "common/si_number.h"
#include "common/trials/seed_text.h"
#include "common/ui/export_file.h"
#include "common/ui/flex_grid.h"
#include "common/ui/number_box.h"
#include "common/ui/plot_panel.h"
#include "common/ui/qt_text.h"
#include "common/ui/touchstone_choice.h"
#include "common/ui/window_names.h"
#include "common/ui/yield_panel.h"
#include "filterresponse/filter_exports.h"
#include "filterresponse/response_texts.h"

namespace morvanex {

namespace {

// The figures a design may show, in the order of the panel.
const char* const kFigureKeys[] = {
    "CentreLoss", "Ripple",          "Edge",      "Peak",     "Harmonic2",         "Harmonic3",
    "Balance",    "PhaseDifference", "Overshoot", "Settling", "LeastGainBandwidth"};

// The gain-bandwidth box is typed in MHz and the state takes Hz, so accept_losses multiplies by
// this. For example, "2.5" becomes 2.5e6 Hz.
constexpr double kHzPerMhz = 1e6;

}  // namespace

// The yield panel is made in the initialiser with the object names of its run and cancel controls
// and a callback that calls start_yield. build_controls must come before show_results, because
// show_results reaches every widget pointer that build_controls fills. The first show_results
// shows the "no filter" state.
FilterResponseForm::FilterResponseForm()
    : LayoutForm(window_names::filter_response, QStringLiteral("Filter response"),
                 QStringLiteral(" Filter response"), {1280, 1000}),
      yield_panel_(new YieldPanel(this,
                                  {QStringLiteral("RunYield"), QStringLiteral("CancelYield"),
                                   QStringLiteral("Press Enter or Run to start")},
                                  [this] { start_yield(); })) {
    build_controls();
    connect(yield_panel_, &YieldPanel::finished, this, &FilterResponseForm::yield_finished);
    show_results();
}

// The form counts as busy only while the yield panel reports a run in progress.
bool FilterResponseForm::is_working() const {
    return yield_panel_->running();
}

// The starter is passed straight to the yield panel, which hands it to each run's job.
void FilterResponseForm::set_thread_starter(ThreadStarter starter) {
    yield_panel_->set_thread_starter(std::move(starter));
}

// From top to bottom, the layout is: the source title, the parts row, the losses row, the
// terminations row, a middle band (plots at stretch 5 beside a scrolling side column at stretch
// 2), the read-out, the parts grid, and the export row. The terminations and export rows are kept
// so show_usable_controls can hide or disable them.
void FilterResponseForm::build_controls() {
    add_row(this,
            {piece::Figure{.name = QStringLiteral("Source"), .into = &source_, .bold = true}});
    add_row(this, parts_row());
    add_row(this, losses_row());
    terminations_row_ = add_row(this, terminations_row());

    QWidget* middle = add_columns(this, 1);
    plots_ = add_columns(middle, 5);
    QWidget* left = add_column(plots_, 1);
    QWidget* right = add_column(plots_, 1);
    for (const std::string& name : filterresponse::all_plot_names()) {
        // Group delay and step go in the right column and every other plot in the left, in the
        // order all_plot_names gives.
        const bool left_side = name != "GroupDelay" && name != "Step";
        PlotPanel* plot = add_plot(left_side ? left : right, qtext(name), 1);
        plot_panels_[name] = plot;
        // The lambda captures the plot name by value. The hovered x is in the design's plotting
        // unit and is turned back into Hz for the read-out. For example, with a kHz unit (hz =
        // 1000), x = 2.5 reads out at 2500 Hz.
        connect(plot, &PlotPanel::hovered, this, [this, name](double x, double) {
            // The step plot's x is time: the read-out is of frequencies.
            if (name == "Step" || !state_.has_filter()) return;
            const double hz = x * filterresponse::frequency_unit(state_.design()).hz;
            readout_->setText(qtext(state_.readout(hz)));
        });
    }
    // This note stands in the middle band in place of the plots whenever no filter is shown;
    // show_results toggles the two.
    no_filter_ = add_note(middle, QStringLiteral("NoFilter"), 3);
    no_filter_->setAlignment(Qt::AlignCenter);
    no_filter_->setText(QStringLiteral(
        "No filter yet: right-click a designer's drawing after it has drawn a design and "
        "choose Response..."));
    // The figures and the yield scroll when the window is too low for all of them (the RC
    // sheet's four filters give long figures).
    QWidget* side = add_column(middle, 2);
    // A resizable scroll area keeps the inner widget as wide as the column, so only vertical
    // scrolling happens. side_scroll_ is kept so show_yield can scroll the histogram into view.
    auto* scroll = new QScrollArea(side);
    side_scroll_ = scroll;
    scroll->setObjectName(QStringLiteral("SideScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    auto* inner_layout = new QVBoxLayout(inner);
    inner_layout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(inner);
    // The side column's layout is taken to be a box layout here.
    qobject_cast<QBoxLayout*>(side->layout())->addWidget(scroll);
    build_figures(add_panel(inner, QStringLiteral("Figures"), QStringLiteral("Figures")));
    build_yield_panel(
        add_panel(inner, QStringLiteral("YieldPanel"), QStringLiteral("Yield against a mask")));

    add_row(this, {piece::Figure{.name = QStringLiteral("Readout"),
                                 .into = &readout_,
                                 .text = QStringLiteral(
                                     "Move the pointer over a plot to read the figures there.")}});
    parts_grid_ = add_grid(this, QStringLiteral("Parts"), 2, 4);
    parts_grid_->setMinimumHeight(90);
    parts_grid_->setMaximumHeight(140);
    export_row_ = add_row(this, export_row());
    // The Touchstone button is looked up by the object name that export_row gives it.
    // show_usable_controls checks it for null before enabling it.
    touchstone_button_ = findChild<QPushButton*>(QStringLiteral("ExportTouchstone"));
    // The lists open on the state's own choices.
    const filterresponse::PartChoices& c = state_.part_choices();
    // Each list index is the integer value of the state's enum, the same mapping that choose_parts
    // casts back. The QSignalBlocker stops setCurrentIndex from firing choose_parts and
    // show_results while the form is still being built.
    for (auto [box, index] : {std::pair{capacitors_, static_cast<int>(c.capacitors)},
                              std::pair{resistors_, static_cast<int>(c.resistors)},
                              std::pair{inductors_, static_cast<int>(c.inductors)}}) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
}

std::vector<RowPiece> FilterResponseForm::parts_row() {
    // All three lists share one handler, which ignores the index and rereads all three boxes, so
    // the state always gets a complete set of choices.
    const auto choose = [this](int) { choose_parts(); };
    return {
        piece::Check{QStringLiteral("PartsShown"), QStringLiteral("Parts you can buy"),
                     QStringLiteral("Show the filter with every part rounded to the series "
                                    "chosen, beside the ideal one"),
                     &parts_box_,
                     [this](bool shown) {
                         // Switching the parts variant on or off changes the plotted series, so
                         // the results are drawn again at once.
                         state_.show_parts(shown);
                         show_results();
                     }},
        piece::Words{QStringLiteral("Capacitors")},
        piece::Choice{QStringLiteral("Capacitors"),
                      {QStringLiteral("E6"), QStringLiteral("E12"), QStringLiteral("E24")},
                      QStringLiteral("The series the capacitors are bought in"),
                      &capacitors_,
                      choose},
        piece::Words{QStringLiteral("Resistors")},
        piece::Choice{QStringLiteral("Resistors"),
                      {QStringLiteral("E24"), QStringLiteral("E96")},
                      QStringLiteral("The series the resistors are bought in"),
                      &resistors_,
                      choose},
        piece::Words{QStringLiteral("Inductors")},
        piece::Choice{QStringLiteral("Inductors"),
                      {QStringLiteral("E12"), QStringLiteral("Exact (wind your own)")},
                      QStringLiteral("Bought in the E12 series, or wound to the value"),
                      &inductors_,
                      choose},
        piece::Stretch{},
    };
}

// Each Q or GBW field applies on Enter through accept_losses. The field passed in is the one
// reselected if the state refuses the settings, even when another box holds the refused value.
std::vector<RowPiece> FilterResponseForm::losses_row() {
    const QString tip = QStringLiteral("Press Enter to apply");
    return {
        piece::Check{QStringLiteral("LossesShown"), QStringLiteral("Real losses"),
                     QStringLiteral("Show the filter with the losses of real parts beside the "
                                    "ideal one"),
                     &losses_box_,
                     [this](bool shown) {
                         // Switching the losses variant on or off redraws the results, in the same
                         // way as the parts check.
                         state_.show_losses(shown);
                         show_results();
                     }},
        piece::Words{QStringLiteral("Inductor Q")},
        piece::Field{QStringLiteral("InductorQ"), QStringLiteral("100"),
                     QStringLiteral("At the design frequency, above 0; press Enter to apply"),
                     &inductor_q_box_, [this] { accept_losses(inductor_q_box_); }},
        piece::Words{QStringLiteral("Capacitor Q")},
        piece::Field{QStringLiteral("CapacitorQ"), QStringLiteral("1000"),
                     QStringLiteral("At the design frequency, above 0; press Enter to apply"),
                     &capacitor_q_box_, [this] { accept_losses(capacitor_q_box_); }},
        piece::Words{QStringLiteral("Op-amp GBW")},
        piece::Field{QStringLiteral("GainBandwidth"), QStringLiteral("1"),
                     QStringLiteral("MHz, 0.001 or more; empty: ideal op-amps. ") + tip, &gbw_box_,
                     [this] { accept_losses(gbw_box_); }},
        piece::Words{QStringLiteral("MHz")},
        piece::Stretch{},
    };
}

// Both fields apply on Enter through accept_terminations. The load box starts empty, which means
// an open load.
std::vector<RowPiece> FilterResponseForm::terminations_row() {
    return {
        piece::Words{QStringLiteral("Source impedance")},
        piece::Field{QStringLiteral("SourceOhms"), QStringLiteral("0"),
                     QStringLiteral("Ω, 0 or more; press Enter to apply"), &source_box_,
                     [this] { accept_terminations(); }},
        piece::Words{QStringLiteral("Ω   Load impedance")},
        piece::Field{QStringLiteral("LoadOhms"), QString(),
                     QStringLiteral("Ω, above 0; empty: open; press Enter to apply"), &load_box_,
                     [this] { accept_terminations(); }},
        piece::Words{QStringLiteral("Ω (empty: open)")},
        piece::Stretch{},
    };
}

// Each figure key gets two notes: a caption and a bold value. Both are stored under the key so
// show_results can fill or hide them. Keys are laid out in kFigureKeys order whatever order the
// state reports them in.
void FilterResponseForm::build_figures(QWidget* panel) {
    for (const char* key : kFigureKeys) {
        // Notes rather than rows: a long figure (one per RC ladder) wraps and keeps its room.
        const QString name = QString::fromLatin1(key);
        QLabel* caption = add_note(panel, name + QStringLiteral("Caption"));
        QLabel* value = add_note(panel, name);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        figure_labels_[key] = {caption, value};
    }
    // The notes label takes the design's note lines, which show_results joins.
    notes_ = add_note(panel, QStringLiteral("Notes"), 1);
    notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// when_shown turns a member writer into an export callback that returns false without writing
// while no filter is shown. Otherwise it returns what the writer returns.
std::vector<RowPiece> FilterResponseForm::export_row() {
    // Nothing to export before a filter is shown (the row is disabled then too).
    const auto when_shown = [this](bool (FilterResponseForm::*write)(const QString&)) {
        return [this, write](const QString& path) {
            return state_.has_filter() && (this->*write)(path);
        };
    };
    return {
        piece::Export{{QStringLiteral("ExportPng"), QStringLiteral("Export PNG..."),
                       QStringLiteral("filter-response.png"), QStringLiteral("PNG images (*.png)")},
                      when_shown(&FilterResponseForm::export_png)},
        piece::Export{{QStringLiteral("ExportSvg"), QStringLiteral("Export SVG..."),
                       QStringLiteral("filter-response.svg"), QStringLiteral("SVG images (*.svg)")},
                      when_shown(&FilterResponseForm::export_svg)},
        piece::Export{{QStringLiteral("ExportCsv"), QStringLiteral("Export CSV..."),
                       QStringLiteral("filter-response.csv"), QStringLiteral("CSV files (*.csv)")},
                      when_shown(&FilterResponseForm::export_csv)},
        piece::Export{{QStringLiteral("ExportParts"), QStringLiteral("Export parts..."),
                       QStringLiteral("filter-parts.csv"), QStringLiteral("CSV files (*.csv)")},
                      when_shown(&FilterResponseForm::export_parts)},
        piece::Export{{QStringLiteral("ExportSpice"), QStringLiteral("Export SPICE netlist..."),
                       QStringLiteral("filter.cir"), QStringLiteral("SPICE netlists (*.cir *.sp)")},
                      when_shown(&FilterResponseForm::export_spice)},
        piece::Export{{QStringLiteral("ExportTouchstone"), QStringLiteral("Export Touchstone..."),
                       QStringLiteral("filter.s2p"), QStringLiteral("Touchstone files (*.s2p)")},
                      when_shown(&FilterResponseForm::export_touchstone)},
        touchstone_version_choice(&touchstone_version_),
        piece::Status{},
    };
}

// A refused design is reported and nothing is redrawn. On acceptance, a run on the old design is
// cancelled first, then the mask boxes are refilled for the new design before the results are
// drawn.
void FilterResponseForm::show_filter(const filterresponse::DesignedFilter& design) {
    const auto why = state_.show_filter(design);
    if (why != filterresponse::FilterResponseState::HandoverRefusal::None) {
        refuse(qtext(filterresponse::handover_refusal_text(why)));
        return;
    }
    // Trials of the filter shown before would be of no use.
    if (state_.yield_stale()) yield_panel_->cancel();
    show_default_mask();
    show_results();
}

// The list indices are cast straight to the series enums. Their items must stay in the same order
// as the enum values, as the start-up selection in build_controls also assumes.
void FilterResponseForm::choose_parts() {
    filterresponse::PartChoices c;
    c.capacitors = static_cast<filterresponse::CapacitorSeries>(capacitors_->currentIndex());
    c.resistors = static_cast<filterresponse::ResistorSeries>(resistors_->currentIndex());
    c.inductors = static_cast<filterresponse::InductorSeries>(inductors_->currentIndex());
    state_.choose_parts(c);
    show_results();
}

// An empty or unreadable Q becomes NaN, and the state is left to refuse it. An empty GBW box means
// ideal op-amps, so the optional is reset. An unreadable GBW stays NaN after scaling. Every box is
// reread on each Enter, not only the one entered.
void FilterResponseForm::accept_losses(NumberBox* entered) {
    filterresponse::LossSettings s;
    s.inductor_q = number_in(inductor_q_box_).value_or(NAN);
    s.capacitor_q = number_in(capacitor_q_box_).value_or(NAN);
    if (gbw_box_->text().trimmed().isEmpty()) {
        s.gain_bandwidth_hz.reset();
    } else {
        s.gain_bandwidth_hz = number_in(gbw_box_).value_or(NAN) * kHzPerMhz;
    }
    const auto why = state_.accept_losses(s);
    if (why != filterresponse::LossSettings::Refusal::None) {
        refuse(qtext(filterresponse::losses_refusal_text(why)));
        select_for_retyping(entered);
        return;
    }
    show_results();
}

// An empty load box means an open load, stored as infinity. Unreadable text in either box becomes
// NaN for the state to refuse. A Source refusal selects the source box, and every other refusal
// selects the load box.
void FilterResponseForm::accept_terminations() {
    circuit::Terminations ends;
    ends.source_ohms = number_in(source_box_).value_or(NAN);
    ends.load_ohms = load_box_->text().trimmed().isEmpty() ? std::numeric_limits<double>::infinity()
                                                           : number_in(load_box_).value_or(NAN);
    using Refusal = filterresponse::FilterResponseState::TerminationRefusal;
    const Refusal why = state_.accept_terminations(ends);
    if (why != Refusal::None) {
        refuse(qtext(filterresponse::termination_refusal_text(why)));
        select_for_retyping(why == Refusal::Source ? source_box_ : load_box_);
        return;
    }
    show_results();
}

// The order matters. First a stale run is cancelled, then controls are enabled for the current
// state, then the yield is shown, and only then are the plots and figures drawn. Without a filter,
// every figure is hidden and the parts grid is left with empty rows.
void FilterResponseForm::show_results() {
    // A change of the filter shown leaves a run going on stale.
    if (state_.yield_stale()) yield_panel_->cancel();
    show_usable_controls();
    show_yield();
    const bool shown = state_.has_filter();
    plots_->setVisible(shown);
    no_filter_->setVisible(!shown);
    if (!shown) {
        for (auto& [key, labels] : figure_labels_) {
            labels.first->hide();
            labels.second->hide();
        }
        show_parts_grid();
        return;
    }
    source_->setText(qtext(state_.design().title));
    // Only what changes is shown or hidden: hiding every plot and figure and showing them
    // again laid the window out anew and resized every chart, a fifth of a redraw's time.
    std::set<std::string> plots_shown;
    // Each plot is moved into its panel. plot_panels_.at throws std::out_of_range for a name
    // outside all_plot_names, so the state must only produce those names.
    for (filterresponse::NamedPlot& p : state_.plots()) {
        plot_panels_.at(p.name)->show_plot(std::move(p.plot));
        plots_shown.insert(p.name);
    }
    // A panel the state gave no plot for this time is hidden, and one it did give is shown. Panels
    // are not hidden and reshown wholesale.
    for (auto& [name, panel] : plot_panels_) panel->setVisible(plots_shown.count(name) > 0);
    std::set<std::string> figures_shown;
    // A figure whose key is not in kFigureKeys has no labels and is skipped silently.
    for (const filterresponse::FilterFigure& f : state_.figures()) {
        const auto found = figure_labels_.find(f.key);
        if (found == figure_labels_.end()) continue;
        found->second.first->setText(qtext(f.caption));
        found->second.second->setText(qtext(f.text));
        figures_shown.insert(f.key);
    }
    for (auto& [key, labels] : figure_labels_) {
        labels.first->setVisible(figures_shown.count(key) > 0);
        labels.second->setVisible(figures_shown.count(key) > 0);
    }
    QString notes;
    // Lines are joined with newlines, and trimmed drops the last one. No notes gives an empty
    // label.
    for (const std::string& line : state_.design().notes) notes += qtext(line) + '\n';
    notes_->setText(notes.trimmed());
    show_parts_grid();
}

// The grid always has a heading row plus at least one body row. With 5 parts it has 6 rows; with
// no filter, or a filter with no parts, it has 2 rows with a blank body. Every body cell is
// cleared before filling, so text from a longer earlier list cannot linger.
void FilterResponseForm::show_parts_grid() {
    const auto& rows = state_.rounded().rows;
    const bool listed = state_.has_filter();
    parts_grid_->set_row_count(1 + std::max<int>(1, listed ? static_cast<int>(rows.size()) : 0));
    const QStringList headings{QStringLiteral("Part"), QStringLiteral("Ideal"),
                               QStringLiteral("Chosen"), QStringLiteral("Error %")};
    for (int c = 0; c < 4; ++c) parts_grid_->set_cell_text(0, c, headings[c]);
    for (int r = 1; r < parts_grid_->rowCount(); ++r) {
        for (int c = 0; c < 4; ++c) parts_grid_->set_cell_text(r, c, QString());
    }
    if (!listed) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const filterresponse::PartRow& p = rows[i];
        const int r = static_cast<int>(i) + 1;
        // R is shown in ohms and C in farads; any other kind is taken as an inductor in henries.
        const std::string unit = p.kind == 'R' ? "Ω" : p.kind == 'C' ? "F" : "H";
        parts_grid_->set_cell_text(r, 0, qtext(p.name));
        // The ideal value is shown to 5 significant digits and the chosen part to 3, which is
        // enough for a series value.
        parts_grid_->set_cell_text(r, 1, qtext(si_text(p.ideal, 5, unit)));
        parts_grid_->set_cell_text(r, 2, qtext(si_text(p.chosen, 3, unit)));
        parts_grid_->set_cell_text(r, 3, qtext(fixed_decimal_text(p.error_percent(), 2)));
    }
}

// Part, loss and export controls work only with a filter shown. The terminations row is shown only
// when the state says terminations apply. Run is usable when a yield applies and no run is going
// on, and Cancel only while one is. The Touchstone controls follow touchstone_applies and are
// null-checked.
void FilterResponseForm::show_usable_controls() {
    const bool shown = state_.has_filter();
    for (QWidget* w :
         {static_cast<QWidget*>(parts_box_), static_cast<QWidget*>(capacitors_),
          static_cast<QWidget*>(resistors_), static_cast<QWidget*>(inductors_),
          static_cast<QWidget*>(losses_box_), static_cast<QWidget*>(inductor_q_box_),
          static_cast<QWidget*>(capacitor_q_box_), static_cast<QWidget*>(gbw_box_), export_row_}) {
        w->setEnabled(shown);
    }
    terminations_row_->setVisible(state_.terminations_apply());
    yield_panel_->show_usable(state_.yield_applies() && !state_.yield_running(),
                              state_.yield_running());
    const bool touchstone = filterresponse::touchstone_applies(state_);
    if (touchstone_button_) touchstone_button_->setEnabled(touchstone);
    if (touchstone_version_) touchstone_version_->setEnabled(touchstone);
}

// Enter in any field starts a run. The circuit list starts empty and the mask boxes start blank;
// show_default_mask fills both once a design arrives.
void FilterResponseForm::build_yield_panel(QWidget* panel) {
    const auto start = [this] { start_yield(); };
    const QString run_tip = QStringLiteral("Press Enter or Run to start");
    const auto field = [&](const char* name, const char* text, const QString& tip,
                           NumberBox** into) {
        return piece::Field{QString::fromLatin1(name), QString::fromLatin1(text), tip, into, start};
    };
    yield_fields_ = add_field_grid(
        panel,
        {
            {QStringLiteral("Circuit"),
             piece::Choice{QStringLiteral("YieldCircuit"),
                           {},
                           QStringLiteral("Which of the sheet's filters the trials are of"),
                           &yield_circuit_,
                           [this](int index) { choose_yield_circuit(index); }}},
            {QStringLiteral("Resistors ±"),
             field("ResistorTolerance", "1",
                   QStringLiteral("%, 0 to 50: the filter's own resistors; the source and load "
                                  "resistances are the system it sits in and stay exact"),
                   &resistor_tolerance_),
             QStringLiteral("%")},
            {QStringLiteral("Capacitors ±"),
             field("CapacitorTolerance", "5", QStringLiteral("%, 0 to 50"), &capacitor_tolerance_),
             QStringLiteral("%")},
            {QStringLiteral("Inductors ±"),
             field("InductorTolerance", "5", QStringLiteral("%, 0 to 50"), &inductor_tolerance_),
             QStringLiteral("%")},
            {QStringLiteral("Spread"),
             piece::Choice{QStringLiteral("Spread"),
                           {QStringLiteral("Uniform"), QStringLiteral("Gaussian")},
                           QStringLiteral("Gaussian: the tolerance is three standard deviations"),
                           &spread_}},
            {QStringLiteral("Trials"),
             field("Trials", "1000", QStringLiteral("1 to 100000"), &trials_)},
            {QStringLiteral("Seed"),
             field("Seed", "1", QStringLiteral("The same seed gives the same result"), &seed_)},
            {QStringLiteral("Passband loss limit"),
             field("MaskPassLoss", "", QStringLiteral("dB below the passband level, above 0"),
                   &pass_loss_),
             QStringLiteral("dB")},
            {QStringLiteral("Stop frequency"),
             field("MaskStopFrequency", "",
                   QStringLiteral("Hz, 1 Hz to 10 GHz outside the passband (such as 4.8M)"),
                   &stop_frequency_),
             QStringLiteral("Hz")},
            {QStringLiteral("Attenuation there"),
             field("MaskStopAttenuation", "",
                   QStringLiteral("dB below the passband level, above 0"), &stop_attenuation_),
             QStringLiteral("dB")},
            {QStringLiteral("Phase error limit"),
             field("PhaseErrorLimit", "",
                   QStringLiteral("Degrees the phase difference may stray from its target over "
                                  "the band plotted, above 0"),
                   &phase_error_limit_),
             QStringLiteral("°")},
            {QStringLiteral("Balance limit"),
             field("BalanceLimit", "",
                   QStringLiteral("dB the two outputs' levels may differ over the band plotted, "
                                  "above 0"),
                   &balance_limit_),
             QStringLiteral("dB")},
        });
    // The run and yield rows come from the yield panel itself, which owns their controls.
    add_row(panel, yield_panel_->run_row());
    add_row(panel, yield_panel_->yield_row());
    PlotPanel* histogram = add_plot(panel, QStringLiteral("Histogram"), 1);
    // Lower than this, the chart elides its margin axis's labels and title to dots (at 165 px
    // only the count axis could be read); the column scrolls, so the room costs nothing.
    histogram->setMinimumHeight(240);
    yield_panel_->attach_histogram(histogram);
}

namespace {

// Shows or hides the row of `fields` (a field grid) that holds `field`, caption and unit too.
void show_field_row(QWidget* fields, QWidget* field, bool shown) {
    // The field's grid position gives its row. Every widget in that row, across all columns, is
    // then shown or hidden together, so the caption and unit follow the field. If the container
    // has no grid layout or the field is not in it, nothing changes.
    auto* grid = qobject_cast<QGridLayout*>(fields->layout());
    const int index = grid ? grid->indexOf(field) : -1;
    if (index < 0) return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget()) {
            item->widget()->setVisible(shown);
        }
    }
}

}  // namespace

// The circuit list is refilled with signals blocked so that clear and addItem do not call
// choose_yield_circuit. The choice row appears only when there are two or more circuits. A
// splitter shows the phase and balance rows instead of the level mask rows, and gets empty boxes
// if the state has no default splitter mask.
void FilterResponseForm::show_default_mask() {
    const std::vector<std::string> names = state_.yield_circuit_names();
    {
        const QSignalBlocker quiet(yield_circuit_);
        yield_circuit_->clear();
        for (const std::string& n : names) yield_circuit_->addItem(qtext(n));
        yield_circuit_->setCurrentIndex(static_cast<int>(state_.yield_circuit()));
    }
    const bool splitter = state_.yield_of_splitter();
    show_field_row(yield_fields_, yield_circuit_, names.size() > 1);
    for (QWidget* box : {static_cast<QWidget*>(pass_loss_), static_cast<QWidget*>(stop_frequency_),
                         static_cast<QWidget*>(stop_attenuation_)}) {
        show_field_row(yield_fields_, box, !splitter);
    }
    show_field_row(yield_fields_, phase_error_limit_, splitter);
    show_field_row(yield_fields_, balance_limit_, splitter);
    if (splitter) {
        const auto& m = state_.default_splitter_mask();
        phase_error_limit_->setText(m ? number_text(m->phase_error_deg) : QString());
        balance_limit_->setText(m ? number_text(m->balance_db) : QString());
        return;
    }
    const filterresponse::YieldMask& m = state_.default_yield_mask();
    // The passband loss is rounded to two decimals; for example, 0.9123 is shown as 0.91.
    pass_loss_->setText(number_text(std::round(m.pass_loss_db * 100) / 100));
    // As every frequency box of the program takes and shows it, to the hertz ("4.822154M").
    stop_frequency_->setText(qtext(si_text(std::round(m.stop_hz), 7)));
    stop_attenuation_->setText(number_text(m.stop_db));
}

// A negative index comes from an emptied list and is ignored.
void FilterResponseForm::choose_yield_circuit(int index) {
    if (index < 0) return;
    state_.choose_yield_circuit(static_cast<std::size_t>(index));
    // The mask boxes start again from the circuit chosen, as they do for a new design.
    show_default_mask();
    show_results();
}

// The refusal is reported, and its box, if it has one, is selected for retyping. NoYield and None
// have no box, so only the message shows.
void FilterResponseForm::refuse_yield(filterresponse::FilterResponseState::YieldRefusal why) {
    using R = filterresponse::FilterResponseState::YieldRefusal;
    refuse(qtext(filterresponse::yield_refusal_text(why)));
    NumberBox* box = nullptr;
    switch (why) {
        case R::ResistorTolerance:
            box = resistor_tolerance_;
            break;
        case R::CapacitorTolerance:
            box = capacitor_tolerance_;
            break;
        case R::InductorTolerance:
            box = inductor_tolerance_;
            break;
        case R::Trials:
            box = trials_;
            break;
        case R::Seed:
            box = seed_;
            break;
        case R::PassLoss:
            box = pass_loss_;
            break;
        case R::StopFrequency:
            box = stop_frequency_;
            break;
        case R::StopAttenuation:
            box = stop_attenuation_;
            break;
        case R::PhaseErrorLimit:
            box = phase_error_limit_;
            break;
        case R::BalanceLimit:
            box = balance_limit_;
            break;
        case R::NoYield:
        case R::None:
            break;
    }
    if (box) select_for_retyping(box);
}

// A second run is refused while one is going on. When no yield applies, the call returns silently,
// since Enter in any yield field reaches here. Unreadable numbers become NaN for the state to
// refuse, and the seed is taken from its text as typed.
void FilterResponseForm::start_yield() {
    if (state_.yield_running()) {
        show_status(QStringLiteral("A run is going on: wait for it, or press Cancel."));
        return;
    }
    if (!state_.yield_applies()) return;
    filterresponse::YieldSettings s;
    s.resistor_percent = number_in(resistor_tolerance_).value_or(NAN);
    s.capacitor_percent = number_in(capacitor_tolerance_).value_or(NAN);
    s.inductor_percent = number_in(inductor_tolerance_).value_or(NAN);
    s.spread = spread_->currentIndex() == 1 ? trials::Spread::Gaussian : trials::Spread::Uniform;
    s.trials = number_in(trials_).value_or(NAN);
    s.seed = trials::seed_from_text(seed_->text().toStdString());
    using R = filterresponse::FilterResponseState::YieldRefusal;
    R why = R::None;
    // For a splitter, the band comes from the default mask, or a default-made SplitterMask when
    // the state has none, and only the two limits come from the boxes.
    if (state_.yield_of_splitter()) {
        // The band comes with the default mask; the limits from their boxes.
        filterresponse::SplitterMask m =
            state_.default_splitter_mask().value_or(filterresponse::SplitterMask{});
        m.phase_error_deg = number_in(phase_error_limit_).value_or(NAN);
        m.balance_db = number_in(balance_limit_).value_or(NAN);
        why = state_.start_yield(s, m);
    } else {
        filterresponse::YieldMask m = state_.default_yield_mask();
        m.pass_loss_db = number_in(pass_loss_).value_or(NAN);
        // The stop frequency is read as an SI number with its Hz unit, so "4.8M" gives 4.8e6 Hz.
        m.stop_hz = parse_si_number(stop_frequency_->text().toStdString(), "Hz").value_or(NAN);
        m.stop_db = number_in(stop_attenuation_).value_or(NAN);
        why = state_.start_yield(s, m);
    }
    if (why != R::None) {
        refuse_yield(why);
        return;
    }
    // The result lives in a shared_ptr held both by the worker lambda and by pending_, so the
    // worker writes into an object that outlives the swap in yield_finished. The job is copied
    // into the lambda, so the worker never reaches state_.
    auto result = std::make_shared<filterresponse::YieldResult>();
    pending_ = result;
    const filterresponse::YieldJob job = state_.yield_job();
    show_status(QStringLiteral("Running the trials..."));
    std::string why_not;
    const bool started = yield_panel_->run(
        [result, job](const std::atomic<bool>& cancel, const trials::Progress& progress,
                      const ThreadStarter& starter) {
            *result = filterresponse::run_yield_job(job, progress, &cancel, 0, starter);
        },
        s.trial_count(), &why_not);
    // If the run cannot start, the pending result is dropped, the state is told the run ended with
    // nothing, the status is cleared, and the panel's reason is reported.
    if (!started) {
        pending_.reset();
        state_.yield_ended(std::nullopt);
        show_status({});
        refuse(QStringLiteral("Could not start the run: %1.").arg(qtext(why_not)));
    }
    // Controls are refreshed whether or not the run started, so Run and Cancel match the new
    // state.
    show_usable_controls();
}

// pending_ is moved out and left empty. A result is passed on only when the run was not cancelled
// and a pending result exists. When the state does not keep what it gets, the status says the run
// was cancelled and the progress bar is reset.
void FilterResponseForm::yield_finished(bool cancelled) {
    std::shared_ptr<filterresponse::YieldResult> result = std::move(pending_);
    std::optional<filterresponse::YieldResult> finished;
    if (!cancelled && result) finished = std::move(*result);
    const bool kept = state_.yield_ended(std::move(finished));
    show_status(kept ? QString() : QStringLiteral("Yield run cancelled."));
    if (!kept) yield_panel_->reset_progress();
    show_results();
}

// The panel is redrawn only when the result version or the yield's applicability differs from what
// was last shown. The first call always draws, since yield_shown_ starts empty. With no result,
// the message says either how to run or why no yield applies.
void FilterResponseForm::show_yield() {
    const auto& r = state_.yield_result();
    // The histogram is drawn again only when it changes: a chart costs milliseconds to paint.
    const YieldShown now{state_.yield_version(), state_.yield_applies()};
    if (yield_shown_ && *yield_shown_ == now) return;
    yield_shown_ = now;
    if (!r) {
        yield_panel_->show_no_yield(state_.yield_applies()
                                        ? "Press Run for the yield against the mask"
                                        : filterresponse::no_yield_text());
        return;
    }
    yield_panel_->show_yield(qtext(filterresponse::yield_text(*r)),
                             qtext(filterresponse::yield_detail_text(state_)),
                             filterresponse::yield_histogram_plot(*r));
    // A new result brings its histogram into view: it sits below the fold of the column.
    // Queued, so that the column is laid out with the result's texts first.
    QMetaObject::invokeMethod(
        this, [this] { side_scroll_->ensureWidgetVisible(yield_panel_->histogram(), 0, 16); },
        Qt::QueuedConnection);
}

// The PNG and SVG exports draw the whole plot area, every visible chart in it, to the file.
bool FilterResponseForm::export_png(const QString& path) {
    return write_png_export(plots_, path);
}

bool FilterResponseForm::export_svg(const QString& path) {
    return write_svg_export(plots_, path);
}

// The CSV, parts and SPICE exports are text built from the current state and written to the chosen
// path.
bool FilterResponseForm::export_csv(const QString& path) {
    return write_export(path, filterresponse::curves_csv(state_));
}

bool FilterResponseForm::export_parts(const QString& path) {
    return write_export(path, filterresponse::parts_csv(state_));
}

bool FilterResponseForm::export_spice(const QString& path) {
    return write_export(path, filterresponse::spice_netlist(state_));
}

// Empty text means the state has no Touchstone file for this design. That is reported and false
// returned, without writing any file.
bool FilterResponseForm::export_touchstone(const QString& path) {
    const std::string text =
        filterresponse::touchstone_file(state_, touchstone_version(touchstone_version_));
    if (text.empty()) {
        refuse(qtext(filterresponse::no_touchstone_file_text()));
        return false;
    }
    return write_export(path, text);
}

}  // namespace morvanex
