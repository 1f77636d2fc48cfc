// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/active_filter_form.h"

#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "activefilter/messages.h"
#include "activefilter/response_handover.h"
#include "activefilter/schematic.h"
#include "common/palette.h"
#include "common/ui/entry_box.h"
#include "filterresponse/filter_response_entry.h"
#include "common/ui/message_service.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"

namespace morvanex {

namespace {

using activefilter::Box;
using activefilter::DesignType;
using activefilter::Method;

// kSmall sizes the entry captions and boxes; kWindowFont sizes the option buttons, the frames and
// the remaining labels.
const FontSpec kSmall{9};
const FontSpec kWindowFont{9.75};

// clang-format off
const std::vector<LabelSpec> kLabels = {
    {"Label1", "Morvanex Active Filter Design", {240, 360, 9375, 735}, {36}, from_bgr(0x00400040)},
    {"Label11", "Morvanex project", {7200, 1200, 2415, 255}, kWindowFont},
    {"Label2", "Cutoff Freq", {5280, 7440, 1095, 255}, kSmall},
    {"Label3", "Hz", {6360, 7920, 255, 255}, kWindowFont},
    {"Label6", "Number of poles", {6840, 7320, 975, 495}, kSmall},
    {"Label4", "Key Capacitance", {8280, 7320, 1455, 375}, kSmall},
    {"Label5", "nF", {9000, 7920, 375, 255}, kSmall, from_bgr(0x000000FF)},
    {"Label10", "2026.12", {8160, 9000, 2535, 255}, kWindowFont},
};

// Pairs each radio button in Frame2 with the design type that its click stores in
// settings_.design_type. Nothing is redrawn until RUN.
struct TypeOption {
    OptionSpec spec;
    DesignType type;
};
const TypeOption kTypeOptions[] = {
    {{"Option4", "Lowpass(A=1)", {240, 360, 1695, 255}, kWindowFont, {}, "Frame2"}, DesignType::LowpassUnity},
    {{"Option8", "Lowpass(A>1)", {240, 960, 1695, 255}, kWindowFont, {}, "Frame2"}, DesignType::LowpassGain},
    {{"Option5", "Highpass", {240, 1560, 1335, 255}, kWindowFont, {}, "Frame2"}, DesignType::HighpassUnity},
};

// The caption is not kept here: build_controls takes it from method_caption(method), so the button
// shows the same text that the activefilter code uses for that method.
struct MethodOption {
    const char* name;
    TwipsRect rect;
    Method method;
};
const MethodOption kMethodOptions[] = {
    {"Option1", {120, 240, 1575, 255}, Method::ButterWorth},
    {"Option2", {120, 600, 1455, 255}, Method::Bessel},
    {"Option3", {120, 960, 1695, 180}, Method::Chebyshev01},
    {"Option9", {120, 1200, 1935, 180}, Method::Chebyshev025},
    {"Option6", {120, 1440, 1935, 180}, Method::Chebyshev05},
    {"Option7", {120, 1680, 1935, 180}, Method::Chebyshev10},
};

// The Box of each spec does two jobs: it tells accept() which check to run, and it indexes boxes_,
// which has three slots.
struct EntryBoxSpec {
    EntrySpec spec;
    Box box;
};
const EntryBoxSpec kBoxes[] = {
    {{"Text1", {5400, 7800, 855, 270}, kSmall, "Hz", MarkSpec{"Label7", {5640, 8160, 495, 255}, from_bgr(0x00008000)}},
     Box::Cutoff},
    {{"Text3", {6840, 7800, 615, 270}, kSmall, "2～8", MarkSpec{"Label8", {6840, 8160, 615, 255}, from_bgr(0x00404000)}, KeyPolicy::DigitsZeroToEight},
     Box::PoleCount},
    {{"Text2", {8280, 7800, 615, 270}, kSmall, "nF", MarkSpec{"Label9", {8280, 8160, 615, 255}, from_bgr(0x00008000)}},
     Box::KeyCapacitance},
};
// clang-format on

QString text_of(const char* utf8) {
    // The specs and the activefilter texts are UTF-8 byte strings, such as the full-width tilde in
    // "2～8".
    return QString::fromUtf8(utf8);
}

}  // namespace

ActiveFilterForm::ActiveFilterForm()
    : ToolForm(window_names::active_filter, QStringLiteral("Active Filter Design"), 11910, 9420,
               palette::entry_grey) {
    // Controls are built once, here; on_load only resets their contents.
    build_controls();
}

void ActiveFilterForm::build_controls() {
    add_labels(kLabels);
    // This button only opens another window and touches no state of this form.
    add_button({"Command4", "Sample DATA", {10080, 2640, 1215, 735}, kSmall},
               [] { WindowServices::get().show(window_names::chebyshev_lowpass_sample); });
    add_run_button({"Command1", "RUN", {10080, 3840, 1215, 735}, {12}}, [this] { run(); });
    // Keeps Label12 so that on_load and run() can rewrite the caption of the last design.
    last_design_ =
        add_label({"Label12", "", {840, 5520, 2535, 375}, {15.75}, from_bgr(0x00000080)});
    add_print_button({"Command3", "PRINT", {10200, 6000, 1095, 495}, {9, false}});

    // Frame2 is added before the options whose specs name it as their container.
    add_frame(
        {"Frame2", "Filter Type", {480, 6960, 2055, 2055}, kWindowFont, from_bgr(0x000000C0)});
    for (const TypeOption& o : kTypeOptions) {
        // The type is captured by value, so each button always sets its own type.
        add_option(o.spec, [this, type = o.type] { settings_.design_type = type; });
    }
    add_frame({"Frame1", "Method", {2880, 6960, 2175, 2055}, kWindowFont, from_bgr(0x00004000)});
    for (const MethodOption& o : kMethodOptions) {
        add_option({o.name,
                    text_of(activefilter::method_caption(o.method)),
                    o.rect,
                    kWindowFont,
                    {},
                    "Frame1"},
                   [this, method = o.method] { settings_.select_method(method); });
    }
    // Enter in a box calls accept() with that box's Box, captured by value.
    for (const EntryBoxSpec& b : kBoxes) {
        EntryBox* entry = add_entry(b.spec, [this, which = b.box] { accept(which); });
        entry->ok_mark()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Stored by Box value, so box(which) later finds the entry without a name lookup.
        boxes_[static_cast<std::size_t>(b.box)] = entry;
    }
    add_navigation_button({"Command2", "Back to Top", {10200, 8160, 1215, 735}, {11.25}},
                          window_names::menu);
    // Runs after every control has been added, so it covers all of them.
    fit_captions();
    // The response of the last design RUN drew (activation redraws the sheet, not the design).
    response_entry_ = add_filter_response_entry(this, [this] {
        // Does nothing until a RUN has drawn. It opens the snapshot taken by that RUN, so edits
        // made after it do not change what the response window receives.
        if (run_design_) {
            open_filter_response(
                activefilter::designed_filter(run_design_->first, run_design_->second));
        }
    });
}

// No range check: which must be one of the three Box values placed in build_controls.
EntryBox* ActiveFilterForm::box(Box which) const {
    return boxes_[static_cast<std::size_t>(which)];
}

void ActiveFilterForm::on_load() {
    move_twips(800, 500);
    settings_ = activefilter::Settings{};
    // These object names must match the specs in kTypeOptions and kMethodOptions; the checks are
    // set directly and do not run the options' callbacks.
    findChild<QRadioButton*>(QStringLiteral("Option4"))->setChecked(true);
    findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    // Each box gets its default text and its ok mark, matching the freshly reset settings_.
    for (Box b : {Box::Cutoff, Box::PoleCount, Box::KeyCapacitance}) {
        box(b)->setText(text_of(activefilter::default_text(b)));
        box(b)->show_ok_mark();
    }
    // The caption goes back to the A=1 lowpass, but run_design_ is left as the last RUN set it.
    last_design_->setText(text_of(activefilter::design_caption(DesignType::LowpassUnity)));
}

void ActiveFilterForm::on_activate() {
    // Every activation shows the unity-gain lowpass of the current values; Label12 keeps the
    // type of the last RUN.
    activefilter::draw_design(sheet(), settings_, DesignType::LowpassUnity);
}

// Accepted shows the ok mark. Any other result shows the message for this box and result, then
// puts the box's default text back.
void ActiveFilterForm::accept(Box which) {
    EntryBox* entry = box(which);
    const activefilter::EntryCheck check =
        activefilter::accept_entry(settings_, which, entry->text().toStdString());
    if (check == activefilter::EntryCheck::Accepted) {
        entry->show_ok_mark();
        return;
    }
    message_box(activefilter::entry_message(which, check));
    entry->setText(text_of(activefilter::default_text(which)));
}

// draw_design runs check_run first. If the settings are not Ready, the caption, the snapshot and
// the response entry all keep the previous RUN's state.
void ActiveFilterForm::run() {
    if (activefilter::draw_design(sheet(), settings_, settings_.design_type) !=
        activefilter::RunCheck::Ready) {
        return;
    }
    last_design_->setText(text_of(activefilter::design_caption(settings_.design_type)));
    // Copies settings_, so the response window keeps showing the drawn design after later edits.
    run_design_ = {settings_, settings_.design_type};
    // Enabled by the first RUN that draws; nothing here disables it again.
    response_entry_->setEnabled(true);
}

}  // namespace morvanex
