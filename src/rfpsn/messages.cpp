// SPDX-License-Identifier: GPL-3.0-or-later
#include "rfpsn/messages.h"

namespace morvanex::rfpsn {

namespace {

// The shared title of the zero refusals and of out_of_range; its leading full-width spaces are
// part of it.
const char* const kWarningTitle = "　　　 警告";

// Our own: an entry so extreme that a value would become infinite or zero.
Message out_of_range() {
    return {"この値では計算できません。", kWarningTitle};
}

}  // namespace

Message rc_refusal_message(RcBox box, RcRefusal refusal) {
    // Checked before the box, so every RC box shows the same text for it.
    if (refusal == RcRefusal::OutOfRange) return out_of_range();
    // Any refusal other than Empty takes the box's second message below.
    const bool empty = refusal == RcRefusal::Empty;
    // Each box has its own empty-box message and title; the frequency box and both capacitor boxes
    // share one zero message.
    switch (box) {
        case RcBox::Frequency:
            return empty ? Message{"数値を入れないで SET を押してはいけませんぞ　！", "  Notice"}
                         : Message{"ゼロでは計算不能ですわ！", kWarningTitle};
        case RcBox::Resistor1:
            return empty ? Message{"なんか入れんと計算できないでしょう！", "    WARNING"}
                         : Message{"ええかげんにしてチョ！", kWarningTitle};
        case RcBox::Resistor2:
            return empty ? Message{"あせらないで　ﾁｮ !", " Caution "}
                         : Message{"　あそぶな　！！", kWarningTitle};
        case RcBox::Capacitor1:
            return empty ? Message{"数値をいれてから SET キーを押すのです！", "  警告 "}
                         : Message{"ゼロでは計算不能ですわ！", kWarningTitle};
        case RcBox::Capacitor2:
            return empty ? Message{"この C は値を欲しがっています。", " Morvanex Ver2.1"}
                         : Message{"ゼロでは計算不能ですわ！", kWarningTitle};
    }
    // Reached only for a box value outside the enum, and gives an empty Message.
    return {};
}

Message hf_refusal_message(HfBox box, HfRefusal refusal) {
    switch (refusal) {
        // Entered in the frequency box, the two missing-value refusals use their own wordings; an
        // entry in any other box gets the shorter ones.
        case HfRefusal::FrequencyMissing:
            if (box == HfBox::Frequency) {
                return {"90°位相をする周波数が未入力です。", " Input the value of Frequency."};
            }
            return {"周波数が未入力です。", " Input the Frequency."};
        case HfRefusal::ImpedanceMissing:
            if (box == HfBox::Frequency) {
                return {"重要な回路インピーダンスが未入力です。", " Input the value of Z"};
            }
            return {"回路インピーダンスが未入力です。", " Input the value of Z."};
        case HfRefusal::InductanceMissing:
            return {"L の値が未入力です。", " Input the value of L."};
        // One message for a zero in any of the three boxes.
        case HfRefusal::Zero:
            return {"無茶をいわないでくださいませ。", " Give me a break !"};
        case HfRefusal::OutOfRange:
            return out_of_range();
        // None has no message and yields an empty one.
        case HfRefusal::None:
            break;
    }
    return {};
}

}  // namespace morvanex::rfpsn
