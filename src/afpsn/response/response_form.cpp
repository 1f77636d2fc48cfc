#include "afpsn/response/response_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "afpsn/network/spice_export.h"
#include "afpsn/network/standard_values.h"
#include "afpsn/optimum/optimum_form.h"
#include "common/numbers.h"
#include "common/ui/background_run.h"
#include "common/ui/export_file.h"
#include "common/ui/message_service.h"
#include "common/ui/named_controls.h"
#include "common/ui/number_box.h"
#include "common/ui/plot_panel.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"

namespace morvanex {

namespace {

const QString kTitle = QStringLiteral(" Response");

const QString kBandRefused =
    QStringLiteral("The band must lie within 1 Hz to 1 MHz, its lower edge below its upper edge.");
const QString kResistorRefused =
    QStringLiteral("The resistor tolerance must be a number from 0 to 50 %.");
const QString kCapacitorRefused =
    QStringLiteral("The capacitor tolerance must be a number from 0 to 50 %.");
const QString kTrialsRefused =
    QStringLiteral("The number of trials must be a whole number from 1 to 1000000.");
const QString kSeedRefused =
    QStringLiteral("The seed must be a whole number from 0 to 18446744073709551615.");
const QString kTargetRefused = QStringLiteral("The target must be a number of dB, such as 40.");

QString db_text(double db) {
    return QString::fromStdString(format(db, "###.00")) + QStringLiteral(" dB");
}

QString hz_text(double hz) {
    return QStringLiteral("at %1 Hz").arg(hz, 0, 'f', 1);
}

}  // namespace

ResponseForm::ResponseForm()
    : Form(window_names::response, QStringLiteral("AF PSN response")),
      run_(new BackgroundRun(this)) {
    build_controls();
    connect(run_, &BackgroundRun::progressed, this, [this](int done, int total) {
        progress_->setMaximum(std::max(total, 1));
        progress_->setValue(done);
    });
    connect(run_, &BackgroundRun::finished, this, &ResponseForm::tolerance_finished);
    resize(1120, 800);
}

ResponseForm::~ResponseForm() = default;

void ResponseForm::build_controls() {
    auto* layout = new QVBoxLayout(this);
    source_ = named_label(this, QStringLiteral("Source"), {});
    layout->addWidget(source_);
    layout->addWidget(build_band_row());

    auto* middle = new QHBoxLayout();
    plots_ = new QWidget(this);
    auto* plot_column = new QVBoxLayout(plots_);
    plot_column->setContentsMargins(0, 0, 0, 0);
    phase_plot_ = new PlotPanel(plots_, QStringLiteral("PhasePlot"));
    suppression_plot_ = new PlotPanel(plots_, QStringLiteral("SuppressionPlot"));
    plot_column->addWidget(phase_plot_);
    plot_column->addWidget(suppression_plot_);
    no_network_ = named_label(this, QStringLiteral("NoNetwork"), {});
    no_network_->setWordWrap(true);
    no_network_->setAlignment(Qt::AlignCenter);
    no_network_->hide();
    middle->addWidget(plots_, 3);
    middle->addWidget(no_network_, 3);
    middle->addWidget(build_tolerance_panel(), 2);
    layout->addLayout(middle, 1);

    readout_ =
        named_label(this, QStringLiteral("Readout"),
                    QStringLiteral("Move the pointer over a plot to read the figures there."));
    layout->addWidget(readout_);
    layout->addWidget(build_export_row());
    for (PlotPanel* plot : {phase_plot_, suppression_plot_}) {
        connect(plot, &PlotPanel::hovered, this, [this](double x, double) { show_readout(x); });
    }
}

QWidget* ResponseForm::build_band_row() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    const QString tip = QStringLiteral("Hz, 1 to 1000000; press Enter to apply");
    band_low_box_ = number_box(row, QStringLiteral("BandLow"), number_text(band_low_), tip);
    band_high_box_ = number_box(row, QStringLiteral("BandHigh"), number_text(band_high_), tip);
    h->addWidget(new QLabel(QStringLiteral("Band"), row));
    h->addWidget(band_low_box_);
    h->addWidget(new QLabel(QStringLiteral("to"), row));
    h->addWidget(band_high_box_);
    h->addWidget(new QLabel(QStringLiteral("Hz"), row));
    h->addSpacing(24);
    h->addWidget(new QLabel(QStringLiteral("Worst suppression in the band:"), row));
    worst_ = named_label(row, QStringLiteral("WorstSuppression"), {}, true);
    worst_frequency_ = named_label(row, QStringLiteral("WorstFrequency"), {});
    h->addWidget(worst_);
    h->addWidget(worst_frequency_);
    h->addSpacing(24);
    standard_box_ = new QCheckBox(QStringLiteral("Standard values (R to E96, C to E24)"), row);
    standard_box_->setObjectName(QStringLiteral("StandardValues"));
    standard_box_->setToolTip(
        QStringLiteral("Show the network with every part rounded to a value one can buy"));
    standard_worst_ = named_label(row, QStringLiteral("StandardWorst"), {});
    h->addWidget(standard_box_);
    h->addWidget(standard_worst_);
    h->addStretch(1);
    for (QLineEdit* box : {band_low_box_, band_high_box_}) {
        connect(box, &QLineEdit::returnPressed, this, [this, box] { apply_band(box); });
    }
    connect(standard_box_, &QCheckBox::toggled, this, &ResponseForm::redraw);
    return row;
}

QWidget* ResponseForm::build_tolerance_panel() {
    auto* frame = new QGroupBox(QStringLiteral("Tolerance analysis"), this);
    frame->setObjectName(QStringLiteral("Tolerance"));
    auto* v = new QVBoxLayout(frame);
    auto* grid = new QGridLayout();
    const QString run_tip = QStringLiteral("Press Enter or Run to start");
    resistor_box_ =
        number_box(frame, QStringLiteral("ResistorTolerance"), QStringLiteral("1"), run_tip);
    capacitor_box_ =
        number_box(frame, QStringLiteral("CapacitorTolerance"), QStringLiteral("2"), run_tip);
    spread_box_ = new QComboBox(frame);
    spread_box_->setObjectName(QStringLiteral("Spread"));
    spread_box_->addItems({QStringLiteral("Uniform"), QStringLiteral("Gaussian")});
    spread_box_->setToolTip(QStringLiteral("Gaussian: the tolerance is three standard deviations"));
    trials_box_ = number_box(frame, QStringLiteral("Trials"), QStringLiteral("10000"), run_tip);
    seed_box_ = number_box(frame, QStringLiteral("Seed"), QStringLiteral("1"),
                           QStringLiteral("The same seed gives the same result"));
    target_box_ = number_box(frame, QStringLiteral("Target"), QStringLiteral("40"), run_tip);
    const struct {
        const char* caption;
        QWidget* field;
        const char* unit;
    } rows[] = {{"Resistors ±", resistor_box_, "%"},
                {"Capacitors ±", capacitor_box_, "%"},
                {"Spread", spread_box_, ""},
                {"Trials", trials_box_, ""},
                {"Seed", seed_box_, ""},
                {"Target", target_box_, "dB"}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(row.caption), frame), r, 0);
        grid->addWidget(row.field, r, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), frame), r, 2);
        ++r;
    }
    grid->setColumnStretch(3, 1);
    v->addLayout(grid);
    auto* buttons = new QHBoxLayout();
    run_button_ = named_button(frame, QStringLiteral("RunTolerance"), QStringLiteral("Run"));
    cancel_button_ =
        named_button(frame, QStringLiteral("CancelTolerance"), QStringLiteral("Cancel"));
    cancel_button_->setEnabled(false);
    progress_ = new QProgressBar(frame);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setValue(0);
    buttons->addWidget(run_button_);
    buttons->addWidget(cancel_button_);
    buttons->addWidget(progress_, 1);
    v->addLayout(buttons);
    auto* yield_row = new QHBoxLayout();
    yield_row->addWidget(new QLabel(QStringLiteral("Yield:"), frame));
    yield_ = named_label(frame, QStringLiteral("Yield"), QStringLiteral("-"), true);
    yield_detail_ = named_label(frame, QStringLiteral("YieldDetail"), {});
    yield_row->addWidget(yield_);
    yield_row->addWidget(yield_detail_, 1);
    v->addLayout(yield_row);
    histogram_plot_ = new PlotPanel(frame, QStringLiteral("HistogramPlot"));
    v->addWidget(histogram_plot_, 1);
    connect(run_button_, &QPushButton::clicked, this, &ResponseForm::start_tolerance);
    connect(cancel_button_, &QPushButton::clicked, run_, &BackgroundRun::cancel);
    for (QLineEdit* b : {resistor_box_, capacitor_box_, trials_box_, seed_box_, target_box_}) {
        connect(b, &QLineEdit::returnPressed, this, &ResponseForm::start_tolerance);
    }
    return frame;
}

QWidget* ResponseForm::build_export_row() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    status_ = named_label(row, QStringLiteral("Status"), {});
    const auto add = [&](const ExportButtonSpec& spec,
                         bool (ResponseForm::*write)(const QString&)) {
        // Nothing to export before a network is shown (the row is disabled then too).
        h->addWidget(export_button(row, spec, status_, [this, write](const QString& path) {
            return ideal_ && (this->*write)(path);
        }));
    };
    add({QStringLiteral("ExportPng"), QStringLiteral("Export PNG..."),
         QStringLiteral("afpsn-response.png"), QStringLiteral("PNG images (*.png)")},
        &ResponseForm::export_png);
    add({QStringLiteral("ExportSvg"), QStringLiteral("Export SVG..."),
         QStringLiteral("afpsn-response.svg"), QStringLiteral("SVG images (*.svg)")},
        &ResponseForm::export_svg);
    add({QStringLiteral("ExportCsv"), QStringLiteral("Export CSV..."),
         QStringLiteral("afpsn-response.csv"), QStringLiteral("CSV files (*.csv)")},
        &ResponseForm::export_csv);
    add({QStringLiteral("ExportSpice"), QStringLiteral("Export SPICE netlist..."),
         QStringLiteral("afpsn.cir"), QStringLiteral("SPICE netlists (*.cir *.sp)")},
        &ResponseForm::export_spice);
    QPushButton* optimum = named_button(row, QStringLiteral("OpenOptimum"), kOptimumEntry);
    optimum->setToolTip(kOptimumTooltip);
    h->addWidget(optimum);
    connect(optimum, &QPushButton::clicked, this, [] { show_optimum(); });
    h->addWidget(status_, 1);
    export_row_ = row;
    return row;
}

void ResponseForm::show_network(const afpsn::Network& network, const QString& source) {
    run_->cancel();
    ideal_ = network;
    standard_ = afpsn::standard_values(network);
    source_->setText(source);
    no_network_->hide();
    plots_->show();
    set_network_controls_enabled(true);
    clear_tolerance();
    recompute();
}

void ResponseForm::show_no_network(const QString& why) {
    run_->cancel();
    ideal_.reset();
    clear_tolerance();
    source_->setText({});
    worst_->clear();
    worst_frequency_->clear();
    standard_worst_->clear();
    plots_->hide();
    no_network_->setText(why);
    no_network_->show();
    set_network_controls_enabled(false);
}

bool ResponseForm::is_working() const {
    return run_->running();
}

void ResponseForm::apply_band(QLineEdit* entered) {
    const std::optional<double> low = number_in(band_low_box_);
    const std::optional<double> high = number_in(band_high_box_);
    afpsn::ToleranceSettings band;
    band.band_low = low.value_or(NAN);
    band.band_high = high.value_or(NAN);
    if (band.check() == afpsn::ToleranceSettings::Refusal::Band) {
        message_box(kBandRefused, kTitle);
        show_band_texts();
        select_for_retyping(entered);
        return;
    }
    if (*low == band_low_ && *high == band_high_) return;
    run_->cancel();
    band_low_ = *low;
    band_high_ = *high;
    show_band_texts();
    clear_tolerance();
    recompute();
}

void ResponseForm::select_for_retyping(QLineEdit* box) {
    // After the message, what the user types replaces the refused text.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void ResponseForm::show_band_texts() {
    band_low_box_->setText(number_text(band_low_));
    band_high_box_->setText(number_text(band_high_));
}

void ResponseForm::recompute() {
    if (!ideal_) return;
    frequencies_ = afpsn::shown_frequencies(band_low_, band_high_);
    ideal_response_ = afpsn::network_response(*ideal_, frequencies_, band_low_, band_high_);
    standard_response_ = afpsn::network_response(standard_, frequencies_, band_low_, band_high_);
    redraw();
}

afpsn::ResponseView ResponseForm::view() const {
    afpsn::ResponseView v;
    v.band_low = band_low_;
    v.band_high = band_high_;
    v.frequencies = frequencies_;
    v.ideal = ideal_response_;
    if (standard_box_->isChecked()) v.standard = standard_response_;
    v.tolerance = tolerance_ ? &*tolerance_ : nullptr;
    v.target_db = tolerance_settings_.target_db;
    return v;
}

void ResponseForm::redraw() {
    if (!ideal_) return;
    worst_->setText(db_text(ideal_response_.worst.suppression_db));
    worst_frequency_->setText(hz_text(ideal_response_.worst.frequency));
    standard_worst_->setText(
        standard_box_->isChecked() ? db_text(standard_response_.worst.suppression_db) : QString());
    const afpsn::ResponseView v = view();
    phase_plot_->show_plot(afpsn::phase_plot(v));
    suppression_plot_->show_plot(afpsn::suppression_plot(v));
    if (tolerance_) {
        histogram_plot_->show_plot(
            afpsn::histogram_plot(*tolerance_, tolerance_settings_.target_db));
    } else {
        show_no_histogram();
    }
}

const afpsn::Network* ResponseForm::shown_standard() const {
    return standard_box_->isChecked() ? &standard_ : nullptr;
}

void ResponseForm::show_readout(double frequency) {
    if (!ideal_ || !(frequency > 0)) return;
    readout_->setText(
        QString::fromStdString(afpsn::readout_text(*ideal_, shown_standard(), frequency)));
}

std::optional<afpsn::ToleranceSettings> ResponseForm::read_tolerance_settings() {
    using Refusal = afpsn::ToleranceSettings::Refusal;
    afpsn::ToleranceSettings s;
    s.resistor_percent = number_in(resistor_box_).value_or(NAN);
    s.capacitor_percent = number_in(capacitor_box_).value_or(NAN);
    s.spread = spread_box_->currentIndex() == 1 ? afpsn::Spread::Gaussian : afpsn::Spread::Uniform;
    const double trials = number_in(trials_box_).value_or(NAN);
    s.trials =
        trials >= 1 && trials <= 1e6 && trials == std::floor(trials) ? static_cast<int>(trials) : 0;
    s.target_db = number_in(target_box_).value_or(NAN);
    s.band_low = band_low_;
    s.band_high = band_high_;
    bool seed_ok = false;
    s.seed = seed_box_->text().trimmed().toULongLong(&seed_ok, 10);
    const Refusal refusal = s.check();
    struct Refused {
        QString why;
        QLineEdit* box;
    };
    const std::optional<Refused> refused =
        refusal == Refusal::ResistorTolerance    ? Refused{kResistorRefused, resistor_box_}
        : refusal == Refusal::CapacitorTolerance ? Refused{kCapacitorRefused, capacitor_box_}
        : refusal == Refusal::Trials             ? Refused{kTrialsRefused, trials_box_}
        : refusal == Refusal::Band               ? Refused{kBandRefused, band_low_box_}
        : refusal == Refusal::Target             ? Refused{kTargetRefused, target_box_}
        : !seed_ok                               ? Refused{kSeedRefused, seed_box_}
                                                 : std::optional<Refused>();
    if (refused) {
        message_box(refused->why, kTitle);
        select_for_retyping(refused->box);
        return std::nullopt;
    }
    return s;
}

void ResponseForm::start_tolerance() {
    if (!ideal_ || run_->running()) return;
    const std::optional<afpsn::ToleranceSettings> settings = read_tolerance_settings();
    if (!settings) return;
    tolerance_settings_ = *settings;
    auto result = std::make_shared<afpsn::ToleranceResult>();
    pending_ = result;
    const afpsn::Network nominal = *ideal_;
    const std::vector<double> frequencies = frequencies_;
    const afpsn::ToleranceSettings s = *settings;
    progress_->setMaximum(s.trials);
    progress_->setValue(0);
    set_running(true);
    run_->start([result, nominal, frequencies, s](const std::atomic<bool>& cancel,
                                                  const std::function<void(int, int)>& progress) {
        *result = afpsn::run_tolerance(nominal, s, frequencies, progress, &cancel);
    });
}

void ResponseForm::tolerance_finished(bool cancelled) {
    set_running(false);
    std::shared_ptr<afpsn::ToleranceResult> result = std::move(pending_);
    if (cancelled || !result || result->cancelled) {
        progress_->setValue(0);
        status_->setText(QStringLiteral("Tolerance run cancelled."));
        return;
    }
    tolerance_ = std::move(*result);
    const int trials = static_cast<int>(tolerance_->worst_db.size());
    const int passed = static_cast<int>(std::lround(tolerance_->yield * trials));
    yield_->setText(QStringLiteral("%1 %").arg(tolerance_->yield * 100, 0, 'f', 2));
    yield_detail_->setText(QStringLiteral("%1 of %2 trials reach %3 dB")
                               .arg(passed)
                               .arg(trials)
                               .arg(number_text(tolerance_settings_.target_db)));
    redraw();
}

void ResponseForm::clear_tolerance() {
    tolerance_.reset();
    yield_->setText(QStringLiteral("-"));
    yield_detail_->clear();
    progress_->setValue(0);
    show_no_histogram();
}

void ResponseForm::show_no_histogram() {
    Plot empty;
    empty.title = "Press Run for a histogram of the trials' worst suppression";
    histogram_plot_->show_plot(std::move(empty));
}

void ResponseForm::set_running(bool running) {
    run_button_->setEnabled(!running);
    cancel_button_->setEnabled(running);
    if (running) status_->setText(QStringLiteral("Running the trials..."));
    if (!running) status_->clear();
}

void ResponseForm::set_network_controls_enabled(bool enabled) {
    // Without a network there is nothing to run, round or export.
    for (QWidget* w :
         {static_cast<QWidget*>(run_button_), static_cast<QWidget*>(standard_box_), export_row_,
          static_cast<QWidget*>(band_low_box_), static_cast<QWidget*>(band_high_box_)}) {
        w->setEnabled(enabled);
    }
}

bool ResponseForm::export_png(const QString& path) {
    return write_png_export(plots_, path);
}

bool ResponseForm::export_svg(const QString& path) {
    return write_svg_export(plots_, path);
}

bool ResponseForm::export_csv(const QString& path) {
    return write_export(path, afpsn::response_csv(view()));
}

bool ResponseForm::export_spice(const QString& path) {
    if (!ideal_) return false;
    const afpsn::Network& network = shown_standard() ? standard_ : *ideal_;
    return write_export(path, afpsn::spice_netlist(network));
}

void show_response(const afpsn::Network& network, const QString& source) {
    if (auto* window =
            qobject_cast<ResponseForm*>(WindowServices::get().show(window_names::response))) {
        window->show_network(network, source);
    }
}

void show_response_refusal(const QString& why) {
    if (auto* window =
            qobject_cast<ResponseForm*>(WindowServices::get().show(window_names::response))) {
        window->show_no_network(why);
    }
}

}  // namespace morvanex
