// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/lc_designer_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/si_number.h"
#include "common/ui/export_file.h"
#include "common/ui/flex_grid.h"
#include "common/ui/number_box.h"
#include "common/ui/plot_panel.h"
#include "common/ui/sheet_view.h"
#include "common/ui/touchstone_choice.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "filterresponse/filter_response_entry.h"
#include "lcfilter/designer/coupled/coupled_drawing.h"
#include "lcfilter/designer/designer_outputs.h"
#include "lcfilter/designer/designer_texts.h"
#include "lcfilter/designer/from_lc_window.h"
#include "lcfilter/designer/ladder_drawing.h"

namespace morvanex {

namespace lc_designer_form {

namespace designer = lcfilter::designer;
namespace synthesis = lcfilter::synthesis;

// Converts the std::string overload's bytes through QString::fromStdString, which reads them as
// UTF-8, so names and messages with symbols such as Ω or µ arrive whole.
QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

// Passes the view's data and size explicitly, because a std::string_view need not end in a null
// character; the size is cast to qsizetype, the length type QString::fromUtf8 takes.
QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The ladder's canvas: wide enough for a 15th-order bandpass to stay legible.
constexpr double kLadderWidthTwips = 15600;
// The canvas height, in twips like the width; build_controls resizes the sheet to this pair once
// and then fixes the widget at that size, so the layout never stretches the drawing.
constexpr double kLadderHeightTwips = 2900;

// Column indices of the fewest-parts grid, with kFewestColumns as the count; build_controls uses
// that count both to create the grid and to bound the heading loop, so the order here must match
// the fewest_headings array there, whose first empty heading sits over the "fewest" mark column.
enum FewestColumn {
    kFewestMark,
    kFamily,
    kOrder,
    kInductors,
    kCapacitors,
    kMargin,
    kFewestColumns
};
// Column indices of the parts grid; kPartColumns is four, matching the four entries of
// part_headings in build_controls, whose empty first heading sits over the row numbers written by
// show_parts.
enum PartColumn { kPartNumber, kPartName, kPartKind, kPartValue, kPartColumns };

// Lists the family names in the order of synthesis::kFamilies, so the family combo's index i
// stands for kFamilies[i]; entered() and index_of both rely on that one-to-one order.
QStringList family_items() {
    QStringList items;
    for (synthesis::Family f : synthesis::kFamilies) items << qtext(synthesis::family_name(f));
    return items;
}

// Turns a combo's current index straight into the enum value of that number, so a combo's items
// must be listed in the enum's own order; show_entered casts back the same way. An index of -1 (no
// current item) is raised to 0, the first value, rather than cast.
template <class Enum>
Enum chosen(const QComboBox* combo) {
    return static_cast<Enum>(std::max(0, combo->currentIndex()));
}

// Linear search of kFamilies for the family's combo index; a family not in the list gives 0, so
// the combo then shows the first family rather than having no selection.
int index_of(synthesis::Family family) {
    for (std::size_t i = 0; i < synthesis::kFamilies.size(); ++i) {
        if (synthesis::kFamilies[i] == family) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace lc_designer_form

// build_controls must run first, since it creates every combo, box and grid the later calls write
// through; show_entered then loads the state's shown settings into them and show_design draws that
// state's ladder, parts, plot and figures.
LcDesignerForm::LcDesignerForm()
    : LayoutForm(window_names::lc_designer, QStringLiteral("LC ladder designer"),
                 QStringLiteral(" LC designer"), {1180, 960}) {
    build_controls();
    show_entered(state_.shown());
    show_design();
}

// Indexes boxes_ by the Box's underlying value; each slot is filled when the rows are built,
// through the pointer each Field piece is given, so calling this before build_controls returns
// null.
NumberBox* LcDesignerForm::box(lcfilter::designer::Box which) const {
    return boxes_[static_cast<std::size_t>(which)];
}

// Each Choice writes its new combo into the member whose address it is given. Only Topology
// carries a callback here, calling shape_chosen so the coupled-only and ladder-only controls are
// enabled afresh; the Shape combo's change is connected in build_controls instead.
std::vector<RowPiece> LcDesignerForm::choices_row() {
    return {
        piece::Words{QStringLiteral("Family")},
        piece::Choice{QStringLiteral("Family"), lc_designer_form::family_items(),
                      QStringLiteral("The response the ladder is built for"), &family_},
        piece::Gap{12},
        piece::Words{QStringLiteral("Shape")},
        piece::Choice{
            QStringLiteral("Shape"),
            {QStringLiteral("lowpass"), QStringLiteral("highpass"), QStringLiteral("bandpass")},
            QStringLiteral("Lowpass, highpass, or bandpass around the centre"),
            &shape_},
        piece::Gap{12},
        piece::Words{QStringLiteral("First element")},
        piece::Choice{QStringLiteral("FirstElement"),
                      {QStringLiteral("shunt C"), QStringLiteral("series L")},
                      QStringLiteral("The element next to the source, in the lowpass: shunt C "
                                     "gives the fewer inductors"),
                      &first_element_},
        piece::Gap{12},
        piece::Words{QStringLiteral("Even order")},
        piece::Choice{QStringLiteral("EvenForm"),
                      {QStringLiteral("plain"), QStringLiteral("modified")},
                      QStringLiteral("Even-order Chebyshev and elliptic: modified passes DC "
                                     "whole and works between equal terminations"),
                      &even_form_},
        piece::Gap{12},
        piece::Words{QStringLiteral("Topology")},
        piece::Choice{QStringLiteral("Topology"),
                      {QStringLiteral("Ladder"), QStringLiteral("Coupled resonators")},
                      QStringLiteral("Bandpass: a ladder of series and parallel resonators, or "
                                     "parallel resonators of one coil coupled by capacitors at "
                                     "their tops"),
                      &topology_,
                      [this](int) { shape_chosen(); }},
        piece::Gap{12},
        piece::Words{QStringLiteral("Stopband by")},
        piece::Choice{QStringLiteral("StopbandGiven"),
                      {QStringLiteral("attenuation"), QStringLiteral("edge")},
                      QStringLiteral("Elliptic: the stopband attenuation sets the edge, or the "
                                     "edge the attenuation"),
                      &stopband_given_},
        piece::Stretch{},
    };
}

// Each field writes its NumberBox into the boxes_ slot of its Box and runs design() when Enter is
// pressed in it; the box's name comes from box_name, so it matches the name the designer code uses
// for that Box.
std::vector<RowPiece> LcDesignerForm::response_row() {
    using lcfilter::designer::Box;
    const auto enter = [this] { design(); };
    const auto field = [&](Box b, const QString& tip) {
        return piece::Field{lc_designer_form::qtext(lcfilter::designer::box_name(b)),
                            {},
                            tip,
                            &boxes_[static_cast<std::size_t>(b)],
                            enter};
    };
    return {
        piece::Words{QStringLiteral("Order")},
        field(Box::Order, QStringLiteral("2 to 15, elliptic 2 to 11; press Enter to design")),
        piece::Gap{12},
        piece::Words{QStringLiteral("Ripple")},
        field(Box::Ripple, QStringLiteral("dB, 0.001 to 3: Chebyshev, elliptic, and the mask")),
        piece::Words{QStringLiteral("dB")},
        piece::Gap{12},
        piece::Words{QStringLiteral("Stop attenuation")},
        field(Box::StopAttenuation, QStringLiteral("dB, above the ripple: elliptic, and the mask")),
        piece::Words{QStringLiteral("dB")},
        piece::Gap{12},
        piece::Figure{QStringLiteral("StopEdgeCaption"), &stop_edge_caption_},
        field(Box::StopEdge,
              QStringLiteral("Hz (30M, 14.6M ...): where the stopband begins; for a bandpass "
                             "the stopband's width")),
        piece::Words{QStringLiteral("Hz")},
        piece::Stretch{},
    };
}

// The cutoff caption is a Figure rather than fixed words because shape_chosen rewrites it for the
// response chosen; both buttons act on what is typed at the moment they are pressed.
std::vector<RowPiece> LcDesignerForm::frequencies_row() {
    using lcfilter::designer::Box;
    const auto enter = [this] { design(); };
    const auto field = [&](Box b, const QString& tip) {
        return piece::Field{lc_designer_form::qtext(lcfilter::designer::box_name(b)),
                            {},
                            tip,
                            &boxes_[static_cast<std::size_t>(b)],
                            enter};
    };
    return {
        piece::Figure{QStringLiteral("CutoffCaption"), &cutoff_caption_},
        field(Box::Cutoff, QStringLiteral("Hz (30M, 7.3M ...): the passband edge, or the "
                                          "centre of a bandpass")),
        piece::Words{QStringLiteral("Hz")},
        piece::Gap{12},
        piece::Words{QStringLiteral("Bandwidth")},
        field(Box::Bandwidth, QStringLiteral("Hz: the passband width of a bandpass")),
        piece::Words{QStringLiteral("Hz")},
        piece::Gap{12},
        piece::Words{QStringLiteral("Source R")},
        field(Box::SourceR, QStringLiteral("Ω (50, 1.2k ...)")),
        piece::Words{QStringLiteral("Ω")},
        piece::Gap{12},
        piece::Words{QStringLiteral("Load R")},
        field(Box::LoadR, QStringLiteral("Ω: unequal terminations cost a flat loss in the "
                                         "lowpass")),
        piece::Words{QStringLiteral("Ω")},
        piece::Gap{12},
        piece::Button{QStringLiteral("Design"), QStringLiteral("Design"),
                      QStringLiteral("Press Enter or Design to design"), nullptr,
                      [this] { design(); }},
        piece::Button{QStringLiteral("FindFewest"), QStringLiteral("Find fewest parts"),
                      QStringLiteral("The lowest order of each family that keeps the ripple to "
                                     "the cutoff and the attenuation from the stop edge on"),
                      nullptr, [this] { find_fewest(); }},
        piece::Stretch{},
    };
}

// The coupled-resonator boxes and choices; shape_chosen enables them only when the bandpass is
// built as coupled resonators, so in a ladder design they stay visible but cannot be edited.
std::vector<RowPiece> LcDesignerForm::coil_row() {
    using lcfilter::designer::Box;
    const auto enter = [this] { design(); };
    const auto field = [&](Box b, const QString& tip) {
        return piece::Field{lc_designer_form::qtext(lcfilter::designer::box_name(b)),
                            {},
                            tip,
                            &boxes_[static_cast<std::size_t>(b)],
                            enter};
    };
    return {
        piece::Words{QStringLiteral("Coupled resonators:")},
        piece::Gap{6},
        piece::Words{QStringLiteral("Inductance")},
        field(Box::Inductance, QStringLiteral("H (1.5u, 820n ...): the coil every resonator has")),
        piece::Words{QStringLiteral("H")},
        piece::Gap{12},
        piece::Words{QStringLiteral("Coil Q")},
        field(Box::CoilQ, QStringLiteral("The coil's unloaded Q at the centre (100 to 250 for iron "
                                         "powder); empty: a lossless coil")),
        piece::Gap{12},
        piece::Words{QStringLiteral("Capacitor Q")},
        field(Box::CapacitorQ, QStringLiteral("The capacitors' Q; empty: lossless capacitors")),
        piece::Gap{12},
        piece::Words{QStringLiteral("End match")},
        piece::Choice{QStringLiteral("EndMatch"),
                      {QStringLiteral("series C"), QStringLiteral("tapped pair")},
                      QStringLiteral("Each termination through a series capacitor, or at the "
                                     "tap of a pair of capacitors that tunes the end resonator"),
                      &end_match_},
        piece::Gap{12},
        piece::Words{QStringLiteral("Bandwidth is")},
        piece::Choice{QStringLiteral("BandwidthIs"),
                      {QStringLiteral("passband edge"), QStringLiteral("-3 dB")},
                      QStringLiteral("The bandwidth entered spans the passband edges (the ripple "
                                     "edge of a Chebyshev filter) or the -3 dB points"),
                      &bandwidth_is_},
        piece::Stretch{},
    };
}

// The core list starts with "none", so core index i of 1 or more stands for toroid_cores()[i - 1];
// core_chosen and turns_entered both undo that offset and treat index 0 as no core.
std::vector<RowPiece> LcDesignerForm::toroid_row() {
    QStringList cores{QStringLiteral("none")};
    for (const lcfilter::designer::ToroidCore& c : lcfilter::designer::toroid_cores())
        cores << lc_designer_form::qtext(c.name);
    return {
        piece::Words{QStringLiteral("Toroid:")},
        piece::Gap{6},
        piece::Words{QStringLiteral("Core")},
        piece::Choice{QStringLiteral("Core"), cores,
                      QStringLiteral("A core to wind the coil on: its whole turns set the "
                                     "inductance"),
                      &core_, [this](int index) { core_chosen(index); }},
        piece::Gap{12},
        piece::Words{QStringLiteral("Turns")},
        piece::Field{QStringLiteral("Turns"),
                     {},
                     QStringLiteral("Whole turns on the core chosen; press Enter to design "
                                    "with the inductance they give"),
                     &turns_,
                     [this] { turns_entered(); }},
        piece::Gap{12},
        piece::Figure{.name = QStringLiteral("Toroid"), .into = &toroid_figures_, .stretch = 1},
    };
}

// Uses the Cutoff box as typed when it parses to a positive frequency, for example "7.3M" giving
// 7.3e6 Hz, so a winding can follow a centre not yet designed; an empty, unreadable, zero or
// negative entry falls back to the centre of the coupled design the state holds.
double LcDesignerForm::centre_for_toroid() const {
    const auto typed =
        parse_si_number(box(lcfilter::designer::Box::Cutoff)->text().toStdString(), "Hz");
    return typed && *typed > 0 ? *typed : state_.coupled_settings().center_hz;
}

// Index 0 ("none") or any index past the list only clears the toroid figures and leaves the boxes
// alone. Otherwise the Inductance box's text is wound as typed, while the henries asked handed to
// wound are that text parsed, or 0 when it does not parse.
void LcDesignerForm::core_chosen(int index) {
    const auto cores = lcfilter::designer::toroid_cores();
    if (index < 1 || static_cast<std::size_t>(index) > cores.size()) {
        toroid_figures_->clear();
        return;
    }
    const std::string asked = box(lcfilter::designer::Box::Inductance)->text().toStdString();
    const double centre = centre_for_toroid();
    wound(lcfilter::designer::wind_inductance(cores[static_cast<std::size_t>(index - 1)], asked,
                                              centre),
          parse_si_number(asked, "H").value_or(0), centre);
}

// Unlike choosing a core, entering turns with no core chosen is refused with a message, since
// there is nothing to wind them on; the inductance asked is parsed from the box only so wound can
// compare it with what the turns give.
void LcDesignerForm::turns_entered() {
    const auto cores = lcfilter::designer::toroid_cores();
    const int index = core_->currentIndex();
    if (index < 1 || static_cast<std::size_t>(index) > cores.size()) {
        refuse(QStringLiteral("Core: choose a core to wind the turns on."));
        return;
    }
    const double asked =
        parse_si_number(box(lcfilter::designer::Box::Inductance)->text().toStdString(), "H")
            .value_or(0);
    const double centre = centre_for_toroid();
    wound(lcfilter::designer::wind_turns(cores[static_cast<std::size_t>(index - 1)],
                                         turns_->text().toStdString(), asked, centre),
          asked, centre);
}

// A refusal is shown and the box to retype chosen by its message: rfind at position 0 tests
// whether the message begins with "Turns:", so a message starting that way selects the turns box
// and any other the Inductance box. A winding writes its whole turns and the inductance they
// really give into the boxes, then designs only when the coupled topology is in force, since a
// ladder does not read the Inductance box.
void LcDesignerForm::wound(
    const std::variant<lcfilter::designer::Winding, lcfilter::designer::ToroidRefusal>& w,
    double henries_asked, double centre_hz) {
    if (const auto* refused = std::get_if<lcfilter::designer::ToroidRefusal>(&w)) {
        refuse(lc_designer_form::qtext(refused->message));
        select_for_retyping(refused->message.rfind("Turns:", 0) == 0
                                ? turns_
                                : box(lcfilter::designer::Box::Inductance));
        return;
    }
    const auto& winding = std::get<lcfilter::designer::Winding>(w);
    turns_->setText(QString::number(winding.turns));
    box(lcfilter::designer::Box::Inductance)
        ->setText(lc_designer_form::qtext(si_text(winding.henries)));
    toroid_figures_->setText(lc_designer_form::qtext(
        lcfilter::designer::winding_text(winding, henries_asked, centre_hz)));
    if (lcfilter::designer::coupled(entered().choices)) design();
}

// Rows stack in the order added: the five rows of controls, the title, the figures, the ladder
// canvas, the three-part middle area, and last the export row. Both tables start with one row,
// their headings, so data rows always begin at row 1.
void LcDesignerForm::build_controls() {
    add_row(this, choices_row());
    add_row(this, response_row());
    add_row(this, frequencies_row());
    add_row(this, coil_row());
    add_row(this, toroid_row());
    add_row(
        this,
        {piece::Figure{
            .name = QStringLiteral("DesignTitle"), .into = &title_, .bold = true, .stretch = 1}});
    add_row(this,
            {piece::Figure{.name = QStringLiteral("Figures"), .into = &figures_, .stretch = 1}});

    ladder_ = new SheetView(this, QStringLiteral("Ladder"));
    ladder_->resize_twips(lc_designer_form::kLadderWidthTwips,
                          lc_designer_form::kLadderHeightTwips);
    // Fixing the widget at the size just set keeps the drawing at its twip scale whatever room the
    // window gives it.
    ladder_->setFixedSize(ladder_->size());
    // Added centred on its own, so the canvas sits in the middle when the window is wider than the
    // fixed canvas.
    qobject_cast<QBoxLayout*>(layout())->addWidget(ladder_, 0, Qt::AlignHCenter);

    QWidget* middle = add_columns(this, 1);
    QWidget* parts_column = add_column(middle, 2);
    parts_ = add_grid(parts_column, QStringLiteral("Parts"), 1, lc_designer_form::kPartColumns, 1);
    // One heading per PartColumn, in that enum's order.
    const char* part_headings[] = {"", "Part", "Kind", "Value"};
    for (int c = 0; c < lc_designer_form::kPartColumns; ++c) {
        parts_->set_cell_text(0, c, QString::fromUtf8(part_headings[c]));
    }
    parts_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    parts_->horizontalHeader()->setStretchLastSection(true);
    parts_->setMinimumWidth(300);

    plot_ = add_plot(middle, QStringLiteral("InsertionLoss"), 4);

    QWidget* right = add_column(middle, 3);
    fewest_ = add_grid(right, QStringLiteral("Fewest"), 1, lc_designer_form::kFewestColumns, 2);
    // Six headings, one per FewestColumn value, in that enum's order.
    const char* fewest_headings[] = {"", "Family", "Order", "L", "C", "Margin at stop edge"};
    for (int c = 0; c < lc_designer_form::kFewestColumns; ++c) {
        fewest_->set_cell_text(0, c, QString::fromUtf8(fewest_headings[c]));
    }
    fewest_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fewest_->horizontalHeader()->setStretchLastSection(true);
    fewest_->setToolTip(QStringLiteral("Double-click a row, or press Enter on it, to design it"));
    fewest_note_ = add_note(right, QStringLiteral("FewestNote"));
    // Two columns: the row's number and the text of the nearest ladder that can be built; only the
    // text column stretches.
    alternatives_ = add_grid(right, QStringLiteral("Alternatives"), 1, 2, 1);
    alternatives_->set_cell_text(0, 1, QStringLiteral("Nearest that can be built"));
    alternatives_->horizontalHeader()->setStretchLastSection(true);
    alternatives_->setToolTip(
        QStringLiteral("Double-click a row, or press Enter on it, to design it"));
    alternatives_note_ = add_note(right, QStringLiteral("AlternativesNote"));

    // Filled in by the Button piece below with the button it creates, so its enabled state can be
    // set after the row is built.
    QPushButton* response = nullptr;
    add_row(
        this,
        {
            piece::Export{
                {QStringLiteral("ExportSpice"), QStringLiteral("Export SPICE netlist..."),
                 QStringLiteral("lc-ladder.cir"), QStringLiteral("SPICE netlists (*.cir *.sp)")},
                [this](const QString& path) { return export_spice(path); }},
            piece::Export{
                {QStringLiteral("ExportTouchstone"), QStringLiteral("Export Touchstone..."),
                 QStringLiteral("lc-ladder.s2p"), QStringLiteral("Touchstone files (*.s2p)")},
                [this](const QString& path) { return export_touchstone(path); }},
            touchstone_version_choice(&touchstone_version_),
            piece::Button{QStringLiteral("OpenResponse"), QStringLiteral("Response..."),
                          QStringLiteral("What the ladder does with parts you can "
                                         "buy: losses, Q, yield, exports"),
                          &response, [this] { open_response(); }},
            piece::Status{},
        });
    // Until the filter response window is part of the program there is nothing to open.
    response->setEnabled(WindowServices::get().is_registered(window_names::filter_response));

    // The Shape combo's captions and enabled controls follow every index change, including the
    // ones show_entered makes.
    connect(shape_, &QComboBox::currentIndexChanged, this, [this] { shape_chosen(); });
    // Both tables share one handling: the event filter turns Enter into taking the current row,
    // and a double-click takes the row clicked.
    for (FlexGrid* grid : {fewest_, alternatives_}) {
        grid->installEventFilter(this);
        // A row clicked is where Enter goes next, however the click came.
        connect(grid, &FlexGrid::cell_clicked, grid, [grid] { grid->setFocus(); });
        // The row is handed on as the grid reports it; row 0 is the headings, which take_fit and
        // take_alternative ignore.
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row, int) {
            if (grid == fewest_)
                take_fit(row);
            else
                take_alternative(row);
        });
    }
}

// Returning true consumes Enter so the table does not act on it as well; every other key, and
// every event of other widgets, goes to LayoutForm's own filter.
bool LcDesignerForm::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a row of the fewest-parts table or of the alternatives takes it, as a
    // double-click does; a plain click only selects it.
    if (event->type() == QEvent::KeyPress && (watched == fewest_ || watched == alternatives_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* grid = static_cast<FlexGrid*>(watched);
            if (grid == fewest_)
                take_fit(grid->current_row());
            else
                take_alternative(grid->current_row());
            return true;
        }
    }
    return LayoutForm::eventFilter(watched, event);
}

// The family index is clamped to the kFamilies range, so an empty selection (-1) becomes the first
// family; the other choices go through chosen. The boxes are copied as raw text, not parsed, so
// the state decides what counts as a refusal.
lcfilter::designer::Entered LcDesignerForm::entered() const {
    lcfilter::designer::Entered e;
    e.choices.family = lcfilter::synthesis::kFamilies[static_cast<std::size_t>(std::clamp(
        family_->currentIndex(), 0, static_cast<int>(lcfilter::synthesis::kFamilies.size()) - 1))];
    e.choices.response = lc_designer_form::chosen<lcfilter::synthesis::ResponseType>(shape_);
    e.choices.first_element =
        lc_designer_form::chosen<lcfilter::synthesis::FirstElement>(first_element_);
    e.choices.even_form = lc_designer_form::chosen<lcfilter::synthesis::EvenOrderForm>(even_form_);
    e.choices.stopband_given =
        lc_designer_form::chosen<lcfilter::synthesis::StopbandGiven>(stopband_given_);
    e.choices.topology = lc_designer_form::chosen<lcfilter::designer::Topology>(topology_);
    e.choices.end_match = lc_designer_form::chosen<lcfilter::designer::EndMatch>(end_match_);
    e.choices.bandwidth_is =
        lc_designer_form::chosen<lcfilter::designer::BandwidthIs>(bandwidth_is_);
    for (lcfilter::designer::Box b : lcfilter::designer::kBoxes)
        e.text(b) = box(b)->text().toStdString();
    return e;
}

// Choices are set before the boxes, and shape_chosen is called at the end because a combo fires
// its change signal only when its index really changes; without the call, captions and enabled
// controls could lag behind settings that left the shape as it was.
void LcDesignerForm::show_entered(const lcfilter::designer::Entered& e) {
    family_->setCurrentIndex(lc_designer_form::index_of(e.choices.family));
    shape_->setCurrentIndex(static_cast<int>(e.choices.response));
    first_element_->setCurrentIndex(static_cast<int>(e.choices.first_element));
    even_form_->setCurrentIndex(static_cast<int>(e.choices.even_form));
    stopband_given_->setCurrentIndex(static_cast<int>(e.choices.stopband_given));
    topology_->setCurrentIndex(static_cast<int>(e.choices.topology));
    end_match_->setCurrentIndex(static_cast<int>(e.choices.end_match));
    bandwidth_is_->setCurrentIndex(static_cast<int>(e.choices.bandwidth_is));
    for (lcfilter::designer::Box b : lcfilter::designer::kBoxes)
        box(b)->setText(lc_designer_form::qtext(e.text(b)));
    shape_chosen();
}

// Captions for Cutoff and Stop edge depend on the response, so a bandpass can relabel them as
// centre and width. Bandwidth and Topology are enabled for a bandpass only.
void LcDesignerForm::shape_chosen() {
    const auto response = lc_designer_form::chosen<lcfilter::synthesis::ResponseType>(shape_);
    cutoff_caption_->setText(lc_designer_form::qtext(
        lcfilter::designer::box_caption(lcfilter::designer::Box::Cutoff, response)));
    stop_edge_caption_->setText(lc_designer_form::qtext(
        lcfilter::designer::box_caption(lcfilter::designer::Box::StopEdge, response)));
    const bool bandpass = response == lcfilter::synthesis::ResponseType::Bandpass;
    box(lcfilter::designer::Box::Bandwidth)->setEnabled(bandpass);
    topology_->setEnabled(bandpass);
    // The coil's boxes and choices for coupled resonators only; the ladder's own choices and
    // stopband boxes not for them.
    lcfilter::designer::Choices c;
    c.response = response;
    c.topology = lc_designer_form::chosen<lcfilter::designer::Topology>(topology_);
    const bool coupled = lcfilter::designer::coupled(c);
    for (lcfilter::designer::Box b :
         {lcfilter::designer::Box::Inductance, lcfilter::designer::Box::CoilQ,
          lcfilter::designer::Box::CapacitorQ})
        box(b)->setEnabled(coupled);
    end_match_->setEnabled(coupled);
    bandwidth_is_->setEnabled(coupled);
    core_->setEnabled(coupled);
    turns_->setEnabled(coupled);
    for (QWidget* w : std::initializer_list<QWidget*>{first_element_, even_form_, stopband_given_,
                                                      box(lcfilter::designer::Box::StopAttenuation),
                                                      box(lcfilter::designer::Box::StopEdge)})
        w->setEnabled(!coupled);
}

// refill decides, for a finished design, which boxes come from the state and which keep what was
// typed; a refusal or an unrealizable result leaves every control as it stood.
void LcDesignerForm::show_outcome(const lcfilter::designer::Outcome& outcome, Boxes refill) {
    using Kind = lcfilter::designer::Outcome::Kind;
    switch (outcome.kind) {
        case Kind::Done: {
            // The settings the state now shows after the design, which replace the controls'
            // contents.
            lcfilter::designer::Entered shown = state_.shown();
            if (refill == Boxes::Read) {
                const lcfilter::designer::Entered typed = entered();
                // An elliptic ladder's stopband boxes show the stopband in force (the edge its
                // attenuation set); other boxes the design did not read keep what was typed.
                const bool stopband_in_force =
                    !lcfilter::designer::coupled(shown.choices) &&
                    lcfilter::synthesis::has_stopband(shown.choices.family);
                for (lcfilter::designer::Box b : lcfilter::designer::kBoxes) {
                    const bool stopband = b == lcfilter::designer::Box::StopEdge ||
                                          b == lcfilter::designer::Box::StopAttenuation;
                    // A box keeps its typed text only when the design did not read it and it is
                    // not a stopband box of an elliptic-family ladder. For example, a Chebyshev
                    // lowpass does not read the stopband boxes, so the mask's stop edge and
                    // attenuation stay as typed; an elliptic design shows the edge its attenuation
                    // set.
                    if (!lcfilter::designer::box_read(b, shown.choices) &&
                        !(stopband && stopband_in_force))
                        shown.text(b) = typed.text(b);
                }
            }
            // Controls are refilled before drawing, so the captions and enabled states match the
            // design show_design draws.
            show_entered(shown);
            show_design();
            return;
        }
        case Kind::BoxRefused:
            refuse(lc_designer_form::qtext(outcome.message));
            // A disabled box cannot take focus, so the refused box is selected for retyping only
            // when it is enabled; otherwise only the message is shown.
            if (box(outcome.box)->isEnabled()) select_for_retyping(box(outcome.box));
            return;
        // Alternatives are listed before the message, so the table is ready when the refusal
        // appears; the design shown and the boxes are left as they were.
        case Kind::Unrealizable:
            show_alternatives();
            refuse(lc_designer_form::qtext(outcome.message));
            return;
    }
}

// Only a design from the boxes uses Boxes::Read, keeping unread boxes as typed; every other caller
// takes the default of showing the settings whole.
void LcDesignerForm::design() {
    show_outcome(state_.design(entered()), Boxes::Read);
}

// On a refusal the handed settings go into the boxes before show_outcome, so the user can see and
// correct them; on success show_outcome fills the boxes from the state instead.
void LcDesignerForm::design_from(const lcfilter::synthesis::Settings& settings) {
    const lcfilter::designer::Outcome outcome = state_.design(settings);
    // The settings handed over stay in the boxes even when they make no ladder.
    if (!outcome.done()) show_entered(lcfilter::designer::entered_of(settings));
    show_outcome(outcome);
}

// As design_from, but the LC window's settings are designed by the state's own path and, on
// failure, turned into designer settings only to show them in the boxes.
void LcDesignerForm::design_from_lc_window(const lcfilter::Settings& lc) {
    const lcfilter::designer::Outcome outcome = state_.design_from_lc(lc);
    if (!outcome.done()) {
        show_entered(lcfilter::designer::entered_of(lcfilter::designer::designer_settings(lc)));
    }
    show_outcome(outcome);
}

// A refusal is shown like any other outcome; a finished search only fills the fewest-parts table,
// and the design on show does not change until a row is taken.
void LcDesignerForm::find_fewest() {
    const lcfilter::designer::Outcome outcome = state_.find_fewest(entered());
    if (!outcome.done()) {
        show_outcome(outcome);
        return;
    }
    show_fewest();
}

// Row 0 is the headings and a grid with no current row reports a negative row; both are ignored.
// Row r stands for fit r - 1, the same offset show_fewest uses.
void LcDesignerForm::take_fit(int row) {
    if (row < 1) return;
    const auto outcome = state_.take_fit(static_cast<std::size_t>(row - 1));
    show_outcome(outcome);
}

// Same offset as take_fit: row r of the alternatives table stands for alternative r - 1 of the
// state.
void LcDesignerForm::take_alternative(int row) {
    if (row < 1) return;
    const auto outcome = state_.take_alternative(static_cast<std::size_t>(row - 1));
    show_outcome(outcome);
}

// Figure lines are joined with newlines, and the label is hidden when there are none, so no empty
// line takes room. The canvas shows the coupled drawing or the ladder by what the state says it
// shows; update() repaints it, and the empty status clears any earlier message.
void LcDesignerForm::show_design() {
    title_->setText(lc_designer_form::qtext(state_.title()));
    QString figures;
    for (const std::string& line : state_.figure_lines())
        figures +=
            (figures.isEmpty() ? QString() : QStringLiteral("\n")) + lc_designer_form::qtext(line);
    figures_->setText(figures);
    figures_->setVisible(!figures.isEmpty());
    if (state_.shows_coupled()) {
        lcfilter::designer::draw_coupled(ladder_->sheet(), state_.coupled_settings(),
                                         state_.coupled());
    } else {
        lcfilter::designer::draw_ladder(ladder_->sheet(), state_.settings(), state_.ladder());
    }
    ladder_->update();
    show_parts();
    plot_->show_plot(state_.plot());
    show_alternatives();
    show_status({});
}

// The row count is one more than the parts, so the heading row is kept; each part's number is its
// 1-based row, for example the third part gets row 3 and the number "3".
void LcDesignerForm::show_parts() {
    const std::vector<lcfilter::designer::PartRow> rows =
        lcfilter::designer::part_rows(state_.parts());
    parts_->set_row_count(1 + static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        parts_->set_cell_text(r, lc_designer_form::kPartNumber, QString::number(r));
        parts_->set_cell_text(r, lc_designer_form::kPartName,
                              lc_designer_form::qtext(rows[i].name));
        parts_->set_cell_text(r, lc_designer_form::kPartKind,
                              lc_designer_form::qtext(rows[i].kind));
        parts_->set_cell_text(r, lc_designer_form::kPartValue,
                              lc_designer_form::qtext(rows[i].value));
    }
}

// Row i + 1 of the table holds search fit i, matching the row - 1 that take_fit undoes; only the
// row marked fewest gets text in the first column.
void LcDesignerForm::show_fewest() {
    const std::vector<lcfilter::designer::FitRow> rows =
        lcfilter::designer::fit_rows(state_.search());
    fewest_->set_row_count(1 + static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const lcfilter::designer::FitRow& row = rows[i];
        fewest_->set_cell_text(r, lc_designer_form::kFewestMark,
                               row.fewest ? QStringLiteral("fewest") : QString());
        fewest_->set_cell_text(r, lc_designer_form::kFamily, lc_designer_form::qtext(row.family));
        fewest_->set_cell_text(r, lc_designer_form::kOrder, lc_designer_form::qtext(row.order));
        fewest_->set_cell_text(r, lc_designer_form::kInductors,
                               lc_designer_form::qtext(row.inductors));
        fewest_->set_cell_text(r, lc_designer_form::kCapacitors,
                               lc_designer_form::qtext(row.capacitors));
        fewest_->set_cell_text(r, lc_designer_form::kMargin, lc_designer_form::qtext(row.margin));
    }
    fewest_note_->setText(
        QStringLiteral("Double-click a row, or press Enter on it, to design "
                       "it."));
}

// The table is rebuilt each time a design is shown, so it empties when the state holds no
// alternatives; each text is worded against the settings that could not be built, and the note
// appears only when there is at least one row.
void LcDesignerForm::show_alternatives() {
    const auto& alternatives = state_.alternatives();
    alternatives_->set_row_count(1 + static_cast<int>(alternatives.size()));
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        alternatives_->set_cell_text(r, 0, QString::number(r));
        alternatives_->set_cell_text(r, 1,
                                     lc_designer_form::qtext(lcfilter::designer::alternative_text(
                                         state_.unrealized(), alternatives[i])));
    }
    alternatives_note_->setText(
        alternatives.empty()
            ? QString()
            : QStringLiteral("The settings entered make no ladder: double-click one of these, "
                             "or press Enter on it, to design it."));
}

// Hands the designed filter to the response window; the button is disabled in build_controls when
// that window is not registered.
void LcDesignerForm::open_response() {
    open_filter_response(lcfilter::designer::designed_filter(state_));
}

// Returns what write_export returns for the netlist text.
bool LcDesignerForm::export_spice(const QString& path) {
    return write_export(path, lcfilter::designer::spice_netlist(state_));
}

// An empty file text means no Touchstone file can be given for this design; the reason is shown
// and false returned before any file is written, as the header promises.
bool LcDesignerForm::export_touchstone(const QString& path) {
    const std::string text =
        lcfilter::designer::touchstone_file(state_, touchstone_version(touchstone_version_));
    if (text.empty()) {
        refuse(lc_designer_form::qtext(lcfilter::designer::no_touchstone_text()));
        return false;
    }
    return write_export(path, text);
}

}  // namespace morvanex
