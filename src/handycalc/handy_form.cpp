// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "handycalc/messages.h"
#include "handycalc/pads.h"
#include "handycalc/resonance.h"

namespace morvanex {

using handycalc::EntryCheck;
using handycalc::LevelBox;
using handycalc::MeasureBox;
using handycalc::MeasureRefusal;
using handycalc::PadBox;
using handycalc::ResonanceBox;

namespace {

// The window keeps the system's button-face colour.
constexpr Rgb kButtonFace{240, 240, 240};

// The sheet spans the client area, and its drawing was laid out for the client area that a
// thin classic frame (390 twips of caption bar and borders) left inside the 9645-twip window:
// with today's thicker frame the "Z=" line would slide up under the capacitance box.
constexpr double kWindowWidth = 11985;
// The client height that the sheet's drawing was laid out for: 9645 - 390 = 9255 twips. The
// constructor adds the current frame's height to it, so a thicker frame makes the window taller
// instead of taking space from the sheet.
constexpr double kLaidOutClientHeight = 9645 - 390;

// The window's 9-point font is used by most labels. The attenuator's unit and caption labels and
// all entry boxes use 9.75 points.
const FontSpec kWindowFont{9};
const FontSpec kUnitFont{9.75};
const FontSpec kBoxFont{9.75};

// The text shown when the HELP label is clicked. It explains how the Loaded R, the open and loaded
// voltages and the signal source's impedance are used to measure output or input impedance.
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
    // The paragraphs are joined with two carriage returns and shown as one message.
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
// Each of these labels gets a click handler that shows its message. The title uses its own
// 27.75-point font and the two "R" labels use 11.25 points, instead of the window's font.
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

// These boxes are in PadBox order (Z, Att, Conv1, Conv2). build_controls and accept_pad index this
// array by the enum's value, so this order must match the enum.
const EntrySpec kPadEntries[] = {
    {"Text1", {1800, 3360, 735, 375}, kBoxFont},
    {"Text2", {3600, 3360, 735, 375}, kBoxFont},
    {"Text14", {7320, 3360, 735, 375}, kBoxFont},
    {"Text15", {8880, 3360, 735, 375}, kBoxFont},
};

struct MeasureEntrySpec {
    EntrySpec spec;
    MeasureBox box;
};
// Each measurement box carries its MeasureBox, so the order here does not matter. accept_measure
// still reads all four boxes by name.
const MeasureEntrySpec kMeasureEntries[] = {
    {{"Text3", {2040, 6600, 735, 270}, kBoxFont}, MeasureBox::LoadedR},
    {{"Text4", {2040, 7200, 735, 270}, kBoxFont}, MeasureBox::OpenVolt},
    {{"Text5", {2040, 7800, 735, 270}, kBoxFont}, MeasureBox::LoadedVolt},
    {{"Text17", {2040, 8400, 735, 270}, kBoxFont}, MeasureBox::Source},
};

struct LevelEntry {
    EntrySpec spec;
    LevelBox box;
};
// Only the dBV and dBm boxes take SignedNumber keys. The order here sets only the order of
// creation, because level_entry finds an entry by its LevelBox.
const LevelEntry kLevelEntries[] = {
    {{"Text6", {5160, 5160, 975, 375}, kBoxFont}, LevelBox::MvPp},
    {{"Text7", {5160, 5760, 975, 375}, kBoxFont}, LevelBox::MvRms},
    {{"Text16", {5160, 6360, 975, 375}, kBoxFont, {}, {}, KeyPolicy::SignedNumber}, LevelBox::Dbv},
    {{"Text8", {5160, 6960, 975, 375}, kBoxFont}, LevelBox::Dbu},
    {{"Text9", {5160, 7560, 975, 375}, kBoxFont, {}, {}, KeyPolicy::SignedNumber}, LevelBox::Dbm},
    {{"Text10", {5160, 8160, 975, 375}, kBoxFont}, LevelBox::Power},
};

// These boxes are in ResonanceBox order (Frequency, Inductance, Capacitance) and are indexed by
// the enum's value, like the pad boxes. Text13 is also written by draw_sheet with the derived
// capacitance.
const EntrySpec kResonanceEntries[] = {
    {"Text11", {9600, 5280, 855, 375}, kBoxFont},
    {"Text12", {9480, 6000, 975, 375}, kBoxFont},
    {"Text13", {9600, 6720, 855, 375}, kBoxFont},
};
// clang-format on

const LevelEntry& level_entry(LevelBox box) {
    // This is a linear search over the six entries. A box that is not in the table gets the first
    // entry, the mV p-p box.
    for (const LevelEntry& e : kLevelEntries) {
        if (e.box == box) return e;
    }
    return kLevelEntries[0];
}

}  // namespace

// The window height is the laid-out client height plus the frame height. This keeps the client
// area the size the drawing's coordinates assume.
HandyForm::HandyForm()
    : ToolForm(window_names::handy_calc,
               QStringLiteral("Convenient Plaza where everydody gets together !"), kWindowWidth,
               kLaidOutClientHeight + kFrameHeightTwips, kButtonFace) {
    setFont(font_of(kWindowFont));
    build_controls();
}

// Boxes are looked up by object name on every call. The result is null for a name that no EntryBox
// carries, and the callers use it directly, so the names in the tables must match.
EntryBox* HandyForm::box(const QString& name) const {
    return findChild<EntryBox*>(name);
}

// Each entry callback captures `this` and its box's enum value by copy. Each message label copies
// its Message into its click handler.
void HandyForm::build_controls() {
    add_labels(kLabels);
    for (const MessageLabel& l : kMessageLabels) {
        const Message message = l.message;
        connect(add_label(l.spec), &ClickLabel::clicked, this, [message] { message_box(message); });
    }
    // Z and ATT are right-aligned so that their text ends next to their boxes.
    for (const LabelSpec& spec : {kZCaption, kAttCaption}) {
        add_label(spec)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    connect(add_label(kHelpLabel), &ClickLabel::clicked, this,
            [] { message_box(help_text(), QStringLiteral(" Impedance measurement の説明")); });

    // Casting 0..3 to PadBox relies on the enum's order matching kPadEntries.
    for (int i = 0; i < 4; ++i) {
        const PadBox which = static_cast<PadBox>(i);
        add_entry(kPadEntries[i], [this, which] { accept_pad(which); });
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
        add_entry(kResonanceEntries[i], [this, which] { accept_resonance(which); });
    }
    add_navigation_button(kBackButton, window_names::menu);

    // This must come after all labels are added. The font of Label31 is reset after it, so that
    // reset must stay below this call.
    fit_captions();
    // "signal source" is laid out on two lines; it needs no shrinking.
    findChild<QLabel*>(QStringLiteral("Label31"))->setFont(font_of(kWindowFont));
}

// Resets the stored inputs and levels and fills the boxes with starting texts. Setting a text
// stores nothing: only Enter passes a box's text through accept_entry into inputs_ or levels_.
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

// The sheet is drawn first, which also writes the capacitance box. Then every level box is
// refreshed from the stored mV p-p.
void HandyForm::on_activate() {
    draw_sheet();
    calc_levels();
}

// The source counts as given when Text17 holds any text at all, even one that is no number.
// draw_sheet returns the capacitance, which is kept in c_pf_ and shown in Text13.
void HandyForm::draw_sheet() {
    const bool source_given = !box(QStringLiteral("Text17"))->text().isEmpty();
    c_pf_ = handycalc::draw_sheet(sheet(), inputs_, source_given);
    box(QStringLiteral("Text13"))
        ->setText(QString::fromStdString(handycalc::capacitance_box_text(c_pf_)));
}

// Rebuilds all levels from mv_pp alone. It then writes every box except mV p-p with two decimals,
// so the mV p-p box keeps what it shows.
void HandyForm::calc_levels() {
    levels_ = handycalc::levels_from_mv_pp(levels_.mv_pp);
    show_levels(handycalc::level_texts(levels_, "###.00"), LevelBox::MvPp);
}

// The power's unit label is written from levels_, not from `texts`. So levels_ must already hold
// the new values before this is called.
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
        ->setText(QString::fromStdString(handycalc::power_unit_text(levels_)));
}

// A refused entry shows that box's message and leaves inputs_ and the drawn sheet as they were. An
// accepted one redraws the whole sheet from inputs_.
void HandyForm::accept_pad(PadBox which) {
    const std::string text = box(kPadEntries[static_cast<int>(which)].name)->text().toStdString();
    const EntryCheck check = handycalc::accept_entry(inputs_, which, text);
    if (check != EntryCheck::Accepted) return message_box(handycalc::pad_message(which, check));
    draw_sheet();
}

// All four texts go to accept_entry together with the stored measurement, whichever box was typed
// into. The result replaces inputs_.measurement only when there is no refusal.
void HandyForm::accept_measure(MeasureBox which) {
    const handycalc::MeasureTexts texts{
        box(QStringLiteral("Text3"))->text().toStdString(),
        box(QStringLiteral("Text4"))->text().toStdString(),
        box(QStringLiteral("Text5"))->text().toStdString(),
        box(QStringLiteral("Text17"))->text().toStdString(),
    };
    const auto entry = handycalc::accept_entry(which, texts, inputs_.measurement);
    if (entry.refusal != MeasureRefusal::None) {
        return message_box(handycalc::measure_message(which, entry.refusal));
    }
    inputs_.measurement = entry.accepted;
    draw_sheet();
}

void HandyForm::accept_level(LevelBox which) {
    const std::string text = box(level_entry(which).spec.name)->text().toStdString();
    const EntryCheck check = handycalc::accept_entry(levels_, which, text);
    if (check != EntryCheck::Accepted) return message_box(handycalc::level_message(which, check));
    // level_texts is called here without the "###.00" format that calc_levels passes.
    show_levels(handycalc::level_texts(levels_), which);
}

void HandyForm::accept_resonance(ResonanceBox which) {
    const std::string text =
        box(kResonanceEntries[static_cast<int>(which)].name)->text().toStdString();
    const EntryCheck check = handycalc::accept_entry(inputs_, which, text);
    if (check != EntryCheck::Accepted) {
        return message_box(handycalc::resonance_message(which, check));
    }
    // A capacitance entry changes the stored inductance, so the inductance box is rewritten in
    // whole nanohenries. The capacitance box is rewritten by draw_sheet from the new frequency and
    // inductance.
    if (which == ResonanceBox::Capacitance) {
        box(QStringLiteral("Text12"))
            ->setText(QString::fromStdString(handycalc::inductance_box_text(inputs_.l_nh)));
    }
    draw_sheet();
}

}  // namespace morvanex
