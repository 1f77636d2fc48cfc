// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/messages.h"

#include <string>

namespace morvanex::afpsn {

namespace {
// The one title shared by the centre-frequency refusals and the failed-design message.
const char* const kCentreTitle = " Morvanex Ver 3.3";
}  // namespace

// Only the Stages refusal carries its own title; the Centre refusal uses kCentreTitle. None, and
// any value outside the listed enumerators, falls through to a default-constructed Message.
Message run_refusal_message(Settings::Refusal refusal) {
    switch (refusal) {
        case Settings::Refusal::Stages:
            return {"段数の指定が間違っているか、 ENTER キーを押すのを忘れています。",
                    " Are you OK ?"};
        case Settings::Refusal::Centre:
            return {"中心周波数の入力が規定外であるか、 Enter key の押し忘れです。", kCentreTitle};
        case Settings::Refusal::None:
            break;
    }
    return {};
}

Message centre_not_a_number_message() {
    // Our own: the window keeps the previous centre.
    return {"中心周波数は 100～1000 の数値を入力してください。", kCentreTitle};
}

Message design_failed_message() {
    return {"この設定では設計計算が収束しませんでした。", kCentreTitle};
}

// Several refusals share a message: NothingTyped with NotACell, and NotANumber with NotPositive.
// Only NoSuchStage uses `stages`, writing the valid column range into its text; with 8 designed
// stages it names columns 1～8. Any other value returns a default-constructed Message.
Message rc_refusal_message(RcRefusal refusal, int stages) {
    // Built once as a local so that NotANumber and NotPositive return the identical text and
    // title.
    const Message not_a_number{"数値が正しくありません。数字と小数点１つで入力してください!",
                               "  Input Error"};
    // Shared by the two partner refusals, which differ only in their text.
    const char* const out_of_range = "  Out of range";
    switch (refusal) {
        case RcRefusal::NothingTyped:
        case RcRefusal::NotACell:
            return {"変更したいセルを選んで値を入力してください!", "   No pain, No gain !"};
        case RcRefusal::Zero:
            return {" 0 を計算させる気ー？", "  Strict Warning"};
        case RcRefusal::NotANumber:
        case RcRefusal::NotPositive:
            return not_a_number;
        case RcRefusal::NoStages:
            return {"設計された段がありません。段数を入れて RUN してから表を開いてください!",
                    "  No design"};
        case RcRefusal::NoSuchStage:
            return {"この列の段は設計にありません。1～" + std::to_string(stages) +
                        " の列のセルを選んでください!",
                    "  No such stage"};
        case RcRefusal::PartnerTooLarge:
            return {"計算される値が大きすぎて表せません。もっと大きい値を入力してください!",
                    out_of_range};
        case RcRefusal::PartnerTooSmall:
            return {"計算される値が小さすぎて表せません。もっと小さい値を入力してください!",
                    out_of_range};
    }
    return {};
}

}  // namespace morvanex::afpsn
