// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/response/response_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

#include "afpsn/network/remembered_settings.h"
#include "afpsn/network/spice_export.h"
#include "afpsn/response/matched_plots.h"
#include "afpsn/parts/parts_panel.h"
#include "afpsn/parts/parts_texts.h"
#include "afpsn/response/response_texts.h"
#include "afpsn/response/tolerance_job.h"
#include "common/numbers.h"
#include "common/trials/seed_text.h"
#include "common/ui/export_file.h"
#include "common/ui/flex_grid.h"
#include "common/ui/number_box.h"
#include "common/ui/plot_panel.h"
#include "common/ui/qt_text.h"
#include "common/ui/remembered_settings.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "common/ui/yield_panel.h"

namespace morvanex {

namespace {

// What this window remembers across runs, under its name.
const QString kResponseMemory = QStringLiteral("Response");
// Stored as the text "true" or "false". On restore, anything other than "true" leaves the box
// unticked.
const std::string kStandardShownKey = "standard_values";
// Pixels a histogram needs for its title, legend and readable axis labels.
constexpr int kHistogramMinimumHeight = 165;

// The words of a refusal of the tolerance settings (Band: of the band boxes too).
QString refusal_text(afpsn::ToleranceSettings::Refusal refusal) {
    return qtext(afpsn::tolerance_refusal_message(refusal).text);
}

}  // namespace

// The yield panel is made in the initialiser because build_tolerance_panel already takes its run
// and yield rows. show_no_network({}) starts the window empty, with its network controls disabled.
// restore_remembered comes last, since it writes into the boxes built before it.
ResponseForm::ResponseForm()
    : LayoutForm(window_names::response, QStringLiteral("AF PSN response"),
                 QStringLiteral(" Response"), {1120, 1000}),
      yield_panel_(
          new YieldPanel(this, {QStringLiteral("RunTolerance"), QStringLiteral("CancelTolerance")},
                         [this] { start_tolerance(); })) {
    build_controls();
    connect(yield_panel_, &YieldPanel::finished, this, &ResponseForm::tolerance_finished);
    show_no_network({});
    restore_remembered();
}

// The band is restored first, because the remembered tolerance settings are read against
// state_.band(). Settings restored to the boxes only become a run's when Run or Enter starts one.
void ResponseForm::restore_remembered() {
    const RememberedValues values = remembered(kResponseMemory);
    if (const auto band = afpsn::remembered_band(values)) {
        state_.accept_band(*band);
        show_band_texts();
    }
    if (const auto s = afpsn::remembered_tolerance(values, state_.band())) {
        resistor_box_->setText(number_text(s->resistor_percent));
        capacitor_box_->setText(number_text(s->capacitor_percent));
        // Index 1 is "Gaussian" and index 0 is "Uniform", in the order of the Spread choice built
        // in build_tolerance_panel.
        spread_box_->setCurrentIndex(s->spread == trials::Spread::Gaussian ? 1 : 0);
        trials_box_->setText(number_text(s->trials));
        seed_box_->setText(QString::number(*s->seed));
        target_box_->setText(number_text(s->target_db));
    }
    if (const auto shown = values.find(kStandardShownKey); shown != values.end()) {
        standard_box_->setChecked(shown->second == "true");
    }
}

ResponseForm::~ResponseForm() = default;

// Rows are added top to bottom in this order. The parts panel exists before its grid and note, and
// attach joins them once both are made.
void ResponseForm::build_controls() {
    add_row(this, {piece::Figure{.name = QStringLiteral("Source"), .into = &source_}});
    add_row(this, band_row());
    // Refusals found by the parts panel reach the user through this window's refuse.
    parts_ = new PartsPanel(this, [this](const QString& why) { refuse(why); }, {});
    add_row(this, parts_->settings_row());

    // plots_ and no_network_ share the middle area. show_network and show_no_network show one of
    // them and hide the other.
    QWidget* middle = add_columns(this, 1);
    plots_ = add_column(middle, 3);
    phase_plot_ = add_plot(plots_, QStringLiteral("PhasePlot"));
    suppression_plot_ = add_plot(plots_, QStringLiteral("SuppressionPlot"));
    no_network_ = add_note(middle, QStringLiteral("NoNetwork"), 3);
    no_network_->setAlignment(Qt::AlignCenter);
    build_tolerance_panel(
        add_panel(middle, QStringLiteral("Tolerance"), QStringLiteral("Tolerance analysis"), 2));

    add_row(this, {piece::Figure{.name = QStringLiteral("Readout"),
                                 .into = &readout_,
                                 .text = QStringLiteral(
                                     "Move the pointer over a plot to read the figures there.")}});
    FlexGrid* parts_grid = add_grid(this, QStringLiteral("Parts"), 2, PartsPanel::grid_columns());
    // A few sections in sight: the plots and both histograms need the room more.
    parts_grid->setMaximumHeight(120);
    QLabel* parts_note = add_note(this, QStringLiteral("PartsNote"));
    add_row(this, parts_->measured_row());
    parts_->attach(parts_grid, parts_note);
    export_row_ = add_row(this, export_row());
    // Hovering over either plot reads the network at the pointer's x, which is a frequency. The y
    // value is ignored.
    for (PlotPanel* plot : {phase_plot_, suppression_plot_}) {
        connect(plot, &PlotPanel::hovered, this, [this](double x, double) { show_readout(x); });
    }
}

// The boxes start with the band as currently accepted. Enter in either box calls accept_band with
// that box, so a refusal selects the box just typed in.
std::vector<RowPiece> ResponseForm::band_row() {
    const QString tip = QStringLiteral("Hz, 1 to 1000000; press Enter to apply");
    const afpsn::Band& band = state_.band();
    return {
        piece::Words{QStringLiteral("Band")},
        piece::Field{QStringLiteral("BandLow"), number_text(band.low), tip, &band_low_box_,
                     [this] { accept_band(band_low_box_); }},
        piece::Words{QStringLiteral("to")},
        piece::Field{QStringLiteral("BandHigh"), number_text(band.high), tip, &band_high_box_,
                     [this] { accept_band(band_high_box_); }},
        piece::Words{QStringLiteral("Hz")},
        piece::Gap{24},
        piece::Words{QStringLiteral("Worst suppression in the band:")},
        piece::Figure{.name = QStringLiteral("WorstSuppression"), .into = &worst_, .bold = true},
        piece::Figure{.name = QStringLiteral("WorstFrequency"), .into = &worst_frequency_},
        piece::Gap{24},
        piece::Check{
            QStringLiteral("StandardValues"),
            QStringLiteral("Standard values (R to E96, C to E24)"),
            QStringLiteral("Show the network with every part rounded to a value one can buy"),
            &standard_box_,
            [this](bool shown) {
                // The choice is remembered at once, and the plots are redrawn. show_plots does
                // nothing while no network is shown.
                state_.show_standard(shown);
                remember(kResponseMemory, {{kStandardShownKey, shown ? "true" : "false"}});
                show_plots();
            }},
        piece::Figure{.name = QStringLiteral("StandardWorst"), .into = &standard_worst_},
        piece::Stretch{},
    };
}

// Every number box here starts a run when Enter is pressed in it. The Spread choice has no action
// and is only read when a run starts.
void ResponseForm::build_tolerance_panel(QWidget* panel) {
    const QString run_tip = QStringLiteral("Press Enter or Run to start");
    const auto start = [this] { start_tolerance(); };
    const auto field = [&](const char* name, const char* text, const QString& tip,
                           NumberBox** into) {
        return piece::Field{QString::fromLatin1(name), QString::fromLatin1(text), tip, into, start};
    };
    add_field_grid(
        panel,
        {
            {QStringLiteral("Resistors ±"),
             field("ResistorTolerance", "1", run_tip, &resistor_box_), QStringLiteral("%")},
            {QStringLiteral("Capacitors ±"),
             field("CapacitorTolerance", "2", run_tip, &capacitor_box_), QStringLiteral("%")},
            {QStringLiteral("Spread"),
             piece::Choice{QStringLiteral("Spread"),
                           {QStringLiteral("Uniform"), QStringLiteral("Gaussian")},
                           QStringLiteral("Gaussian: the tolerance is three standard deviations"),
                           &spread_box_}},
            {QStringLiteral("Trials"), field("Trials", "10000", run_tip, &trials_box_)},
            {QStringLiteral("Seed"),
             field("Seed", "1", QStringLiteral("The same seed gives the same result"), &seed_box_)},
            {QStringLiteral("Target"), field("Target", "40", run_tip, &target_box_),
             QStringLiteral("dB")},
        });
    add_row(panel, matching_row());
    add_row(panel, yield_panel_->run_row());
    add_row(panel, yield_panel_->yield_row());
    // attach_histogram hands this plot to the yield panel, which fills it through show_yield and
    // show_no_yield. The matched plot below is filled by show_matched_trials instead.
    PlotPanel* histogram = add_plot(panel, QStringLiteral("HistogramPlot"), 1);
    // Lower than this, the chart elides its axis labels and title to dots.
    histogram->setMinimumHeight(kHistogramMinimumHeight);
    yield_panel_->attach_histogram(histogram);
    add_row(panel, {
                       piece::Words{QStringLiteral("Matched:")},
                       piece::Figure{.name = QStringLiteral("MatchedYield"),
                                     .into = &matched_yield_,
                                     .text = QStringLiteral("-"),
                                     .bold = true},
                       piece::Figure{.name = QStringLiteral("MatchedYieldDetail"),
                                     .into = &matched_yield_detail_,
                                     .stretch = 1},
                   });
    matched_histogram_plot_ = add_plot(panel, QStringLiteral("MatchedHistogramPlot"), 1);
    matched_histogram_plot_->setMinimumHeight(kHistogramMinimumHeight);
}

// Ticking the box only redraws the matched row and starts nothing. Enter in the Matching box
// starts a run, as the tolerance boxes do.
std::vector<RowPiece> ResponseForm::matching_row() {
    const auto start = [this] { start_tolerance(); };
    return {
        piece::Check{QStringLiteral("MatchedParts"), QStringLiteral("Matched parts too"),
                     QStringLiteral("Run matched parts beside independent ones: a batch error "
                                    "within the tolerance, the parts of a batch within the "
                                    "matching"),
                     &matched_box_, [this](bool) { show_matched_trials(); }},
        piece::Field{QStringLiteral("Matching"), QStringLiteral("0.5"),
                     QStringLiteral("%, 0 to 50 and no more than either tolerance: how closely "
                                    "the parts of a batch agree"),
                     &matching_box_, start},
        piece::Words{QStringLiteral("%")},
        piece::Choice{QStringLiteral("MatchScope"),
                      {QStringLiteral("Network"), QStringLiteral("Section")},
                      QStringLiteral("One batch for the whole network, or one for each section"),
                      &match_scope_box_},
    };
}

std::optional<afpsn::MatchSettings> ResponseForm::entered_matching() const {
    // With the box unticked, a run gets no matching settings at all.
    if (!matched_box_->isChecked()) return std::nullopt;
    afpsn::MatchSettings m;
    // An unreadable box becomes NaN rather than a default, leaving the range check to start_run.
    m.matching_percent = number_in(matching_box_).value_or(NAN);
    m.scope = match_scope_box_->currentIndex() == 1 ? afpsn::MatchScope::Section
                                                    : afpsn::MatchScope::Network;
    return m;
}

// Matched bars are only drawn over independent ones, so both results must be present. Otherwise
// the plot shows only a title telling the user what to do next, chosen by the tick.
void ResponseForm::show_matched_trials() {
    const auto& matched = state_.matched_trials();
    if (!matched || !state_.trials()) {
        matched_yield_->setText(QStringLiteral("-"));
        matched_yield_detail_->clear();
        Plot empty;
        empty.title = matched_box_->isChecked()
                          ? "Press Run for a histogram of matched parts beside independent ones"
                          : "Tick Matched parts too for a histogram of matched parts";
        matched_histogram_plot_->show_plot(std::move(empty));
        return;
    }
    const double target = state_.trials_settings().target_db;
    matched_yield_->setText(qtext(afpsn::yield_text(matched->yield)));
    matched_yield_detail_->setText(qtext(afpsn::yield_detail_text(*matched, target)));
    matched_histogram_plot_->show_plot(
        afpsn::matched_histogram_plot(*state_.trials(), *matched, target));
}

std::vector<RowPiece> ResponseForm::export_row() {
    // Nothing to export before a network is shown (the row is disabled then too).
    const auto when_shown = [this](bool (ResponseForm::*write)(const QString&)) {
        return [this, write](const QString& path) {
            return state_.has_network() && (this->*write)(path);
        };
    };
    return {
        piece::Export{{QStringLiteral("ExportPng"), QStringLiteral("Export PNG..."),
                       QStringLiteral("afpsn-response.png"), QStringLiteral("PNG images (*.png)")},
                      when_shown(&ResponseForm::export_png)},
        piece::Export{{QStringLiteral("ExportSvg"), QStringLiteral("Export SVG..."),
                       QStringLiteral("afpsn-response.svg"), QStringLiteral("SVG images (*.svg)")},
                      when_shown(&ResponseForm::export_svg)},
        piece::Export{{QStringLiteral("ExportCsv"), QStringLiteral("Export CSV..."),
                       QStringLiteral("afpsn-response.csv"), QStringLiteral("CSV files (*.csv)")},
                      when_shown(&ResponseForm::export_csv)},
        piece::Export{{QStringLiteral("ExportSpice"), QStringLiteral("Export SPICE netlist..."),
                       QStringLiteral("afpsn.cir"), QStringLiteral("SPICE netlists (*.cir *.sp)")},
                      when_shown(&ResponseForm::export_spice)},
        // The optimum window keeps the classic design it compares with: this window knows
        // none, so it hands nothing over.
        piece::Button{QStringLiteral("OpenOptimum"), window_entries::optimum,
                      window_entries::optimum_tooltip, nullptr,
                      [] { WindowServices::get().show(window_names::optimum); }},
        piece::Status{},
    };
}

// The source line is updated even when the network is unchanged. After a change, any run left
// stale is cancelled, old trials are cleared, and the plots replace the note.
void ResponseForm::show_network(const afpsn::Network& network, const std::string& source) {
    source_->setText(QString::fromStdString(source));
    // The network shown already: its result and a run going on stay.
    if (!state_.show_network(network)) return;
    cancel_stale_run();
    no_network_->hide();
    plots_->show();
    show_no_trials();
    show_plots();
    show_usable_controls();
}

// The state is cleared before cancel_stale_run asks whether the run still belongs to what is
// shown. Every readout is emptied, and the note takes the plots' place.
void ResponseForm::show_no_network(const std::string& why) {
    state_.show_no_network();
    parts_->show_nothing();
    cancel_stale_run();
    show_no_trials();
    source_->clear();
    worst_->clear();
    worst_frequency_->clear();
    standard_worst_->clear();
    plots_->hide();
    no_network_->setText(QString::fromStdString(why));
    no_network_->show();
    show_usable_controls();
}

bool ResponseForm::is_working() const {
    return yield_panel_->running();
}

// The yield panel passes this starter to each job it runs; see the lambda in start_tolerance.
void ResponseForm::set_thread_starter(ThreadStarter starter) {
    yield_panel_->set_thread_starter(std::move(starter));
}

// Both boxes are read whichever one was entered, and an unreadable one becomes NaN. On a refusal
// the accepted band goes back into the boxes, and the entered box is selected for retyping.
void ResponseForm::accept_band(NumberBox* entered) {
    const afpsn::Band band{number_in(band_low_box_).value_or(NAN),
                           number_in(band_high_box_).value_or(NAN)};
    switch (state_.accept_band(band)) {
        case afpsn::ResponseState::BandEntry::Refused:
            refuse(refusal_text(afpsn::ToleranceSettings::Refusal::Band));
            show_band_texts();
            select_for_retyping(entered);
            return;
        case afpsn::ResponseState::BandEntry::Unchanged:
            return;
        // A new band is remembered at once. Trials computed for the old band are dropped, and the
        // plots are redrawn over it.
        case afpsn::ResponseState::BandEntry::Applied:
            remember(kResponseMemory, afpsn::remembered_values(state_.band()));
            cancel_stale_run();
            show_band_texts();
            show_no_trials();
            show_plots();
            return;
    }
}

void ResponseForm::show_band_texts() {
    band_low_box_->setText(number_text(state_.band().low));
    band_high_box_->setText(number_text(state_.band().high));
}

// Parts are rebuilt for the ideal network and band on every redraw. The rounded network's worst
// suppression shows only while the box is ticked, and is cleared otherwise.
void ResponseForm::show_plots() {
    if (!state_.has_network()) return;
    parts_->build_for(state_.ideal(), state_.band());
    worst_->setText(qtext(afpsn::suppression_text(state_.ideal_response().worst.suppression_db)));
    worst_frequency_->setText(
        qtext(afpsn::worst_frequency_text(state_.ideal_response().worst.frequency)));
    standard_worst_->setText(
        state_.standard_shown()
            ? qtext(afpsn::suppression_text(state_.standard_response().worst.suppression_db))
            : QString());
    const afpsn::ResponseView view = state_.view();
    phase_plot_->show_plot(afpsn::phase_plot(view));
    suppression_plot_->show_plot(afpsn::suppression_plot(view));
}

void ResponseForm::show_usable_controls() {
    // Without a network there is nothing to run, round or export; one run at a time.
    const bool network = state_.has_network();
    for (QWidget* needs_network :
         {static_cast<QWidget*>(standard_box_), export_row_, static_cast<QWidget*>(band_low_box_),
          static_cast<QWidget*>(band_high_box_)}) {
        needs_network->setEnabled(network);
    }
    // The run controls depend on the state: whether a run is allowed now, and whether one is going
    // on.
    yield_panel_->show_usable(state_.run_allowed(), state_.running());
}

void ResponseForm::show_readout(double frequency) {
    // !(frequency > 0) rejects NaN as well as zero and negative values.
    if (!state_.has_network() || !(frequency > 0)) return;
    readout_->setText(QString::fromStdString(
        afpsn::readout_text(state_.ideal(), state_.shown_standard(), frequency)));
}

// Unreadable boxes become NaN, so start_run sees a value it can refuse rather than a silent
// default.
afpsn::ToleranceSettings ResponseForm::entered_tolerance() const {
    afpsn::ToleranceSettings s;
    s.resistor_percent = number_in(resistor_box_).value_or(NAN);
    s.capacitor_percent = number_in(capacitor_box_).value_or(NAN);
    s.spread =
        spread_box_->currentIndex() == 1 ? trials::Spread::Gaussian : trials::Spread::Uniform;
    s.trials = number_in(trials_box_).value_or(NAN);
    s.seed = trials::seed_from_text(seed_box_->text().toStdString());
    s.target_db = number_in(target_box_).value_or(NAN);
    return s;
}

// The checks run in order: a run already going (said in the status line), a run not allowed
// (silently ignored), the matching settings, then the tolerance settings.
void ResponseForm::start_tolerance() {
    if (state_.running()) {
        // Enter in a box during a run: said, not dropped.
        show_status(QStringLiteral("A run is going on: wait for it, or press Cancel."));
        return;
    }
    if (!state_.run_allowed()) return;
    using Refusal = afpsn::ToleranceSettings::Refusal;
    const auto refused = [this](afpsn::ToleranceSettings::Refusal why, NumberBox* box) {
        refuse(refusal_text(why));
        select_for_retyping(box);
    };
    const afpsn::ResponseState::RunRefusal why =
        state_.start_run(entered_tolerance(), entered_matching());
    if (why.matching != afpsn::MatchSettings::Refusal::None) {
        refuse(qtext(afpsn::matching_refusal_text(why.matching)));
        select_for_retyping(matching_box_);
        return;
    }
    switch (why.settings) {
        case Refusal::ResistorTolerance:
            return refused(why.settings, resistor_box_);
        case Refusal::CapacitorTolerance:
            return refused(why.settings, capacitor_box_);
        case Refusal::Trials:
            return refused(why.settings, trials_box_);
        case Refusal::Band:
            // A band refusal selects the low box, since both band boxes are refused together.
            return refused(why.settings, band_low_box_);
        case Refusal::Target:
            return refused(why.settings, target_box_);
        case Refusal::Seed:
            return refused(why.settings, seed_box_);
        case Refusal::None:
            break;
    }
    // Settings are remembered once accepted, before the run starts, even if it then fails to
    // start.
    remember(kResponseMemory, afpsn::remembered_values(state_.run_settings()));
    // The worker lambda and pending_ share this result. The worker fills it on its thread, and
    // tolerance_finished collects it through pending_.
    auto result = std::make_shared<afpsn::ToleranceJobResult>();
    pending_ = result;
    // The job is copied into the lambda, so the worker reads nothing from state_ while it runs.
    const afpsn::ToleranceJob job = state_.run_job();
    show_usable_controls();
    show_status(QStringLiteral("Running the trials..."));
    std::string why_not;
    const bool started = yield_panel_->run(
        [result, job](const std::atomic<bool>& cancel, const trials::Progress& progress,
                      const ThreadStarter& starter) {
            *result = afpsn::run_tolerance_job(job, progress, &cancel, 0, starter);
        },
        job.settings.trial_count(), &why_not);
    // The state is told the run ended with no result, so the controls allow another try at once.
    if (!started) {
        // Nothing runs: the window stays as it was, ready for another try.
        pending_.reset();
        state_.run_ended(std::nullopt);
        show_usable_controls();
        show_status({});
        refuse(QStringLiteral("Could not start the run: %1.").arg(qtext(why_not)));
    }
}

// Moving pending_ out leaves it empty for the next run. A cancelled run or a missing result ends
// with nothing, and state_.run_ended decides whether a result is kept.
void ResponseForm::tolerance_finished(bool cancelled) {
    std::shared_ptr<afpsn::ToleranceJobResult> result = std::move(pending_);
    std::optional<afpsn::ToleranceResult> finished;
    if (!cancelled && result) finished = std::move(result->independent);
    const bool kept = state_.run_ended(std::move(finished));
    // Matched trials are kept only with a kept result, and only when the run itself used matching.
    if (kept && result->matched && state_.run_matching()) {
        state_.keep_matched(std::move(*result->matched));
    }
    show_usable_controls();
    show_status({});
    if (!kept) {
        yield_panel_->reset_progress();
        show_status(QStringLiteral("Tolerance run cancelled."));
        return;
    }
    show_trials();
    show_plots();
}

// The matched row is drawn first, then the independent yield and histogram for the same target.
void ResponseForm::show_trials() {
    show_matched_trials();
    const afpsn::ToleranceResult& trials = *state_.trials();
    const double target = state_.trials_settings().target_db;
    yield_panel_->show_yield(qtext(afpsn::yield_text(trials.yield)),
                             qtext(afpsn::yield_detail_text(trials, target)),
                             afpsn::histogram_plot(trials, target));
}

// This also redraws the matched row, which reads state_, so it shows a placeholder once the state
// holds no trials.
void ResponseForm::show_no_trials() {
    show_matched_trials();
    yield_panel_->show_no_yield("Press Run for a histogram of the trials' worst suppression");
    yield_panel_->reset_progress();
}

// A run for the network and band still shown keeps going.
void ResponseForm::cancel_stale_run() {
    // Its trials would belong to a network or band no longer shown.
    if (state_.run_stale()) yield_panel_->cancel();
}

// PNG and SVG both capture the plots_ area, which holds the phase and suppression plots.
bool ResponseForm::export_png(const QString& path) {
    return write_png_export(plots_, path);
}

bool ResponseForm::export_svg(const QString& path) {
    return write_svg_export(plots_, path);
}

bool ResponseForm::export_csv(const QString& path) {
    return write_export(path, afpsn::response_csv(state_.view()));
}

// The network check is repeated here, so the method is also guarded when called without
// when_shown.
bool ResponseForm::export_spice(const QString& path) {
    if (!state_.has_network()) return false;
    return write_export(path, afpsn::spice_netlist(state_.exported_network()));
}

}  // namespace morvanex
