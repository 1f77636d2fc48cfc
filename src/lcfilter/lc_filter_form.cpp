// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/lc_filter_form.h"

#include <QAction>
#include <QRadioButton>

#include "common/ui/entry_box.h"
#include "filterresponse/filter_response_entry.h"
#include "common/ui/message_service.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "lcfilter/designer/lc_design_handover.h"
#include "lcfilter/messages.h"
#include "lcfilter/prototypes.h"
#include "lcfilter/response_handover.h"
#include "lcfilter/sheets.h"

namespace morvanex {

namespace {

using lcfilter::Entry;
using lcfilter::FilterType;
using lcfilter::Method;

// The window's background colour, passed to ToolForm in the constructor.
const Rgb kGrey{224, 224, 224};
// The window's own font size; most labels, frames, boxes and options use it.
const FontSpec kWindowFont{9.75};
const FontSpec kSmall{9};
const FontSpec kLarger{11.25};

// clang-format off
const std::vector<LabelSpec> kLabels = {
    {"Label1", "Morvanex LC Filter Design", {360, 360, 6015, 495}, {24}, Rgb{0, 64, 64}},
    {"Label2", "Morvanex project", {3840, 960, 2535, 255}, kWindowFont, Rgb{192, 0, 0}},
    {"Label4", "Center Freq. of BPF", {9480, 6000, 2055, 255}, kSmall, Rgb{0, 0, 255}},
    {"Label5", "KHz", {10560, 6360, 375, 255}, kWindowFont},
    {"Label8", "Cutoff Freq or Passband of", {9480, 6720, 2895, 255}, kSmall},
    {"Label9", "KHz", {10560, 7080, 375, 255}, kWindowFont},
    {"Label10", "Circuit Impedance", {9480, 7440, 2175, 255}, kSmall},
    {"Label11", "Ω", {10320, 7800, 375, 255}, kWindowFont},
    {"Label12", "In/Out impedance change in case BPF", {8520, 8520, 3975, 255}, kSmall},
    {"Label13", "Ω", {10320, 8880, 375, 255}, kSmall},
};

// The last field of each option spec names the frame it sits in: type options go in "Frame1" and
// pole options in "Frame3". build_controls places the method options in "Frame2".
const FrameSpec kFrames[] = {
    {"Frame1", "   START HERE ", {6600, 240, 5775, 975}, kWindowFont, Rgb{128, 0, 128}},
    {"Frame2", "  FILTER METHODS", {9480, 1560, 2295, 3255}, kWindowFont, Rgb{128, 0, 0}},
    {"Frame3", "FILTER POLES", {9480, 5040, 2655, 615}, kWindowFont, Rgb{0, 128, 0}},
};

// Pairs a radio button with the filter type its click chooses.
struct TypeOption {
    OptionSpec spec;
    FilterType type;
};
const TypeOption kTypeOptions[] = {
    {{"Option1", "Lowpass", {360, 360, 1455, 375}, kLarger, Rgb{0, 0, 192}, "Frame1"}, FilterType::Lowpass},
    {{"Option2", "Highpass", {2160, 360, 1335, 375}, kLarger, Rgb{128, 0, 128}, "Frame1"}, FilterType::Highpass},
    {{"Option3", "Bandpass", {3960, 360, 1575, 375}, kLarger, Rgb{64, 64, 0}, "Frame1"}, FilterType::Bandpass},
};

// No caption is stored here; build_controls takes it from button_caption(method), so a button's
// text always matches the method it sets.
struct MethodOption {
    const char* name;
    TwipsRect rect;
    // Option15 (Bessel) has nullopt and so gets no colour of its own.
    std::optional<Rgb> fore;
    Method method;
};
const MethodOption kMethodOptions[] = {
    {"Option4", {240, 360, 1575, 195}, Rgb{0, 128, 128}, Method::ConstantK},
    {"Option14", {240, 720, 1695, 255}, Rgb{192, 0, 192}, Method::ButterWorth},
    {"Option15", {240, 1080, 1815, 255}, std::nullopt, Method::Bessel},
    {"Option5", {240, 1440, 1815, 255}, Rgb{192, 0, 0}, Method::Cheby001},
    {"Option6", {240, 1800, 1815, 255}, Rgb{192, 0, 0}, Method::Cheby005},
    {"Option7", {240, 2160, 1815, 195}, Rgb{192, 0, 0}, Method::Cheby010},
    {"Option8", {240, 2520, 1695, 195}, Rgb{192, 0, 0}, Method::Cheby050},
    {"Option9", {240, 2880, 1695, 195}, Rgb{192, 0, 0}, Method::Cheby100},
};

struct PolesOption {
    OptionSpec spec;
    int poles;
};
// Only odd orders 3, 5, 7 and 9 are offered. The netlist ladders put shunt or series parts at the
// odd positions, and the last position is the output end.
const PolesOption kPolesOptions[] = {
    {{"Option10", "3", {240, 240, 495, 255}, kWindowFont, std::nullopt, "Frame3"}, 3},
    {{"Option11", "5", {840, 240, 495, 255}, kWindowFont, std::nullopt, "Frame3"}, 5},
    {{"Option12", "7", {1440, 240, 495, 255}, kWindowFont, std::nullopt, "Frame3"}, 7},
    {{"Option13", "9", {2040, 240, 495, 255}, kWindowFont, std::nullopt, "Frame3"}, 9},
};

// Pairs an entry box's layout with the Entry it fills. The Entry value also indexes boxes_.
struct Box {
    EntrySpec spec;
    Entry entry;
};
// Each box has a mark label placed just to its left (x 9120 against the box's 9480).
const Box kBoxes[] = {
    {{"Text2", {9480, 6240, 975, 375}, kWindowFont, "kHz", MarkSpec{"Label3", {9120, 6360, 255, 255}, Rgb{255, 0, 0}}}, Entry::CenterFrequency},
    {{"Text4", {9480, 6960, 975, 375}, kWindowFont, "kHz", MarkSpec{"Label6", {9120, 7080, 255, 255}, Rgb{255, 0, 0}}}, Entry::Band},
    {{"Text5", {9480, 7680, 735, 375}, kWindowFont, "Ω", MarkSpec{"Label7", {9120, 7800, 255, 255}, Rgb{255, 0, 0}}}, Entry::Impedance},
    {{"Text6", {9480, 8760, 735, 375}, kWindowFont, "Ω", MarkSpec{"Label14", {9120, 8880, 255, 255}, Rgb{192, 0, 192}}}, Entry::ImpedanceChange},
};
// clang-format on

}  // namespace

// Builds every control once, here; on_load sets the starting choices and texts each time the
// window loads.
LcFilterForm::LcFilterForm()
    : ToolForm(window_names::lc_filter, QStringLiteral("Morvanex LC Filter Version"), 12795, 9600,
               kGrey) {
    setFont(font_of(kWindowFont));
    build_controls();
}

void LcFilterForm::build_controls() {
    add_labels(kLabels);
    for (const FrameSpec& frame : kFrames) add_frame(frame);
    for (const TypeOption& o : kTypeOptions) {
        // The filter type is captured by value, so each button keeps its own choice after the loop
        // ends.
        add_option(o.spec, [this, type = o.type] { choose_type(type); });
    }
    for (const MethodOption& o : kMethodOptions) {
        const std::string_view caption = lcfilter::button_caption(o.method);
        // The caption is converted with an explicit length because a string_view need not end in a
        // null.
        const OptionSpec spec{o.name, QString::fromUtf8(caption.data(), qsizetype(caption.size())),
                              o.rect, kWindowFont,
                              o.fore, "Frame2"};
        // Choosing a method or an order only stores it in settings_; nothing is drawn until RUN.
        add_option(spec, [this, method = o.method] { settings_.method = method; });
    }
    for (const PolesOption& o : kPolesOptions) {
        add_option(o.spec, [this, poles = o.poles] { settings_.poles = poles; });
    }
    for (const Box& b : kBoxes) {
        // Enter in a box stores its value through accept(), while a click only clears the stored
        // value through clicked().
        EntryBox* entry = add_entry(b.spec, [this, which = b.entry] { accept(which); });
        connect(entry, &EntryBox::clicked, this, [this, which = b.entry] { clicked(which); });
        // Entry is cast to an index into the four-slot boxes_, so the Entry values of kBoxes must
        // run from 0 to 3.
        boxes_[static_cast<std::size_t>(b.entry)] = entry;
    }
    add_button({"Command1", "RUN", {6360, 8040, 1815, 855}, {12}}, [this] { run(); });
    add_navigation_button({"Command2", "Return to TOP", {480, 7560, 1215, 855}, kLarger},
                          window_names::menu);
    add_print_button({"Command3", "PRINT", {480, 8760, 1215, 495}, kWindowFont});
    fit_captions();
    // The sheet is the window's own client area: its right-click offers the designer, once
    // a design has been drawn.
    setToolTip(window_entries::lc_designer_tooltip + QStringLiteral("\n") +
               window_entries::crystal_filter_tooltip);
    // With ActionsContextMenu, a right-click on the window lists the QActions added to it.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    lc_designer_entry_ = new QAction(window_entries::lc_designer, this);
    // The designer entry stays disabled until drawn() records a design.
    lc_designer_entry_->setEnabled(false);
    addAction(lc_designer_entry_);
    connect(lc_designer_entry_, &QAction::triggered, this, &LcFilterForm::open_lc_designer);
    // The response of the design drawn, once RUN has drawn one.
    response_entry_ = add_filter_response_entry(this, [this] {
        // The response entry is enabled only by run(). The drawn_ check still guards against
        // opening the response before any design exists.
        if (drawn_) open_filter_response(lcfilter::designed_filter(*drawn_));
    });
    // Beyond the LC filters: the crystal filter window, whatever has been drawn.
    auto* crystal_filter = new QAction(window_entries::crystal_filter, this);
    addAction(crystal_filter);
    connect(crystal_filter, &QAction::triggered, this,
            [] { WindowServices::get().show(window_names::crystal_filter); });
}

// No bounds check is done; which must be one of the four Entry values registered in
// build_controls.
EntryBox* LcFilterForm::box(Entry which) const {
    return boxes_[static_cast<std::size_t>(which)];
}

void LcFilterForm::on_load() {
    move_twips(900, 300);
    // Each load starts from default settings. The radio buttons are then checked for Bandpass,
    // Option7 (Cheby010) and Option11 (5 poles).
    settings_ = lcfilter::Settings{};
    findChild<QRadioButton*>(QStringLiteral("Option3"))->setChecked(true);
    findChild<QRadioButton*>(QStringLiteral("Option7"))->setChecked(true);
    findChild<QRadioButton*>(QStringLiteral("Option11"))->setChecked(true);
    box(Entry::CenterFrequency)->setText(QStringLiteral("3600"));
    box(Entry::Band)->setText(QStringLiteral("800"));
    box(Entry::Impedance)->setText(QStringLiteral("500"));
    box(Entry::ImpedanceChange)->clear();
    for (Entry shown : {Entry::CenterFrequency, Entry::Band, Entry::Impedance}) {
        box(shown)->show_ok_mark();
    }
    // The impedance change box starts empty, so its mark is hidden while the other three show
    // theirs.
    box(Entry::ImpedanceChange)->ok_mark()->hide();
}

void LcFilterForm::on_activate() {
    // The window shows the bandpass of its current values whenever it becomes active.
    lcfilter::Settings bandpass = settings_;
    // Only a copy is switched to bandpass, so settings_ keeps the type the user chose for RUN.
    bandpass.filter_type = FilterType::Bandpass;
    lcfilter::draw_design(sheet(), bandpass);
    // The sheet is redrawn even when the values fail check(), but only a design that passes is
    // recorded as drawn and offered to the designer.
    if (lcfilter::check(bandpass) == lcfilter::Refusal::None) drawn(bandpass);
}

void LcFilterForm::choose_type(FilterType type) {
    lcfilter::choose_filter_type(settings_, type);
    // The bandpass type keeps every box. Lowpass and highpass take no centre frequency or
    // impedance change, so those boxes are emptied and their marks hidden.
    if (type == FilterType::Bandpass) return;
    for (Entry forgotten : {Entry::CenterFrequency, Entry::ImpedanceChange}) {
        box(forgotten)->clear();
        box(forgotten)->ok_mark()->hide();
    }
}

void LcFilterForm::accept(Entry which) {
    EntryBox* entry = box(which);
    const lcfilter::EntryResult result =
        lcfilter::accept_entry(settings_, which, entry->text().toStdString());
    // A stored value shows its mark, and no message is shown.
    if (result == lcfilter::EntryResult::Stored) {
        entry->show_ok_mark();
        return;
    }
    message_box(lcfilter::entry_message(result));
    // A value the type does not take is emptied from its box.
    if (result != lcfilter::EntryResult::Empty) entry->clear();
}

void LcFilterForm::clicked(Entry which) {
    // This clears only the stored value in settings_; the box text stays until the user types.
    lcfilter::clear_entry(settings_, which);
}

void LcFilterForm::run() {
    const lcfilter::Refusal refusal = lcfilter::check(settings_);
    if (refusal != lcfilter::Refusal::None) {
        message_box(lcfilter::run_refusal_message(refusal));
        // A band not below the centre is cleared so the user must enter it again.
        if (refusal == lcfilter::Refusal::BandNotBelowCenter) box(Entry::Band)->clear();
        if (refusal == lcfilter::Refusal::BadImpedanceChange) {
            box(Entry::ImpedanceChange)->clear();
            box(Entry::ImpedanceChange)->ok_mark()->hide();
            // Zeroing z_change together with emptying the box keeps the settings in step with what
            // the window shows.
            settings_.z_change = 0;
        }
        return;
    }
    // The drawing runs inside busy(). The design is recorded and the response entry enabled only
    // after the drawing returns.
    busy([this] { lcfilter::draw_design(sheet(), settings_); });
    drawn(settings_);
    response_entry_->setEnabled(true);
}

void LcFilterForm::drawn(const lcfilter::Settings& design) {
    // A copy is kept, so later edits to settings_ do not change what the designer or the response
    // opens with.
    drawn_ = design;
    lc_designer_entry_->setEnabled(true);
}

void LcFilterForm::open_lc_designer() {
    // Without a drawn design there is nothing to hand over.
    if (!drawn_) return;
    auto* designer = WindowServices::get().show_as<lcfilter::designer::LcDesignHandover>(
        window_names::lc_designer);
    // show_as can return null, so the design is handed over only when the window shown is an
    // LcDesignHandover.
    if (designer) designer->design_from_lc_window(*drawn_);
}

}  // namespace morvanex
