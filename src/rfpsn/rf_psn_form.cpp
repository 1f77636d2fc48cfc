// SPDX-License-Identifier: GPL-3.0-or-later
#include "rfpsn/rf_psn_form.h"

#include <QLabel>
#include <QStringList>

#include "common/numbers.h"
#include "common/palette.h"
#include "common/ui/entry_box.h"
#include "filterresponse/filter_response_entry.h"
#include "common/ui/message_service.h"
#include "common/ui/twips.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "rfpsn/messages.h"
#include "rfpsn/response_handover.h"
#include "rfpsn/worksheet.h"

namespace morvanex {

namespace {

// The window size in twips, the unit of every rectangle on this sheet; on_load sizes the drawing
// from it, less the frame.
constexpr double kWidth = 11985;
constexpr double kHeight = 6120;
// The desktop's face colour: the window keeps the system's background.
const Rgb kBackground{240, 240, 240};

// The platform's default UI font.
const FontSpec kDefaultFont{9, false};
const FontSpec kBold975{9.75};
const FontSpec kEntryFont{9.75};
// The text colour of the four boxes that rc_entry creates.
const Rgb kEntryText = rgb(0, 0, 128);

// Labels lie over the drawing and hide what is beneath them: "+12" sits on the top of the
// collector resistor as its supply, "KHz" on the base lead beside the frequency box.
// clang-format off
const std::vector<LabelSpec> kLabels = {
    {"Label1", "Morvanex", {480, 240, 1815, 375}, {20.25}, rgb(192, 0, 192)},
    {"Label18", "RFPSN design", {2640, 360, 1815, 375}, {12}},
    {"Label21", "High Frequency RFPSN", {6360, 720, 2775, 255}, kBold975, rgb(192, 0, 0)},
    {"Label5", "KHz", {1560, 2640, 375, 255}, kDefaultFont},
    {"Label4", "10KΩ", {1200, 3480, 495, 255}, kDefaultFont},
    {"Label2", "560Ω", {2160, 2280, 495, 255}, kDefaultFont},
    {"Label3", "560Ω", {2160, 3600, 495, 255}, kDefaultFont},
    {"Label10", "+12", {2640, 1560, 375, 255}, kDefaultFont, rgb(255, 0, 0)},
    {"Label11", "-12", {2640, 4440, 375, 255}, kDefaultFont, rgb(0, 0, 192)},
    {"Label6", "Ω", {4200, 1680, 135, 255}, kDefaultFont},
    {"Label7", "Ω", {5400, 1680, 135, 255}, kDefaultFont},
    {"Label12", "R1", {3960, 2520, 255, 255}, kBold975, rgb(128, 0, 0)},
    {"Label13", "R2", {4920, 2520, 255, 255}, kBold975, rgb(192, 0, 0)},
    {"Label16", "90°", {5520, 3000, 495, 375}, {14.25}, rgb(0, 128, 0)},
    {"Label14", "C1", {3840, 3600, 255, 255}, kBold975, rgb(0, 0, 192)},
    {"Label15", "C2", {4800, 3600, 255, 255}, kBold975, rgb(128, 0, 128)},
    {"Label8", "ｐF", {4200, 4320, 255, 255}, kDefaultFont},
    {"Label9", "ｐF", {5520, 4320, 255, 255}, kDefaultFont},
    {"Label20", "90°", {11040, 2880, 495, 375}, {15.75}, rgb(0, 0, 192)},
};

// The HELP label is clickable: build_controls opens the help message from it.
const LabelSpec kHelpLabel{"Label22", "HELP", {8040, 1080, 615, 255}, kBold975};

const EntrySpec kFrequencyBox{"Text5", {720, 2520, 735, 360}, kEntryFont};
const EntrySpec kResistor1Box{"Text3", {3360, 1560, 735, 375}, kEntryFont};
const EntrySpec kResistor2Box{"Text4", {4560, 1560, 735, 375}, kEntryFont};
const EntrySpec kCapacitor1Box{"Text1", {3240, 4200, 855, 360}, kEntryFont};
const EntrySpec kCapacitor2Box{"Text2", {4560, 4200, 855, 360}, kEntryFont};
const EntrySpec kHfFrequencyBox{"Text6", {6840, 1440, 735, 375}, kEntryFont};
const EntrySpec kInductanceBox{"Text7", {7440, 2760, 735, 375}, kEntryFont};
const EntrySpec kImpedanceBox{"Text9", {9240, 4560, 735, 375}, kEntryFont};

const ButtonSpec kBackButton{"Command2", "Return to TOP", {480, 5160, 1575, 495}, {9}};
const ButtonSpec kPictureButton{"Command3", "CLICK HERE (for TTL level 90  phase shift)",
                                {5160, 5280, 3015, 495}, {9}};
const ButtonSpec kPrintButton{"Command1", "PRINT", {10680, 5400, 735, 375}, kDefaultFont};
// clang-format on

// The label of each RC box, hidden while the box is empty.
struct RcBoxLabel {
    rfpsn::RcBox box;
    const char* label;
};

// accept_rc looks up labels by these names; the frequency box's label is the "KHz" unit beside it.
const RcBoxLabel kRcBoxLabels[] = {
    {rfpsn::RcBox::Frequency, "Label5"},   {rfpsn::RcBox::Resistor1, "Label12"},
    {rfpsn::RcBox::Resistor2, "Label13"},  {rfpsn::RcBox::Capacitor1, "Label14"},
    {rfpsn::RcBox::Capacitor2, "Label15"},
};

// Notes on building the coil network: the windings must be coupled with factor 1, the shown
// inductance is the series value, and the resistor stands for the system impedance, which must be
// matched.
QString help_text() {
    const QStringList pieces{
        QStringLiteral(" 1) "
                       "左右のコイルは結合度が１でないとうまく動作しないので、トロイダルコアーにバ"
                       "イファイラー巻きにするのがよい。"),
        QStringLiteral(" 2) "
                       "表示しているインダクタンスはシリーズ接続した値で、Ｌメータで測定するときは"
                       "必ず一方の巻き始めと他方のまき終わりを"),
        QStringLiteral(
            "    接続して測定すること。　（Ｃが付いている点は一つのコイルのセンタータップ）"),
        QStringLiteral(" 3) "
                       "抵抗値はこの系のインピーダンスを表しており、入出力はインピーダンス整合させ"
                       "ること。やむを得ない場合でも３ｄＢ"),
        QStringLiteral("　  パッドを入れるのが安全。Morvanex Convenience Plaza 参照。"),
        QStringLiteral("☆参考までに 455KHz ではアミドン FB801 に 0.2mm "
                       "エナメル線をバイファイラー巻9回で 542uH。Cとして 934p "),
        QStringLiteral("   ( 820p+120pﾄﾘﾏｰ )を入れ、750 Ωで終端。きれいな 90°がでている。"),
    };
    QString text;
    // Each piece is followed by two carriage returns, the last one included.
    for (const QString& piece : pieces) text += piece + QStringLiteral("\r\r");
    return text;
}

}  // namespace

// ToolForm receives the window's name, caption, size in twips and background.
RfPsnForm::RfPsnForm()
    : ToolForm(window_names::rf_psn, QStringLiteral("RFPSN  WORK SHEET"), kWidth, kHeight,
               kBackground) {
    // The entry background is set before build_controls creates any box.
    set_entry_background(palette::entry_grey);
    build_controls();
}

void RfPsnForm::build_controls() {
    add_labels(kLabels);
    ClickLabel* help = add_label(kHelpLabel);
    // The help text is built anew at each click.
    connect(help, &ClickLabel::clicked, this, [] {
        message_box(help_text(),
                    QStringLiteral(" Don't be worried !  Easier done than said !!?? "));
    });

    // Wraps add_entry to add the navy text colour; Enter in the box calls accept_rc for the
    // captured box.
    const auto rc_entry = [this](const EntrySpec& spec, rfpsn::RcBox box) {
        EntryBox* entry = add_entry(spec, [this, box] { accept_rc(box); });
        set_fore_color(entry, kEntryText);
        return entry;
    };
    // The frequency box is added directly, so it keeps the default text colour.
    frequency_box_ = add_entry(kFrequencyBox, [this] { accept_rc(rfpsn::RcBox::Frequency); });
    resistor1_box_ = rc_entry(kResistor1Box, rfpsn::RcBox::Resistor1);
    resistor2_box_ = rc_entry(kResistor2Box, rfpsn::RcBox::Resistor2);
    capacitor1_box_ = rc_entry(kCapacitor1Box, rfpsn::RcBox::Capacitor1);
    capacitor2_box_ = rc_entry(kCapacitor2Box, rfpsn::RcBox::Capacitor2);
    // Each of the three high-frequency boxes passes its own box to accept_hf, which reads all
    // three texts.
    hf_frequency_box_ = add_entry(kHfFrequencyBox, [this] { accept_hf(rfpsn::HfBox::Frequency); });
    inductance_box_ = add_entry(kInductanceBox, [this] { accept_hf(rfpsn::HfBox::Inductance); });
    impedance_box_ = add_entry(kImpedanceBox, [this] { accept_hf(rfpsn::HfBox::Impedance); });

    add_navigation_button(kBackButton, window_names::menu);
    add_picture_button(kPictureButton, window_names::quadrature_divider);
    add_print_button(kPrintButton);
    fit_captions();
    // Each network drawn: the right-click offers its response, the RC network's first as it
    // stands first on the sheet.
    rc_response_entry_ = add_filter_response_entry(
        this,
        [this] {
            // The action does nothing for a network that is not computable, besides being disabled
            // in that case by accept_rc and on_activate.
            if (rfpsn::is_computable(rc_)) open_filter_response(rfpsn::designed_filter(rc_));
        },
        window_entries::rc_network_response, window_entries::rc_network_response_tooltip);
    response_entry_ = add_filter_response_entry(
        this,
        [this] {
            if (rfpsn::is_computable(hf_)) open_filter_response(rfpsn::designed_filter(hf_));
        },
        window_entries::response, window_entries::coil_network_response_tooltip);
}

void RfPsnForm::on_load() {
    move_twips(1500, 1000);
    // Both drawings were laid out with the labels over them on the nominal client area; if
    // the window grew to show its lowest button whole, the drawing keeps its place under them.
    sheet().set_size(kWidth - kFrameWidthTwips, kHeight - kFrameHeightTwips);
    // The high-frequency network goes back to 3550 kHz and 500 ohms only on load, and the boxes
    // show those values; on_activate fills the inductance box.
    hf_ = rfpsn::HfNetwork{};
    hf_frequency_box_->setText(QStringLiteral("3550"));
    impedance_box_->setText(QStringLiteral("500"));
}

void RfPsnForm::on_activate() {
    Sheet& canvas = sheet();
    rfpsn::draw_rc_network(canvas);
    // The defaults carry no capacitors; calc_c_from_r gives about 144.9 and 844.5 pF before the
    // boxes are written.
    rc_ = rfpsn::RcNetwork{};
    rfpsn::calc_c_from_r(rc_);
    show_rc_texts(false);
    // The defaults are computable, so the RC response entry is enabled here.
    rc_response_entry_->setEnabled(rfpsn::is_computable(rc_));
    rfpsn::draw_hf_network(canvas, hf_.z_hf);
    // The inductance is recomputed from the kept frequency and impedance; after an inductance
    // entry, those give back the entered inductance up to rounding.
    hf_.l_hf = rfpsn::hf_inductance(hf_);
    inductance_box_->setText(QString::fromStdString(rfpsn::inductance_box_text(hf_.l_hf)));
    // The tap capacitor is only printed on the sheet, not stored: about 179.3 pF at the defaults.
    rfpsn::print_hf_capacitance(canvas, rfpsn::hf_capacitance(hf_));
    response_entry_->setEnabled(rfpsn::is_computable(hf_));
}

// Maps each RcBox to the box that holds its text; returns nullptr only for a value outside the
// enum.
EntryBox* RfPsnForm::rc_box(rfpsn::RcBox box) const {
    switch (box) {
        case rfpsn::RcBox::Frequency:
            return frequency_box_;
        case rfpsn::RcBox::Resistor1:
            return resistor1_box_;
        case rfpsn::RcBox::Resistor2:
            return resistor2_box_;
        case rfpsn::RcBox::Capacitor1:
            return capacitor1_box_;
        case rfpsn::RcBox::Capacitor2:
            return capacitor2_box_;
    }
    return nullptr;
}

void RfPsnForm::accept_rc(rfpsn::RcBox box) {
    const char* label_name = nullptr;
    // A linear search of the five pairs for this box's label name.
    for (const RcBoxLabel& l : kRcBoxLabels) {
        if (l.box == box) label_name = l.label;
    }
    // The label is found by its object name, as kLabels named it.
    QLabel* label = findChild<QLabel*>(QString::fromUtf8(label_name));
    const rfpsn::RcRefusal refusal =
        rfpsn::accept_entry(rc_, box, rc_box(box)->text().toStdString());
    if (refusal != rfpsn::RcRefusal::None) {
        // Only an empty entry hides the label; a zero or an out-of-range entry leaves it as it
        // was.
        if (refusal == rfpsn::RcRefusal::Empty) label->hide();
        // rc_ is unchanged and no box is rewritten, so the refused text stays in its box.
        message_box(rfpsn::rc_refusal_message(box, refusal));
        return;
    }
    // Any accepted entry shows the box's label again.
    label->show();
    // All four resistor and capacitor boxes are rewritten, because each entry recomputes a pair:
    // 2000 ohms in R1 makes C0 about 72.4 pF.
    show_rc_texts(true);
    rc_response_entry_->setEnabled(rfpsn::is_computable(rc_));
}

void RfPsnForm::show_rc_texts(bool after_entry) {
    const rfpsn::RcBoxTexts texts = rfpsn::rc_box_texts(rc_, after_entry);
    const auto show = [](EntryBox* box, const std::string& text) {
        box->setText(QString::fromStdString(text));
    };
    if (!after_entry) show(frequency_box_, texts.frequency);  // an entry keeps what was typed
    show(resistor1_box_, texts.resistor1);
    show(resistor2_box_, texts.resistor2);
    show(capacitor1_box_, texts.capacitor1);
    show(capacitor2_box_, texts.capacitor2);
}

void RfPsnForm::accept_hf(rfpsn::HfBox box) {
    // All three texts are read at every Enter, because accept_entry checks the other boxes for
    // missing values.
    const std::string frequency = hf_frequency_box_->text().toStdString();
    const std::string inductance = inductance_box_->text().toStdString();
    const std::string impedance = impedance_box_->text().toStdString();
    // The string_views point into the three strings above, which outlive the call.
    const auto refusal = rfpsn::accept_entry(hf_, box, {frequency, inductance, impedance});
    if (refusal != rfpsn::HfRefusal::None) {
        // hf_ keeps its values and no box is rewritten.
        message_box(rfpsn::hf_refusal_message(box, refusal));
        return;
    }

    Sheet& canvas = sheet();
    // Only an inductance entry changes the impedance, so only then is its box rewritten.
    if (box == rfpsn::HfBox::Inductance) {
        impedance_box_->setText(QString::fromStdString(rfpsn::impedance_figure(hf_.z_hf)));
    }
    // The worksheet is redrawn with the new impedance before the capacitance is printed.
    rfpsn::draw_worksheet(canvas, hf_.z_hf);
    // A frequency or impedance entry has recomputed the inductance; an inductance entry keeps the
    // typed text.
    if (box != rfpsn::HfBox::Inductance) {
        inductance_box_->setText(QString::fromStdString(rfpsn::inductance_box_text(hf_.l_hf)));
    }
    rfpsn::print_hf_capacitance(canvas, rfpsn::hf_capacitance(hf_));
    // Enabled from the new values each time an entry is accepted.
    response_entry_->setEnabled(rfpsn::is_computable(hf_));
}

}  // namespace morvanex
