// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/rc_table_messages.h"

#include <QString>
#include <initializer_list>

#include "afpsn/messages.h"
#include "common/ui/message_service.h"

namespace morvanex::rc_table_messages {

namespace {

// Help texts: a piece, then the line breaks that follow it (two leave an empty line).
struct HelpPiece {
    // A UTF-16 literal, read by joined with QString::fromUtf16, so the Japanese help text needs no
    // conversion from the source encoding.
    const char16_t* text;
    int breaks;
};

// Each piece is followed by `breaks` carriage returns: {u"a", 2}, {u"b", 0} gives "a\r\rb". The
// last piece uses 0, so the text ends with no break.
QString joined(std::initializer_list<HelpPiece> pieces) {
    QString out;
    for (const HelpPiece& piece : pieces) {
        // QString(n, c) repeats c n times; with n = 0 nothing is added.
        out += QString::fromUtf16(piece.text) + QString(piece.breaks, QChar('\r'));
    }
    return out;
}

// clang-format off
const QString kHowToRealizeTitle = QStringLiteral(" 作製方法");
// Built once, when the namespace's constants are initialised, and shared by every later
// show_how_to_realize.
const QString kHowToRealizeText = joined({
    {u"  C は同ロットのﾎﾟﾘｴｽﾃﾙﾌｨﾙﾑ(又はﾎﾟﾘﾌﾟﾛﾋﾟﾚﾝﾌｨﾙﾑ)、 R は金属皮膜抵抗を使用してください。", 2},
    {u"★簡便法 ： テスターとCメータしかない場合★", 1},
    {u"　CメーターでCの値を３桁計測してそれに対応するRを３桁あわせ込む。", 2},
    {u"★正規の方法 ： 超低周波まで発振(sin波,約1Vrms)できるfunction generatorと位相計を準備できる場合★", 1},
    {u"  大まかなCとRを決めておき、Rは10％ほど変化できる程度のﾎﾟﾃﾝｼｮﾝﾒｰﾀを直列に付けておく。次に", 1},
    {u"　topから図中の指定の周波数を入力し各段、各列の各々のOpeAmp入出力の位相差が90度になるようにRを調整する。", 0},
});
const QString kExplanationTitle = QStringLiteral(" Explanation");
const QString kExplanationText = joined({
    {u"下の各ポールの周波数はその入出力で90度の位相差を生ずる周波数を表します。", 2},
    {u"Each freq. below shows the freq. which causes 90 degree shift between in and out of each phase shifter.", 0},
});
// clang-format on

}  // namespace

// Unlike the help boxes, this passes no title. The words depend on both the refusal and the stage
// count.
void show_refusal(afpsn::RcRefusal refusal, int stages) {
    message_box(afpsn::rc_refusal_message(refusal, stages));
}

void show_how_to_realize() {
    message_box(kHowToRealizeText, kHowToRealizeTitle);
}
void show_explanation() {
    message_box(kExplanationText, kExplanationTitle);
}

}  // namespace morvanex::rc_table_messages
