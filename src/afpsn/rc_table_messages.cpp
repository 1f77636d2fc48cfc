#include "afpsn/rc_table_messages.h"

#include <QString>
#include <initializer_list>

#include "common/ui/message_service.h"

namespace morvanex::rc_table_messages {

namespace {

// Help texts: a piece, then the line breaks that follow it (two leave an empty line).
struct HelpPiece {
    const char16_t* text;
    int breaks;
};

QString joined(std::initializer_list<HelpPiece> pieces) {
    QString out;
    for (const HelpPiece& piece : pieces) {
        out += QString::fromUtf16(piece.text) + QString(piece.breaks, QChar('\r'));
    }
    return out;
}

// clang-format off
const QString kHowToRealizeTitle = QStringLiteral(" 作製方法");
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

void show_not_a_number() {
    message_box(QStringLiteral("数値が正しくありません。数字と小数点１つで入力してください!"),
                QStringLiteral("  Input Error"));
}

void show_select_a_cell() {
    message_box(QStringLiteral("変更したいセルを選んで値を入力してください!"),
                QStringLiteral("   No pain, No gain !"));
}

}  // namespace

void show_refusal(afpsn::RcRefusal refusal, int stages) {
    const QString out_of_range = QStringLiteral("  Out of range");
    switch (refusal) {
        case afpsn::RcRefusal::NothingTyped:
            show_select_a_cell();
            return;
        case afpsn::RcRefusal::NotANumber:
            show_not_a_number();
            return;
        case afpsn::RcRefusal::Zero:
            message_box(QStringLiteral(" 0 を計算させる気ー？"),
                        QStringLiteral("  Strict Warning"));
            return;
        case afpsn::RcRefusal::NotACell:
            show_select_a_cell();
            return;
        case afpsn::RcRefusal::NoStages:
            message_box(
                QStringLiteral(
                    "設計された段がありません。段数を入れて RUN してから表を開いてください!"),
                QStringLiteral("  No design"));
            return;
        case afpsn::RcRefusal::NoSuchStage:
            message_box(
                QStringLiteral("この列の段は設計にありません。1～%1 の列のセルを選んでください!")
                    .arg(stages),
                QStringLiteral("  No such stage"));
            return;
        case afpsn::RcRefusal::NotPositive:
            show_not_a_number();
            return;
        case afpsn::RcRefusal::PartnerTooLarge:
            message_box(
                QStringLiteral(
                    "計算される値が大きすぎて表せません。もっと大きい値を入力してください!"),
                out_of_range);
            return;
        case afpsn::RcRefusal::PartnerTooSmall:
            message_box(
                QStringLiteral(
                    "計算される値が小さすぎて表せません。もっと小さい値を入力してください!"),
                out_of_range);
            return;
    }
}

void show_how_to_realize() {
    message_box(kHowToRealizeText, kHowToRealizeTitle);
}
void show_explanation() {
    message_box(kExplanationText, kExplanationTitle);
}

}  // namespace morvanex::rc_table_messages
