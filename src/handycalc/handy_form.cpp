#include "handycalc/handy_form.h"

#include <QStringList>

#include "common/numbers.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/fonts.h"
#include "common/ui/message_service.h"
#include "common/ui/twips.h"
#include "common/ui/window_names.h"
#include "handycalc/entry_reading.h"
#include "handycalc/pads.h"
#include "handycalc/resonance.h"

namespace morvanex {

using handycalc::EntryCheck;
using handycalc::LevelBox;
using handycalc::MeasureBox;
using handycalc::MeasureRefusal;

namespace {

// The window keeps the system's button-face colour.
constexpr Rgb kButtonFace{240, 240, 240};

// The sheet spans the client area, and its drawing was laid out for the client area that a
// thin classic frame (390 twips of caption bar and borders) left inside the 9645-twip window:
// with today's thicker frame the "Z=" line would slide up under the capacitance box.
constexpr double kWindowWidth = 11985;
constexpr double kLaidOutClientHeight = 9645 - 390;

const FontSpec kWindowFont{9};
const FontSpec kUnitFont{9.75};
const FontSpec kBoxFont{9.75};

struct Message {
    const char* text;
    const char* title;
};

// The refusals every box of a kind shares.
const Message kGiveMeABreak{"無茶を言わないで、ちょ！", " Give me a break !"};
const Message kProbeOff{"計測器の電極が外れています。", " Give me a break !"};
const Message kInputZ{"インピーダンスの値を入れてください。", " Input the value of Z."};
const Message kNoNumber{"何か数値を入れないと計算できません。", " Input the value in dBu."};
const Message kIncalculable{"それは計算不能というものです。", " Give me a break !"};
// Our own: a level beyond what the units can express (its voltage underflows to zero or a
// figure overflows) has no figure in some unit.
const Message kLevelOutOfRange{"そんなレベルは計算できません。", " Give me a break !"};
const Message kRNotEntered{"抵抗値が未入力になってます。", " Input the value of Ｒ."};
const Message kOpenVoltNotEntered{"無負荷時の電圧未入力です。",
                                  " Input the value of Open Voltage."};
const Message kCantBe{"そんな筈はないでしょう！", " It can't be happened !"};

void tell(const Message& m) {
    message_box(QString::fromUtf8(m.text), QString::fromUtf8(m.title));
}

QString help_text() {
    const QStringList paragraphs{
        QStringLiteral("紫色が 測定素子の入力インピーダンス、青色が 出力インピーダンスです。"
                       "ただし、同時には計れません。"),
        QStringLiteral(
            "★出力インピーダンスを計る場合、出力端子ーアース間に入れる抵抗が Loaded R です"),
        QStringLiteral("  まず、使用周波数を入力して、Ｒを付けないで電圧 (Vrms or Vpp) を計ります。"
                       "これが Open Volt になります"),
        QStringLiteral("  Ｒを付けて電圧を計ると、少し下がりますね。これが Loaded Volt です。"
                       "数値を入れたら ENTER を忘れないでネ!"),
        QStringLiteral("☆入力インピーダンスを計る場合、まずＳＧなど信号源の出力インピーダンスを "
                       "signal source に入れて下さい"),
        QStringLiteral("　　あとのやり方は出力の場合と同じです。Ｒはアース間ではなく、"
                       "回路にシリーズに挿入し入力端子の電圧を計ります。"),
        QStringLiteral("　　Open volt と Loaded volt が矛盾する場合、 unrealistic と叱られます。"
                       "まじめに計測して下さい。"),
        QStringLiteral("※測定には回路インピーダンスに影響を与えない、高 Imp 例えば 1/10 "
                       "のオシロのプローブなどを使うこと。"),
        QStringLiteral("※増幅器、フィルターその他、素子のインピーダンスは周波数によって変わります。"
                       "使用周波数で測定すること。"),
    };
    return paragraphs.join(QStringLiteral("\r\r"));
}

// clang-format off
const std::vector<LabelSpec> kLabels = {
    {"Label7", "Attenuator calculation", {960, 1320, 2055, 255}, kWindowFont, Rgb{192, 0, 0}},
    {"Label27", "Impedance Convertor", {6600, 1320, 2895, 255}, kWindowFont, Rgb{128, 128, 0}},
    {"Label2", "Ω", {2640, 3480, 375, 255}, kUnitFont},
    {"Label3", "dB", {4440, 3480, 375, 255}, kUnitFont},
    {"Label25", "Ω", {8160, 3480, 255, 255}, kWindowFont},
    {"Label28", "to", {8520, 3480, 255, 255}, kWindowFont, Rgb{255, 0, 0}},
    {"Label26", "Ω", {9720, 3480, 375, 255}, kWindowFont},
    {"Label31", "signal source", {840, 5640, 615, 375}, kWindowFont},
    {"Label8", "Ω", {2880, 6720, 255, 255}, kWindowFont},
    // The units of the voltage boxes are as tall as the other labels: 135 twips would cut
    // the 9-point text in half.
    {"Label9", "mV", {2880, 7320, 495, 255}, kWindowFont},
    {"Label10", "mV", {2880, 7920, 375, 255}, kWindowFont},
    {"Label30", "Ω", {2880, 8520, 255, 255}, kUnitFont},
    {"Label13", "dBm dBu Vrms change", {4920, 4680, 3015, 255}, kWindowFont, Rgb{128, 64, 64}},
    {"Label14", "mVp-p", {6240, 5280, 615, 255}, kWindowFont},
    {"Label15", "mVrms", {6240, 5880, 615, 255}, kWindowFont},
    {"Label29", "dBV", {6240, 6480, 375, 255}, kWindowFont},
    {"Label16", "dBu", {6240, 7080, 495, 255}, kWindowFont},
    {"Label17", "dBm/50", {6240, 7680, 855, 255}, kWindowFont},
    {"Label18", "mW/50", {6240, 8280, 735, 255}, kWindowFont},
    {"Label20", "Resonance calculation", {8040, 4680, 2295, 255}, kWindowFont, Rgb{0, 0, 192}},
    {"Label21", "MHz", {10560, 5400, 375, 255}, kWindowFont},
    {"Label22", "nH", {10560, 6120, 375, 255}, kWindowFont},
    {"Label23", "pF", {10560, 6840, 375, 255}, kWindowFont},
};

// Labels that answer a click with a message.
struct MessageLabel {
    LabelSpec spec;
    Message message;
};
const MessageLabel kMessageLabels[] = {
    {{"Label1", "MORVANEX HANDY CALC", {600, 240, 7095, 495}, {27.75}, Rgb{128, 0, 128}},
     {"無線キチ、年老い易く、ＳＳＢ成り難し。　実感　！　", " Message from Morvanex"}},
    {{"Label6", "Impedance Measurement", {840, 4680, 2295, 255}, kWindowFont, Rgb{192, 0, 192}},
     {"オシロの 1/10 プローブを使ってできるだけハイインピーで測定しなさい", "Use high impedance probe"}},
    {{"Label12", "R", {2160, 6000, 135, 255}, {11.25}},
     {"発信器、または前段の出力Z と負荷したRの合計値です。", "ちょっと注意"}},
    {{"Label11", "R", {3720, 6360, 135, 255}, {11.25}},
     {"もちろん無誘導型のRをしようしてください。", " Advice"}},
};

// Right-aligned captions in front of the attenuator's boxes.
const LabelSpec kZCaption{"Label4", "Z", {1440, 3480, 255, 255}, kUnitFont};
const LabelSpec kAttCaption{"Label5", "ATT", {3000, 3480, 495, 255}, kUnitFont};
const LabelSpec kHelpLabel{"Label32", "HELP", {1200, 5040, 495, 255}, kWindowFont};

const ButtonSpec kBackButton{"Command3", "BACK to TOP", {10320, 8160, 1095, 735}, kWindowFont};

struct PadEntry {
    EntrySpec spec;
    Message empty;
};
const PadEntry kPadEntries[] = {
    {{"Text1", {1800, 3360, 735, 375}, kBoxFont}, kInputZ},
    {{"Text2", {3600, 3360, 735, 375}, kBoxFont},
     {"何ｄＢか入力しなさいよ！", " Input the value of dB."}},
    {{"Text14", {7320, 3360, 735, 375}, kBoxFont}, kInputZ},
    {{"Text15", {8880, 3360, 735, 375}, kBoxFont}, kInputZ},
};

// The measurement boxes and their own messages; the other boxes' presence messages differ
// with the box in which Enter was pressed.
struct MeasureEntrySpec {
    EntrySpec spec;
    MeasureBox box;
    Message own_empty;
    Message loaded_volt_empty;
};
const MeasureEntrySpec kMeasureEntries[] = {
    {{"Text3", {2040, 6600, 735, 270}, kBoxFont}, MeasureBox::LoadedR,
     {"付けた抵抗の値を入れるのです。", " Input the value of R."},
     {"抵抗を負荷したときの電圧が未入力です。", " Input the value of Loaded Voltage."}},
    {{"Text4", {2040, 7200, 735, 270}, kBoxFont}, MeasureBox::OpenVolt,
     {"無負荷での入力または出力の電圧を入れるのです。", " Input the value of Voltage."},
     {"抵抗を負荷すると電圧が下がったでしょ？その電圧忘れてます。",
      " Input the value of Loaded Voltage."}},
    {{"Text5", {2040, 7800, 735, 270}, kBoxFont}, MeasureBox::LoadedVolt,
     {"抵抗を負荷すると電圧が下がったでしょ？その電圧です。",
      " Input the value of Loaded Voltage."},
     {}},
    {{"Text17", {2040, 8400, 735, 270}, kBoxFont}, MeasureBox::Source,
     {"　空白はいけませんね。　数値を入れて！", " Input the value of your SG output impedance."},
     {}},
};

struct LevelEntry {
    EntrySpec spec;
    LevelBox box;
    Message empty;
    Message zero;  // for the boxes that refuse 0
};
const LevelEntry kLevelEntries[] = {
    {{"Text6", {5160, 5160, 975, 375}, kBoxFont}, LevelBox::MvPp,
     {"オシロで上から下までの電圧を読むのです", " Input the value of mV p-p."}, kProbeOff},
    {{"Text7", {5160, 5760, 975, 375}, kBoxFont}, LevelBox::MvRms,
     {"交流電圧計で電圧を読むのです", " Input the value of mV rms."}, kProbeOff},
    {{"Text16", {5160, 6360, 975, 375}, kBoxFont, {}, {}, KeyPolicy::SignedNumber},
     LevelBox::Dbv, kNoNumber, {}},
    {{"Text8", {5160, 6960, 975, 375}, kBoxFont}, LevelBox::Dbu, kNoNumber, kGiveMeABreak},
    {{"Text9", {5160, 7560, 975, 375}, kBoxFont, {}, {}, KeyPolicy::SignedNumber},
     LevelBox::Dbm, kNoNumber, {}},
    {{"Text10", {5160, 8160, 975, 375}, kBoxFont}, LevelBox::Power, kNoNumber, kGiveMeABreak},
};

struct ResonanceEntry {
    const char* name;
    TwipsRect rect;
    Message empty;
};
const ResonanceEntry kResonanceEntries[] = {
    {"Text11", {9600, 5280, 855, 375},
     {"共振周波数をいれんか。", " Input the resonance frequency."}},
    {"Text12", {9480, 6000, 975, 375}, {"インダクタンスをいれるんよ。", " Input the inductor value."}},
    {"Text13", {9600, 6720, 855, 375}, {"キャパシタンスをいれるんよ。", " Input the C value."}},
};
// clang-format on

const LevelEntry& level_entry(LevelBox box) {
    for (const LevelEntry& e : kLevelEntries) {
        if (e.box == box) return e;
    }
    return kLevelEntries[0];
}

}  // namespace

HandyForm::HandyForm()
    : ToolForm(window_names::handy_calc,
               QStringLiteral("Convenient Plaza where everydody gets together !"), kWindowWidth,
               kLaidOutClientHeight + kFrameHeightTwips, kButtonFace) {
    setFont(font_of(kWindowFont));
    build_controls();
}

EntryBox* HandyForm::box(const QString& name) const {
    return findChild<EntryBox*>(name);
}

void HandyForm::build_controls() {
    add_labels(kLabels);
    for (const MessageLabel& l : kMessageLabels) {
        const Message message = l.message;
        connect(add_label(l.spec), &ClickLabel::clicked, this, [message] { tell(message); });
    }
    for (const LabelSpec& spec : {kZCaption, kAttCaption}) {
        add_label(spec)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    connect(add_label(kHelpLabel), &ClickLabel::clicked, this,
            [] { message_box(help_text(), QStringLiteral(" Impedance measurement の説明")); });

    for (int i = 0; i < 4; ++i) {
        const PadBox which = static_cast<PadBox>(i);
        add_entry(kPadEntries[i].spec, [this, which] { accept_pad(which); });
    }
    for (const MeasureEntrySpec& e : kMeasureEntries) {
        const MeasureBox which = e.box;
        add_entry(e.spec, [this, which] { accept_measure(which); });
    }
    for (const LevelEntry& e : kLevelEntries) {
        const LevelBox which = e.box;
        add_entry(e.spec, [this, which] { accept_level(which); });
    }
    for (int i = 0; i < 3; ++i) {
        const ResonanceBox which = static_cast<ResonanceBox>(i);
        add_entry({kResonanceEntries[i].name, kResonanceEntries[i].rect, kBoxFont},
                  [this, which] { accept_resonance(which); });
    }
    add_navigation_button(kBackButton, window_names::menu);

    fit_captions();
    // "signal source" is laid out on two lines; it needs no shrinking.
    findChild<QLabel*>(QStringLiteral("Label31"))->setFont(font_of(kWindowFont));
}

void HandyForm::on_load() {
    inputs_ = handycalc::SheetInputs{};
    levels_ = handycalc::Levels{};
    const std::pair<const char*, const char*> initial_texts[] = {
        {"Text1", "50"},    {"Text2", "3"},   {"Text3", "1000"}, {"Text4", "500"},
        {"Text5", "300"},   {"Text17", "50"}, {"Text6", "1000"}, {"Text11", "14.2"},
        {"Text12", "1400"}, {"Text14", "75"}, {"Text15", "50"},
    };
    for (const auto& [name, text] : initial_texts) box(QString::fromLatin1(name))->setText(text);
    move_twips(1500, 500);
}

void HandyForm::on_activate() {
    draw_sheet();
    calc_levels();
}

void HandyForm::draw_sheet() {
    const bool source_given = !box(QStringLiteral("Text17"))->text().isEmpty();
    c_pf_ = handycalc::draw_sheet(sheet(), inputs_, source_given);
    box(QStringLiteral("Text13"))->setText(QString::fromStdString(format(c_pf_, "###.0")));
}

void HandyForm::calc_levels() {
    levels_ = handycalc::levels_from_mv_pp(levels_.mv_pp);
    show_levels(handycalc::level_texts(levels_, "###.00"), LevelBox::MvPp);
}

void HandyForm::show_levels(const handycalc::LevelTexts& texts, LevelBox typed) {
    const std::pair<LevelBox, const std::string*> boxes[] = {
        {LevelBox::MvPp, &texts.mv_pp}, {LevelBox::MvRms, &texts.mv_rms},
        {LevelBox::Dbv, &texts.dbv},    {LevelBox::Dbu, &texts.dbu},
        {LevelBox::Dbm, &texts.dbm},    {LevelBox::Power, &texts.p_50},
    };
    for (const auto& [which, text] : boxes) {
        if (which == typed) continue;
        box(level_entry(which).spec.name)->setText(QString::fromStdString(*text));
    }
    findChild<QLabel*>(QStringLiteral("Label18"))
        ->setText(levels_.micro_watts ? QStringLiteral("uW/50") : QStringLiteral("mW/50"));
}

void HandyForm::accept_pad(PadBox which) {
    const PadEntry& entry = kPadEntries[static_cast<int>(which)];
    const auto reading = handycalc::accept_entry(box(entry.spec.name)->text().toStdString(), true);
    if (reading.check == EntryCheck::Empty) return tell(entry.empty);
    if (reading.check == EntryCheck::Zero) return tell(kGiveMeABreak);

    handycalc::SheetInputs next = inputs_;
    switch (which) {
        case PadBox::Z:
            next.z_att = reading.value;
            break;
        case PadBox::Att:
            next.att_db = reading.value;
            break;
        case PadBox::Conv1:
            next.z_conv1 = reading.value;
            break;
        case PadBox::Conv2:
            next.z_conv2 = reading.value;
            break;
    }
    // A value whose pad has no printable figures is refused like 0.
    if (!handycalc::attenuator_printable(next.z_att, next.att_db) ||
        !handycalc::converter_printable(next.z_conv1, next.z_conv2)) {
        return tell(kGiveMeABreak);
    }
    inputs_ = next;
    draw_sheet();
}

void HandyForm::accept_measure(MeasureBox which) {
    const handycalc::MeasureTexts texts{
        box(QStringLiteral("Text3"))->text().toStdString(),
        box(QStringLiteral("Text4"))->text().toStdString(),
        box(QStringLiteral("Text5"))->text().toStdString(),
        box(QStringLiteral("Text17"))->text().toStdString(),
    };
    const auto entry = handycalc::accept_entry(which, texts, inputs_.measurement);
    const MeasureEntrySpec& spec = kMeasureEntries[static_cast<int>(which)];
    switch (entry.refusal) {
        case MeasureRefusal::None:
            inputs_.measurement = entry.accepted;
            return draw_sheet();
        case MeasureRefusal::OwnEmpty:
            return tell(spec.own_empty);
        case MeasureRefusal::LoadedREmpty:
            return tell(kRNotEntered);
        case MeasureRefusal::OpenVoltEmpty:
            return tell(kOpenVoltNotEntered);
        case MeasureRefusal::LoadedVoltEmpty:
            return tell(spec.loaded_volt_empty);
        case MeasureRefusal::NotBelow:
            return tell(kCantBe);
        case MeasureRefusal::Zero:
            return tell(which == MeasureBox::Source
                            ? Message{"そんなＳＧこの世にあるもんか　！", " Give me a break !"}
                            : kProbeOff);
        case MeasureRefusal::OutOfRange:
            return tell(kGiveMeABreak);
    }
}

void HandyForm::accept_level(LevelBox which) {
    const LevelEntry& entry = level_entry(which);
    const auto reading = handycalc::accept_entry(box(entry.spec.name)->text().toStdString(),
                                                 handycalc::level_zero_refused(which));
    if (reading.check == EntryCheck::Empty) return tell(entry.empty);
    if (reading.check == EntryCheck::Zero) return tell(entry.zero);
    const auto levels = handycalc::levels_from_entry(which, reading.value, levels_.micro_watts);
    if (!levels) return tell(kLevelOutOfRange);
    levels_ = *levels;
    show_levels(handycalc::level_texts(levels_), which);
}

void HandyForm::accept_resonance(ResonanceBox which) {
    const ResonanceEntry& entry = kResonanceEntries[static_cast<int>(which)];
    const auto reading = handycalc::accept_entry(box(entry.name)->text().toStdString(), true);
    if (reading.check == EntryCheck::Empty) return tell(entry.empty);
    if (reading.check == EntryCheck::Zero) return tell(kIncalculable);

    double f_mhz = inputs_.f_mhz;
    double l_nh = inputs_.l_nh;
    switch (which) {
        case ResonanceBox::Frequency:
            f_mhz = reading.value;
            break;
        case ResonanceBox::Inductance:
            l_nh = reading.value;
            break;
        case ResonanceBox::Capacitance:
            // The inductance is the value held: a capacitance is turned into one.
            l_nh = handycalc::inductance_nh(f_mhz, reading.value);
            break;
    }
    // Values whose capacitance or "Z=" figure would underflow or overflow cannot be shown.
    if (!handycalc::resonance_printable(f_mhz, l_nh)) return tell(kIncalculable);
    inputs_.f_mhz = f_mhz;
    inputs_.l_nh = l_nh;
    if (which == ResonanceBox::Capacitance) {
        c_pf_ = reading.value;
        box(QStringLiteral("Text12"))->setText(QString::fromStdString(format(l_nh, "###")));
    }
    draw_sheet();
}

}  // namespace morvanex
