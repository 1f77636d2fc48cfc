// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/afpsn_form.h"

#include <QAction>
#include <QRadioButton>
#include <QStringList>

#include "afpsn/design_handover.h"
#include "afpsn/graph.h"
#include "afpsn/messages.h"
#include "afpsn/network/network_handover.h"
#include "afpsn/network/response.h"
#include "afpsn/optimum/classic_handover.h"
#include "common/numbers.h"
#include "common/palette.h"
#include "common/ui/entry_box.h"
#include "common/ui/message_service.h"
#include "common/ui/sheet_view.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"

namespace morvanex {

namespace {

// The graph reads best on white: the grid, the blue 90-degree line and the red annotation
// all keep their contrast.
const Rgb kGraphBackground = palette::white;

// Built afresh on each click of the read-first button. join puts two carriage returns between each
// pair of paragraphs and none after the last one.
QString instructions_text() {
    const QStringList paragraphs{
        QStringLiteral("立ち上がりは70dBサプレッション、7段、センター350Hzで設定されています。"),
        QStringLiteral("サプレッションの変更は60～80のどれかをクリック、 "),
        QStringLiteral("段数とセンター周波数を変更したい場合､まず表示されているウィンドウをクリック"
                       "すると入力が要求されます"),
        QStringLiteral(
            "6段であれば6を入力しEnterキーを押してください｡直ぐ下にOKのマークが表示されます｡"),
        QStringLiteral("これらを設定の上RUNキーをクリックするとグラフが書き直されます｡ "),
        QStringLiteral("なおグラフは位相特性を表しておりｸﾙｽﾀﾙﾌｨﾙﾀｰのような振幅特性ではないのでくれ"
                       "ぐれも誤解のないように！"),
        QStringLiteral("理論通りの特性を得るためには AFPSN RFPSN "
                       "の性能と共にバラモジ出力の合成点(負荷)が大変重要です。"),
        QStringLiteral("バラモジ出力から見た合成ポイントがローインピーダンスになるようくれぐれもご"
                       "注意ください。"),
        QStringLiteral("Op Ampでは +入力をアースして -入力合成点がvirtual "
                       "earthとなるように！(不適当な加算回路では80dBの実現は不可能です)"),
    };
    return paragraphs.join(QStringLiteral("\r\r"));
}

// Shared by most labels, options and buttons below. Label2 passes {9, false} instead.
const FontSpec kBold9{9};

// clang-format off
const std::vector<LabelSpec> kLabels = {
    {"Label1", "MORVANEX for Windows", {600, 360, 4215, 375}, {18}, from_bgr(0x000080FF)},
    {"Label10", "Wide range AFPSN design", {2040, 840, 2535, 375}, kBold9},
    {"Label2", "Morvanex project", {4680, 840, 1815, 255}, {9, false}},
    {"Label7", "Click one of the suppression buttons", {6720, 240, 3495, 255}, kBold9},
    {"Label3", "stages", {9480, 1440, 735, 255}, kBold9, from_bgr(0x00004000)},
    {"Label5", "Center", {8880, 2400, 615, 255}, kBold9},
    {"Label4", "Hz", {9840, 2880, 375, 255}, kBold9},
    {"Label11", "2026.12", {9000, 8160, 1215, 255}, kBold9},
};

// Ties an option button to the suppression in dB that a click writes into settings_.seido.
struct SuppressionOption {
    OptionSpec spec;
    double seido;
};
// The 70 dB entry is the one on_load checks, through option_70_ found in build_controls.
const SuppressionOption kSuppressionOptions[] = {
    {{"Option1", "60dB", {7440, 480, 855, 495}, kBold9, from_bgr(0x000000FF)}, 60},
    {{"Option2", "70dB", {8520, 600, 735, 255}, kBold9, from_bgr(0x00800000)}, 70},
    {{"Option3", "80dB", {9480, 480, 855, 495}, kBold9, from_bgr(0x00004000)}, 80},
};

// Each box's MarkSpec is the OK mark that show_ok_mark reveals on acceptance and that
// accept_centre_text hides on a refusal.
const EntrySpec kStagesBox{"Text1", {8880, 1320, 495, 330}, {11.25}, "6～10",
                           MarkSpec{"Label8", {9000, 1680, 375, 255}, from_bgr(0x000000FF)}};
const EntrySpec kCentreBox{"Text2", {8880, 2640, 855, 375}, {9.75}, "100～1000",
                           MarkSpec{"Label9", {9000, 3120, 255, 255}, from_bgr(0x00C000C0)}};

const ButtonSpec kRunButton{"Command7", "RUN the Program", {8880, 3960, 1335, 615}, {9.75},
                            palette::entry_grey};
const ButtonSpec kTableButton{"Command5", " TO R&&C table", {8880, 5280, 1335, 615}, kBold9};
const ButtonSpec kBackButton{"Command2", "BACK to TOP", {8880, 6960, 1695, 615}, kBold9};
const ButtonSpec kReadFirstButton{"Command1", "Click here and read first",
                                  {480, 7800, 2895, 495}, {9.75}};
const ButtonSpec kTransmitterButton{"Command3", "Transmitter Sample Circuit",
                                    {3840, 7800, 1695, 495}, kBold9};
const ButtonSpec kReceiverButton{"Command4", "Receiver Sample Circuit",
                                 {6000, 7800, 1815, 495}, kBold9};
// clang-format on

}  // namespace

// Only the controls are built here. The values are set in on_load.
AfpsnForm::AfpsnForm()
    : ToolForm(window_names::afpsn, QStringLiteral("Wide range AFPSN design "), 10695, 8685,
               palette::pale_blue) {
    set_entry_background(palette::entry_grey);
    build_controls();
}

void AfpsnForm::build_controls() {
    add_labels(kLabels);
    for (const SuppressionOption& o : kSuppressionOptions) {
        // Copied so that each option's lambda captures its own figure by value rather than a
        // reference into the loop.
        const double seido = o.seido;
        QRadioButton* option = add_option(o.spec, [this, seido] {
            settings_.seido = seido;
            apply_settings();
        });
        // The compare is against the literal from kSuppressionOptions, so the exact equality finds
        // the 70 dB button.
        if (seido == 70) option_70_ = option;
    }
    stages_box_ = add_entry(kStagesBox, [this] { accept_stage_text(); });
    centre_box_ = add_entry(kCentreBox, [this] { accept_centre_text(); });

    // RUN shows its refusals itself, outside the busy pointer.
    add_button(kRunButton, [this] { design_and_draw(true); });
    add_button(kTableButton, [this] { open_rc_table(); });
    add_navigation_button(kBackButton, window_names::menu);

    // The graph is parented to the form, so Qt deletes it along with the form.
    graph_ = new SheetView(this, QStringLiteral("Picture1"), kGraphBackground);
    graph_->place(480, 1200, 7695, 6375);
    graph_->sheet().set_font_size(afpsn::kGraphFontPoints);
    // This must come after graph_ exists, because the right-click actions are attached to it.
    add_right_click_entries();

    add_button(kReadFirstButton,
               [] { message_box(instructions_text(), QStringLiteral(" 操作説明")); });
    add_picture_button(kTransmitterButton, window_names::ssb_generator);
    add_picture_button(kReceiverButton, window_names::ssb_detector);
    fit_captions();
}

// The settings are reset after the option is checked, so the design starts from afpsn::Settings
// defaults. apply_settings copies them into design_ before the boxes display them.
void AfpsnForm::on_load() {
    stages_box_->show_ok_mark();
    centre_box_->show_ok_mark();
    move_twips(1500, 1000);
    option_70_->setChecked(true);
    settings_ = afpsn::Settings{};
    apply_settings();
    stages_box_->setText(QString::fromStdString(settings_.stage_text));
    centre_box_->setText(QString::number(settings_.f_cent));
}

// Coming back from the R and C table clears the graph before the redraw. design_and_draw(false)
// then stays silent on a refusal, which leaves the graph blank in that case.
void AfpsnForm::on_activate() {
    if (back_from_table_) {
        back_from_table_ = false;
        graph_->sheet().cls();
    }
    design_and_draw(false);
}

// Only the three inputs are copied. Every other field of design_ keeps the last design's values
// until RUN or an activation redesigns it.
void AfpsnForm::apply_settings() {
    design_.seido = settings_.seido;
    design_.stage = settings_.stage();
    design_.f_cent = settings_.f_cent;
}

void AfpsnForm::accept_stage_text() {
    // Stored as typed, without a check: RUN checks it, the graph prints it.
    settings_.stage_text = stages_box_->text().toStdString();
    apply_settings();
    stages_box_->show_ok_mark();
}

void AfpsnForm::accept_centre_text() {
    const auto centre = parse_int16(centre_box_->text().toStdString());
    if (!centre) {
        // No number, or none that fits the 16-bit setting: the previous centre stays, and
        // the mark stays off so the box does not look accepted.
        centre_box_->ok_mark()->hide();
        message_box(afpsn::centre_not_a_number_message());
        return;
    }
    // No range check happens here; settings_.check() judges the centre when the graph is redrawn.
    settings_.f_cent = *centre;
    apply_settings();
    centre_box_->show_ok_mark();
}

// checked is true for RUN, which shows refusals; activation passes false and stays silent. The
// graph is resized to 70% by 60% of the client width, which keeps a 7:6 shape.
void AfpsnForm::design_and_draw(bool checked) {
    const double client_width = client_width_twips();
    graph_->resize_twips(0.7 * client_width, 0.6 * client_width);
    Sheet& sheet = graph_->sheet();
    afpsn::set_graph_scale(sheet);

    // settings_.check() is called again for the message; the settings have not changed in between,
    // so it yields the same refusal.
    switch (settings_.check()) {
        case afpsn::Settings::Refusal::None:
            break;
        case afpsn::Settings::Refusal::Stages:
        case afpsn::Settings::Refusal::Centre:
            // An activation keeps the graph it has.
            if (checked) message_box(afpsn::run_refusal_message(settings_.check()));
            return;
    }

    bool failed = false;
    busy([&] {
        sheet.cls();
        afpsn::draw_axes(sheet);
        // A copy taken before tune_ratios, so that a failed search can put the last good design
        // back.
        const afpsn::Design before = design_;
        // On success the curve is drawn first, then the resistors are set to their defaults and
        // calc_C runs, so the table sees values for this design. On failure the sheet keeps only
        // the axes.
        if (design_.tune_ratios() == afpsn::DesignResult::Ok) {
            afpsn::draw_curve(sheet, design_, settings_.stage_text);
            design_.set_default_resistors();
            design_.calc_C();
        } else {
            // The table must not see the poles of a failed search: the last good design stays.
            design_ = before;
            failed = true;
        }
    });
    // Shown after busy returns, so the message box does not appear under the busy pointer.
    if (failed) message_box(afpsn::design_failed_message());
}

// The form hides itself first. back_from_table_ tells on_activate to clear the graph when the form
// comes back.
void AfpsnForm::open_rc_table() {
    auto& windows = WindowServices::get();
    windows.hide(objectName());
    back_from_table_ = true;
    if (auto* table = windows.show_as<afpsn::DesignHandover>(window_names::rc_table)) {
        table->show_design(design_);
    }
}

// The context menu lists the actions in the order they are added: response first, then optimum.
void AfpsnForm::add_right_click_entries() {
    graph_->setToolTip(window_entries::response_tooltip +
                       QStringLiteral("; the optimum network for a band"));
    graph_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* entry = new QAction(window_entries::response, graph_);
    graph_->addAction(entry);
    connect(entry, &QAction::triggered, this, &AfpsnForm::open_response);
    auto* optimum = new QAction(window_entries::optimum, graph_);
    graph_->addAction(optimum);
    connect(optimum, &QAction::triggered, this, &AfpsnForm::open_optimum);
}

// Only the suppression and the centre are handed over; the stage count is not passed.
void AfpsnForm::open_optimum() {
    auto& windows = WindowServices::get();
    if (auto* optimum = windows.show_as<afpsn::ClassicHandover>(window_names::optimum)) {
        optimum->compare_with_classic({design_.seido, design_.f_cent});
    }
}

void AfpsnForm::open_response() {
    // The stages the R and C table would show: a stage count accepted but not yet designed
    // has no poles past the last design's.
    afpsn::Design shown = design_;
    shown.stage = afpsn::table_stages(design_);
    auto* response = WindowServices::get().show_as<afpsn::NetworkHandover>(window_names::response);
    if (!response) return;
    // Zero stages means there is no network to build, so the window gets an explanation instead.
    if (shown.stage == 0) {
        response->show_no_network(
            "The design has no stage: enter a stage count, press Enter and RUN first.");
        return;
    }
    const QString source =
        QStringLiteral("AF PSN design: %1 dB, %2 stages, centre %3 Hz, 10 kΩ resistors")
            .arg(shown.seido)
            .arg(shown.stage)
            .arg(shown.f_cent);
    // The network is built from the copy that carries the table's stage count, not from design_
    // itself.
    response->show_network(afpsn::network_from_design(shown), source.toStdString());
}

}  // namespace morvanex
