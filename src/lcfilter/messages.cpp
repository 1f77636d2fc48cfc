// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/messages.h"

namespace morvanex::lcfilter {

// Each result maps to two strings for the message box: the longer text first, then a short second
// string.
Message entry_message(EntryResult result) {
    switch (result) {
        case EntryResult::Empty:
            // Tells the user that no number has been entered.
            return {"数値が入力されていません。", " 空白注意"};
        case EntryResult::CenterNotForThisType:
            // A centre frequency given where the current type does not take one.
            return {"この場合入れる場所がもう少し下のようですが、、、？？？", "    First Love!"};
        case EntryResult::ChangeNotForThisType:
            // Tells the user that the impedance change is not available for lowpass and highpass.
            return {"ローパス、ハイパスの場合、このサービスは受けられません。アシカラズ！",
                    "　なんでやー？"};
        case EntryResult::Stored:
            break;
    }
    // Stored and any unlisted value give an empty Message; accept() never asks for one after a
    // stored value.
    return {};
}

Message run_refusal_message(Refusal refusal) {
    switch (refusal) {
        case Refusal::NoCenterFrequency:
            // Besides the missing centre frequency, the text reminds the user that a value counts
            // only after Enter.
            return {"　ＢＰＦを設計するには中心周波数が必要です。または Enter key の押し忘れです。",
                    " Be serious ! "};
        case Refusal::NoBand:
            return {
                "遮断周波数か通過帯域巾 (cutoff or bandwidth) "
                "が抜けています。またはエンターキーの押し忘れ。",
                " 操作注意　！"};
        case Refusal::BandNotBelowCenter:
            // Tells the user that the band is not below the centre, so no such filter can be
            // built.
            return {"ちょっと数値に無理があるようですが、、そんなフィルター作れません。",
                    " 乞う再考"};
        case Refusal::NoImpedance:
            return {"回路インピーダンスを入れてちょ！または Enter key の押し忘れなのよって！",
                    "　最後のお願い"};
        case Refusal::BadImpedanceChange:
            return {
                "In/Out impedance change の値が不正です。その値ではインピーダンス変換不能です。",
                " 警告"};
        case Refusal::None:
            break;
    }
    // None, like any unlisted value, gives an empty Message, since run() shows a message only for
    // a refusal.
    return {};
}

}  // namespace morvanex::lcfilter
