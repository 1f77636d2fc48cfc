#include "afpsn/afpsn_form.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <cmath>

#include "afpsn/graph.h"
#include "afpsn/rc_table_form.h"
#include "common/numbers.h"
#include "common/ui/busy_pointer.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/fonts.h"
#include "common/ui/message_service.h"
#include "common/ui/sheet_view.h"
#include "common/ui/twips.h"
#include "common/ui/window_services.h"

namespace morvanex {

namespace {

const Rgb kBackground = from_bgr(0x00FFC0C0);
const Rgb kEntryGrey = from_bgr(0x00C0C0C0);
// The graph reads best on white: the grid, the blue 90-degree line and the red annotation
// all keep their contrast.
const Rgb kGraphBackground{255, 255, 255};

const QString kCentreTitle = QStringLiteral(" Morvanex Ver 3.3");

QString stages_refused_text() {
    return QStringLiteral("段数の指定が間違っているか、 ENTER キーを押すのを忘れています。");
}
QString centre_refused_text() {
    return QStringLiteral("中心周波数の入力が規定外であるか、 Enter key の押し忘れです。");
}
// Our own: a centre text that is no number, or beyond the 16-bit range, cannot be stored.
QString centre_not_a_number_text() {
    return QStringLiteral("中心周波数は 100～1000 の数値を入力してください。");
}
// Our own: the balancing search failed (no valid setting does this); nothing is drawn.
QString design_failed_text() {
    return QStringLiteral("この設定では設計計算が収束しませんでした。");
}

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

EntryBox* make_entry_box(QWidget* parent, const QString& name, TwipsRect rect, double points,
                         const QString& tooltip) {
    auto* box = new EntryBox(parent, name);
    box->setFont(gothic_font(points, true));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(kEntryGrey.r, kEntryGrey.g, kEntryGrey.b));
    box->setPalette(palette);
    box->setToolTip(tooltip);
    // The boxes are small; Qt's default inner margins would clip a bold digit.
    box->setTextMargins(0, 0, 0, 0);
    place_twips(box, rect.left, rect.top, rect.width, rect.height);
    return box;
}

}  // namespace

AfpsnForm::AfpsnForm() : Form(QStringLiteral("Form4"), QStringLiteral("Wide range AFPSN design ")) {
    set_size_twips(10695, 8685);
    set_background(kBackground);
    build_controls();
}

void AfpsnForm::build_controls() {
    const auto bold = [](double points) { return gothic_font(points, true); };
    const Rgb back = kBackground;

    make_label(this, "Label1", "MORVANEX for Windows", {600, 360, 4215, 375}, bold(18),
               from_bgr(0x000080FF), back);
    make_label(this, "Label10", "Wide range AFPSN design", {2040, 840, 2535, 375}, bold(9),
               std::nullopt, back);
    make_label(this, "Label2", "Morvanex project", {4680, 840, 1815, 255}, gothic_font(9),
               std::nullopt, back);
    make_label(this, "Label7", "Click one of the suppression buttons", {6720, 240, 3495, 255},
               bold(9), std::nullopt, back);

    struct OptionSpec {
        const char* name;
        const char* caption;
        TwipsRect rect;
        std::uint32_t colour;
        double seido;
    };
    const OptionSpec options[] = {
        {"Option1", "60dB", {7440, 480, 855, 495}, 0x000000FF, 60},
        {"Option2", "70dB", {8520, 600, 735, 255}, 0x00800000, 70},
        {"Option3", "80dB", {9480, 480, 855, 495}, 0x00004000, 80},
    };
    for (const OptionSpec& o : options) {
        QRadioButton* option =
            make_option(this, o.name, o.caption, o.rect, bold(9), from_bgr(o.colour), back);
        const double seido = o.seido;
        // Click is also raised when code selects the option (Load selects 70 dB).
        connect(option, &QRadioButton::toggled, this, [this, seido](bool checked) {
            if (checked) select_seido(seido);
        });
        if (o.seido == 70) option_70_ = option;
    }

    stages_box_ =
        make_entry_box(this, "Text1", {8880, 1320, 495, 330}, 11.25, QStringLiteral("6～10"));
    make_label(this, "Label3", "stages", {9480, 1440, 735, 255}, bold(9), from_bgr(0x00004000),
               back);
    stages_mark_ = make_label(this, "Label8", "OK", {9000, 1680, 375, 255}, bold(9),
                              from_bgr(0x000000FF), back);
    stages_box_->set_ok_mark(stages_mark_);
    connect(stages_box_, &EntryBox::accepted, this, &AfpsnForm::accept_stage_text);

    make_label(this, "Label5", "Center", {8880, 2400, 615, 255}, bold(9), std::nullopt, back);
    centre_box_ =
        make_entry_box(this, "Text2", {8880, 2640, 855, 375}, 9.75, QStringLiteral("100～1000"));
    make_label(this, "Label4", "Hz", {9840, 2880, 375, 255}, bold(9), std::nullopt, back);
    centre_mark_ = make_label(this, "Label9", "OK", {9000, 3120, 255, 255}, bold(9),
                              from_bgr(0x00C000C0), back);
    centre_box_->set_ok_mark(centre_mark_);
    connect(centre_box_, &EntryBox::accepted, this, &AfpsnForm::accept_centre_text);

    auto* run = make_button(this, "Command7", "RUN the Program", {8880, 3960, 1335, 615},
                            gothic_font(9.75, true), kEntryGrey);
    connect(run, &QPushButton::clicked, this, [this] { design_and_draw(true); });
    auto* to_table =
        make_button(this, "Command5", " TO R&&C table", {8880, 5280, 1335, 615}, bold(9));
    connect(to_table, &QPushButton::clicked, this, &AfpsnForm::open_rc_table);
    auto* back_button =
        make_button(this, "Command2", "BACK to TOP", {8880, 6960, 1695, 615}, bold(9));
    connect(back_button, &QPushButton::clicked, this, &AfpsnForm::back_to_top);

    graph_ = new SheetView(this, QStringLiteral("Picture1"), kGraphBackground);
    graph_->place(480, 1200, 7695, 6375);
    graph_->sheet().set_font_size(afpsn::kGraphFontPoints);

    auto* read_first = make_button(this, "Command1", "Click here and read first",
                                   {480, 7800, 2895, 495}, gothic_font(9.75, true));
    connect(read_first, &QPushButton::clicked, this, &AfpsnForm::show_instructions);
    auto* transmitter = make_button(this, "Command3", "Transmitter Sample Circuit",
                                    {3840, 7800, 1695, 495}, bold(9));
    connect(transmitter, &QPushButton::clicked, this,
            [] { WindowServices::get().show(QStringLiteral("Form9")); });
    auto* receiver =
        make_button(this, "Command4", "Receiver Sample Circuit", {6000, 7800, 1815, 495}, bold(9));
    connect(receiver, &QPushButton::clicked, this,
            [] { WindowServices::get().show(QStringLiteral("Form13")); });

    make_label(this, "Label11", "2026.12", {9000, 8160, 1215, 255}, bold(9), std::nullopt, back);

    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        shrink_to_fit(label);
    }
    for (QRadioButton* option :
         findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        shrink_to_fit(option);
    }
}

void AfpsnForm::on_load() {
    stages_mark_->show();
    centre_mark_->show();
    move_twips(1500, 1000);
    option_70_->setChecked(true);
    design_.seido = 70;
    stage_text_ = QStringLiteral("7");
    design_.stage = 7;
    design_.f_cent = 350;
    stages_box_->setText(stage_text_);
    centre_box_->setText(QStringLiteral("350"));
}

void AfpsnForm::on_activate() {
    design_and_draw(false);
}

void AfpsnForm::select_seido(double seido) {
    design_.seido = seido;
}

void AfpsnForm::accept_stage_text() {
    // Stored as typed, without a check: RUN checks it, the graph prints it.
    stage_text_ = stages_box_->text();
    design_.stage = parse_number(stage_text_.toStdString()).value_or(0);
    stages_box_->show_ok_mark();
}

void AfpsnForm::accept_centre_text() {
    const auto centre = parse_int16(centre_box_->text().toStdString());
    if (!centre) {
        // No number, or none that fits the 16-bit setting: the previous centre stays, and
        // the mark stays off so the box does not look accepted.
        centre_mark_->hide();
        message_box(centre_not_a_number_text(), kCentreTitle);
        return;
    }
    design_.f_cent = *centre;
    centre_box_->show_ok_mark();
}

AfpsnForm::Refusal AfpsnForm::check_settings() const {
    // A stage count must also be whole: a fractional one has no chain to build.
    const auto stage = parse_number(stage_text_.toStdString());
    if (!stage || *stage < afpsn::kMinStages || *stage > afpsn::kMaxStages ||
        *stage != std::floor(*stage)) {
        return Refusal::Stages;
    }
    if (design_.f_cent < 100 || design_.f_cent > 1000) return Refusal::Centre;
    return Refusal::None;
}

void AfpsnForm::design_and_draw(bool checked) {
    const double client_width = client_width_twips();
    graph_->resize_twips(0.7 * client_width, 0.6 * client_width);
    Sheet& sheet = graph_->sheet();
    afpsn::set_graph_scale(sheet);

    switch (check_settings()) {
        case Refusal::None:
            break;
        case Refusal::Stages:
            if (checked) message_box(stages_refused_text(), QStringLiteral(" Are you OK ?"));
            return;  // an activation keeps the graph it has
        case Refusal::Centre:
            if (checked) message_box(centre_refused_text(), kCentreTitle);
            return;
    }

    bool failed = false;
    {
        BusyPointer busy;
        sheet.cls();
        afpsn::draw_axes(sheet);
        const afpsn::Design before = design_;
        if (design_.tune_ratios() == afpsn::DesignResult::Ok) {
            afpsn::draw_curve(sheet, design_, stage_text_.toStdString());
            design_.set_default_resistors();
            fu_ = design_.f_up;
            fl_ = design_.f_low;
            design_.calc_C();
        } else {
            // The table must not see the poles of a failed search: the last good design stays.
            design_ = before;
            failed = true;
        }
    }
    if (failed) message_box(design_failed_text(), kCentreTitle);
}

void AfpsnForm::show_instructions() {
    message_box(instructions_text(), QStringLiteral(" 操作説明"));
}

void AfpsnForm::open_rc_table() {
    auto& windows = WindowServices::get();
    windows.hide(objectName());
    windows.show(QStringLiteral("Form2"));
    if (auto* table = windows.find_as<RcTableForm>(QStringLiteral("Form2"))) {
        table->fill_from(*this);
    }
}

void AfpsnForm::back_to_top() {
    WindowServices::get().switch_window(objectName(), QStringLiteral("Form1"));
}

}  // namespace morvanex
