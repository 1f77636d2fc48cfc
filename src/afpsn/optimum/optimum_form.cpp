#include "afpsn/optimum/optimum_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "afpsn/network/spice_export.h"
#include "common/numbers.h"
#include "common/ui/export_file.h"
#include "common/ui/flex_grid.h"
#include "common/ui/message_service.h"
#include "common/ui/named_controls.h"
#include "common/ui/number_box.h"
#include "common/ui/plot_panel.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"

namespace morvanex {

namespace {

using Refusal = afpsn::OptimumSettings::Refusal;

const QString kTitle = QStringLiteral(" Optimum");

const QString kEdgeRefused = QStringLiteral("The band edges must be numbers of Hz above 0.");
const QString kEdgeRangeRefused = QStringLiteral("The band edges must lie within 1 Hz to 1 MHz.");
const QString kOrderRefused = QStringLiteral("The upper edge must be above the lower edge.");
const QString kRatioRefused =
    QStringLiteral("The upper edge may be at most 100000 times the lower edge.");
const QString kSectionsRefused =
    QStringLiteral("The sections per line must be a whole number from 1 to 20.");
const QString kTargetRefused = QStringLiteral("The target must be a number from 10 to 150 dB.");
const QString kResistanceRefused =
    QStringLiteral("The resistance must be a number from 0.01 to 10000 kΩ.");

// What the plots can show, as in the response window; far beyond audio a band means nothing.
constexpr double kLowestEdge = 1;
constexpr double kHighestEdge = 1e6;
// Parts one can build: outside these R the capacitors become absurd.
constexpr double kLowestResistance = 0.01;  // kOhm
constexpr double kHighestResistance = 10000;

enum Column { kSectionColumn, kLineColumn, kPoleColumn, kRColumn, kCColumn, kColumns };

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

QString refusal_text(Refusal refusal) {
    switch (refusal) {
        case Refusal::EdgeNotPositive:
            return kEdgeRefused;
        case Refusal::UpperNotAboveLower:
            return kOrderRefused;
        case Refusal::RatioTooLarge:
            return kRatioRefused;
        case Refusal::Sections:
            return kSectionsRefused;
        case Refusal::Target:
            return kTargetRefused;
        case Refusal::Resistance:
            return kResistanceRefused;
        case Refusal::None:
            break;
    }
    return {};
}

bool edge_in_range(double hz) {
    return hz >= kLowestEdge && hz <= kHighestEdge;
}

}  // namespace

OptimumForm::OptimumForm() : Form(window_names::optimum, QStringLiteral("Optimum AF PSN")) {
    build_controls();
    recompute();
    resize(1100, 720);
}

void OptimumForm::build_controls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(build_settings_row());
    layout->addWidget(build_figures_row());

    auto* middle = new QHBoxLayout();
    poles_ = new FlexGrid(this, QStringLiteral("Poles"), 1, kColumns);
    const char* headings[kColumns] = {"", "Line", "Pole (Hz)", "R (kΩ)", "C (nF)"};
    for (int c = 0; c < kColumns; ++c) poles_->set_cell_text(0, c, QString::fromUtf8(headings[c]));
    poles_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    poles_->setToolTip(
        QStringLiteral("Each section: R in series to the non-inverting input, "
                       "C from there to ground; the pole is 1 / (2 pi R C)"));
    middle->addWidget(poles_, 2);

    auto* plot_column = new QVBoxLayout();
    plot_ = new PlotPanel(this, QStringLiteral("SuppressionPlot"));
    classic_note_ = named_label(this, QStringLiteral("ClassicNote"), {});
    classic_note_->setWordWrap(true);
    plot_column->addWidget(plot_, 1);
    plot_column->addWidget(classic_note_);
    middle->addLayout(plot_column, 3);
    layout->addLayout(middle, 1);

    layout->addWidget(build_export_row());
}

QWidget* OptimumForm::build_settings_row() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    const QString design_tip = QStringLiteral("Press Enter or Design to design");
    low_box_ = number_box(row, QStringLiteral("LowEdge"), number_text(settings_.band_low),
                          QStringLiteral("Hz, 1 to 1000000; press Enter to design"));
    high_box_ = number_box(row, QStringLiteral("HighEdge"), number_text(settings_.band_high),
                           QStringLiteral("Hz, 1 to 1000000; press Enter to design"));
    sections_box_ = number_box(row, QStringLiteral("Sections"), number_text(settings_.sections),
                               QStringLiteral("Sections per line, 1 to 20; press Enter to design"));
    target_box_ = number_box(row, QStringLiteral("Target"), number_text(settings_.target_db),
                             QStringLiteral("dB, 10 to 150: the fewest sections that reach it"));
    resistance_box_ =
        number_box(row, QStringLiteral("Resistance"), number_text(settings_.resistance_kohm),
                   QStringLiteral("kΩ, every section's R; press Enter to design"));
    standard_box_ = new QCheckBox(QStringLiteral("Standard values (R to E96, C to E24)"), row);
    standard_box_->setObjectName(QStringLiteral("StandardValues"));
    standard_box_->setToolTip(QStringLiteral("Round every part to a value one can buy"));
    QPushButton* design = named_button(row, QStringLiteral("Design"), QStringLiteral("Design"));
    design->setToolTip(design_tip);

    const auto add = [&](const char* caption, QWidget* field, const char* unit) {
        h->addWidget(new QLabel(QString::fromUtf8(caption), row));
        h->addWidget(field);
        if (*unit) h->addWidget(new QLabel(QString::fromUtf8(unit), row));
        h->addSpacing(12);
    };
    h->addWidget(new QLabel(QStringLiteral("Band"), row));
    h->addWidget(low_box_);
    add("to", high_box_, "Hz");
    add("Sections per line", sections_box_, "");
    add("Target", target_box_, "dB");
    add("R", resistance_box_, "kΩ");
    h->addWidget(standard_box_);
    h->addSpacing(12);
    h->addWidget(design);
    h->addStretch(1);

    for (QLineEdit* b : {low_box_, high_box_, sections_box_, target_box_, resistance_box_}) {
        connect(b, &QLineEdit::returnPressed, this, &OptimumForm::design_from_boxes);
    }
    connect(design, &QPushButton::clicked, this, &OptimumForm::design_from_boxes);
    // Only the rounding changes: the accepted settings stay, whatever the boxes hold.
    connect(standard_box_, &QCheckBox::toggled, this, [this](bool checked) {
        settings_.standard_values = checked;
        recompute();
    });
    return row;
}

QWidget* OptimumForm::build_figures_row() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("For the target:"), row));
    sections_needed_ = named_label(row, QStringLiteral("SectionsNeeded"), {}, true);
    h->addWidget(sections_needed_);
    h->addSpacing(24);
    h->addWidget(new QLabel(QStringLiteral("Worst suppression of the design in the band:"), row));
    worst_ = named_label(row, QStringLiteral("WorstSuppression"), {}, true);
    h->addWidget(worst_);
    h->addStretch(1);
    return row;
}

QWidget* OptimumForm::build_export_row() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    status_ = named_label(row, QStringLiteral("Status"), {});
    const auto add = [&](const ExportButtonSpec& spec, bool (OptimumForm::*write)(const QString&)) {
        h->addWidget(export_button(row, spec, status_, [this, write](const QString& path) {
            return (this->*write)(path);
        }));
    };
    add({QStringLiteral("ExportCsv"), QStringLiteral("Export CSV..."),
         QStringLiteral("afpsn-optimum.csv"), QStringLiteral("CSV files (*.csv)")},
        &OptimumForm::export_csv);
    add({QStringLiteral("ExportSpice"), QStringLiteral("Export SPICE netlist..."),
         QStringLiteral("afpsn-optimum.cir"), QStringLiteral("SPICE netlists (*.cir *.sp)")},
        &OptimumForm::export_spice);
    h->addWidget(status_, 1);
    return row;
}

void OptimumForm::set_classic_reference(const afpsn::ClassicReference& reference) {
    if (reference.seido == classic_reference_.seido &&
        reference.centre_hz == classic_reference_.centre_hz) {
        return;
    }
    classic_reference_ = reference;
    recompute();
}

std::optional<afpsn::OptimumSettings> OptimumForm::read_settings() {
    afpsn::OptimumSettings s = settings_;
    s.band_low = number_in(low_box_).value_or(NAN);
    s.band_high = number_in(high_box_).value_or(NAN);
    const double sections = number_in(sections_box_).value_or(NAN);
    // Not whole, or far out of range: refused as sections 0.
    s.sections = sections >= afpsn::kMinOptimumSections && sections <= afpsn::kMaxOptimumSections &&
                         sections == std::floor(sections)
                     ? static_cast<int>(sections)
                     : 0;
    s.target_db = number_in(target_box_).value_or(NAN);
    s.resistance_kohm = number_in(resistance_box_).value_or(NAN);

    const Refusal refusal = s.check();
    QString why;
    if (refusal == Refusal::EdgeNotPositive) {
        why = kEdgeRefused;
    } else if (!edge_in_range(s.band_low) || !edge_in_range(s.band_high)) {
        why = kEdgeRangeRefused;
    } else if (refusal != Refusal::None) {
        why = refusal_text(refusal);
    } else if (!(s.resistance_kohm >= kLowestResistance &&
                 s.resistance_kohm <= kHighestResistance)) {
        why = kResistanceRefused;
    }
    if (!why.isEmpty()) {
        message_box(why, kTitle);
        return std::nullopt;
    }
    return s;
}

void OptimumForm::design_from_boxes() {
    const std::optional<afpsn::OptimumSettings> settings = read_settings();
    if (!settings) {
        show_settings_texts();
        return;
    }
    settings_ = *settings;
    show_settings_texts();
    recompute();
}

void OptimumForm::show_settings_texts() {
    low_box_->setText(number_text(settings_.band_low));
    high_box_->setText(number_text(settings_.band_high));
    sections_box_->setText(number_text(settings_.sections));
    target_box_->setText(number_text(settings_.target_db));
    resistance_box_->setText(number_text(settings_.resistance_kohm));
    // The box keeps the focus after Enter: selected, the next value typed replaces it, as
    // when the box is entered.
    for (QLineEdit* b : {low_box_, high_box_, sections_box_, target_box_, resistance_box_}) {
        if (b->hasFocus()) b->selectAll();
    }
}

void OptimumForm::recompute() {
    design_ = afpsn::design_optimum(settings_);
    search_ = afpsn::fewest_sections(settings_);
    const std::optional<afpsn::Network> classic =
        afpsn::classic_network(settings_.sections, classic_reference_);
    view_ = afpsn::optimum_view(design_, classic, settings_.band_low, settings_.band_high);

    sections_needed_->setText(qtext(afpsn::sections_needed_text(search_, settings_.target_db)));
    worst_->setText(qtext(afpsn::worst_text(design_.worst.suppression_db)));
    show_poles();
    plot_->show_plot(afpsn::optimum_suppression_plot(view_));
    show_classic_note();
    status_->clear();
}

void OptimumForm::show_poles() {
    const int per_line = static_cast<int>(design_.upper.size());
    poles_->set_row_count(1 + 2 * per_line);
    int row = 1;
    const auto show_line = [&](const std::vector<afpsn::OptimumSection>& line, const char* name) {
        for (std::size_t i = 0; i < line.size(); ++i, ++row) {
            const afpsn::OptimumSection& s = line[i];
            poles_->set_cell_text(row, kSectionColumn, QString::number(i + 1));
            poles_->set_cell_text(row, kLineColumn, QString::fromUtf8(name));
            poles_->set_cell_text(row, kPoleColumn, qtext(afpsn::part_value_text(s.pole_hz)));
            poles_->set_cell_text(row, kRColumn, qtext(afpsn::part_value_text(s.r_kohm)));
            poles_->set_cell_text(row, kCColumn, qtext(afpsn::part_value_text(s.c_nf)));
        }
    };
    show_line(design_.upper, "upper");
    show_line(design_.lower, "lower");
}

void OptimumForm::show_classic_note() {
    const int sections = settings_.sections;
    if (sections < afpsn::kMinStages || sections > afpsn::kMaxStages) {
        classic_note_->setText(
            QStringLiteral("The classic AF PSN is designed for %1 to %2 sections per line only: "
                           "the curve shows the optimum alone.")
                .arg(afpsn::kMinStages)
                .arg(afpsn::kMaxStages));
        return;
    }
    const QString classic = QStringLiteral(
                                "the classic AF PSN of %1 sections per line, %2 dB "
                                "class, centre %3 Hz")
                                .arg(sections)
                                .arg(number_text(classic_reference_.seido))
                                .arg(classic_reference_.centre_hz);
    if (!view_.classic) {
        classic_note_->setText(QStringLiteral("No dashed curve: %1 cannot be designed; the "
                                              "curve shows the optimum alone.")
                                   .arg(classic));
        return;
    }
    classic_note_->setText(
        QStringLiteral("Dashed: %1, worst in the band %2.")
            .arg(classic, qtext(afpsn::worst_text(view_.classic->worst.suppression_db))));
}

bool OptimumForm::export_csv(const QString& path) {
    return write_export(path, afpsn::optimum_csv(design_, view_));
}

bool OptimumForm::export_spice(const QString& path) {
    return write_export(path, afpsn::spice_netlist(design_.network));
}

void show_optimum(const std::optional<afpsn::ClassicReference>& reference) {
    if (auto* window =
            qobject_cast<OptimumForm*>(WindowServices::get().show(window_names::optimum))) {
        if (reference) window->set_classic_reference(*reference);
    }
}

}  // namespace morvanex
