// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter/rc_filter_form.h"

#include <QLabel>
#include <QPushButton>

#include "common/numbers.h"
#include "common/ui/entry_box.h"
#include "filterresponse/filter_response_entry.h"
#include "common/ui/message_service.h"
#include "common/ui/twips.h"
#include "common/ui/window_names.h"
#include "rcfilter/messages.h"
#include "rcfilter/response_handover.h"
#include "rcfilter/sheet.h"

namespace morvanex {

namespace {

constexpr double kWidth = 9465;
constexpr double kHeight = 8550;
// The desktop's face colour: the window keeps the system's background.
const Rgb kBackground{240, 240, 240};
constexpr double kWindowFontPoints = 9.75;

const FontSpec kWindowFont{kWindowFontPoints};
const FontSpec kEntryFont{11.25};

// clang-format off
const std::vector<LabelSpec> kLabels = {
    {"Label1", "RC FILTER", {1200, 240, 3855, 735}, {36, true, FontFace::Mincho}},
    {"Label7", "Low pass filters", {240, 1200, 2055, 255}, {12}, rgb(128, 0, 0)},
    // The highpass capacitor's value is printed at x = 50 (about 1870 twips), inside the
    // caption's 2055-twip box: the box ends short of it and shows the drawing through, so
    // neither hides the other (a caption too wide for it is set smaller).
    {"Label8", "High pass filter", {240, 6000, 1590, 255}, {12}, rgb(0, 0, 128), true},
    {"Label4", "Cutoff Freq", {7440, 2640, 1215, 255}, kWindowFont},
    {"Label3", "Hz", {8640, 2640, 375, 255}, kWindowFont},
    {"Label6", "Key Capacitor", {7200, 3600, 1455, 255}, kWindowFont},
    {"Label5", "nF", {8760, 3600, 255, 255}, kWindowFont},
};

const EntrySpec kCutoffBox{"Text1", {7560, 3000, 1095, 375}, kEntryFont};
const EntrySpec kCapacitorBox{"Text2", {7560, 3960, 1095, 375}, kEntryFont};

const ButtonSpec kSampleButton{"Command1", "Sample Data", {7320, 4920, 1575, 495}, kWindowFont};
const ButtonSpec kPrintButton{"Command3", "PRINT", {7320, 5760, 1095, 495}, kWindowFont};
const ButtonSpec kBackButton{"Command2", "Back to TOP", {7560, 7680, 1575, 495}, kWindowFont};
// clang-format on

}  // namespace

RcFilterForm::RcFilterForm()
    : ToolForm(window_names::rc_filter, QStringLiteral("MORVANEX RC FILTER DESIGN"), kWidth,
               kHeight, kBackground) {
    build_controls();
}

void RcFilterForm::build_controls() {
    add_labels(kLabels);
    findChild<QLabel*>(QStringLiteral("Label1"))->setAlignment(Qt::AlignCenter);

    cutoff_box_ = add_entry(kCutoffBox, [this] { accept_cutoff(); });
    cutoff_box_->set_clear_on_focus(true);
    capacitor_box_ = add_entry(kCapacitorBox, [this] { accept_key_capacitor(); });

    sample_button_ = add_picture_button(kSampleButton, window_names::rc_lowpass_sample);
    add_print_button(kPrintButton);
    add_navigation_button(kBackButton, window_names::menu);
    fit_captions();
    // The sheet is the window's own client area: its right-click offers the response of the
    // values printed, once some are.
    response_entry_ = add_filter_response_entry(this, [this] {
        if (response_entry_->isEnabled()) open_filter_response(rcfilter::designed_filter(design_));
    });
}

void RcFilterForm::on_load() {
    move_twips(1500, 1000);
    // The schematics and the controls beside them were laid out together on the nominal
    // client area; if the window grew to show its lowest button whole, the drawing keeps
    // its place under the controls instead of stretching.
    sheet().set_size(kWidth - kFrameWidthTwips, kHeight - kFrameHeightTwips);
    sheet().set_font_face(FontFace::Gothic);
    sheet().set_font_size(kWindowFontPoints);
    sheet().set_font_bold(true);

    // The first fill computes with the program's full value of pi; later redraws use the
    // window's own shorter copy.
    settings_ = rcfilter::Settings{};
    draw_rc_sheet(PAI);
    cutoff_box_->setText(QString::fromStdString(plain_text(settings_.f_cut)));
    capacitor_box_->setText(QString::fromStdString(plain_text(design_.C0.value)));
}

void RcFilterForm::place_initial_focus() {
    sample_button_->setFocus(Qt::OtherFocusReason);
}

void RcFilterForm::draw_rc_sheet(double pi) {
    Sheet& canvas = sheet();
    rcfilter::draw_schematics(canvas);
    switch (settings_.check(pi)) {
        case rcfilter::Settings::Refusal::None:
            break;
        case rcfilter::Settings::Refusal::ZeroFrequency:
        case rcfilter::Settings::Refusal::OutOfRange:
            message_box(rcfilter::redraw_refusal_message(settings_.check(pi)));
            return;
    }
    design_ = rcfilter::design(settings_.f_cut, settings_.C_base, pi);
    rcfilter::print_values(canvas, design_);
    response_entry_->setEnabled(true);
}

void RcFilterForm::accept_cutoff() {
    const auto refusal = settings_.accept_cutoff(cutoff_box_->text().toStdString());
    if (refusal != rcfilter::Settings::EntryRefusal::None) {
        message_box(rcfilter::cutoff_entry_message(refusal));
        return;
    }
    draw_rc_sheet(PAI_RC);
}

void RcFilterForm::accept_key_capacitor() {
    const auto refusal = settings_.accept_key_capacitor(capacitor_box_->text().toStdString());
    if (refusal != rcfilter::Settings::EntryRefusal::None) {
        message_box(rcfilter::key_capacitor_entry_message(refusal));
        return;
    }
    draw_rc_sheet(PAI_RC);
}

}  // namespace morvanex
