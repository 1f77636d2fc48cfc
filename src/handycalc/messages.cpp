// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/messages.h"

namespace morvanex::handycalc {

namespace {

// The refusals every box of a kind shares.
const Message kGiveMeABreak{"無茶を言わないで、ちょ！", " Give me a break !"};
// Shown for a zero voltage, both in the measuring boxes and in the mV p-p and mV rms boxes.
const Message kProbeOff{"計測器の電極が外れています。", " Give me a break !"};
const Message kInputZ{"インピーダンスの値を入れてください。", " Input the value of Z."};
const Message kNoNumber{"何か数値を入れないと計算できません。", " Input the value in dBu."};
const Message kIncalculable{"それは計算不能というものです。", " Give me a break !"};

}  // namespace

// Every check but an empty box gets the same refusal. An empty box asks for dB in the
// attenuation's box and for an impedance in any other box.
Message pad_message(PadBox box, EntryCheck check) {
    // A value whose pad has no printable figures is refused like 0.
    if (check != EntryCheck::Empty) return kGiveMeABreak;
    if (box == PadBox::Att) return {"何ｄＢか入力しなさいよ！", " Input the value of dB."};
    return kInputZ;
}

// Turns the refusal that accept_entry reports for a box into its text. An empty own box is worded
// per box; the other refusals are worded by what is missing.
Message measure_message(MeasureBox box, MeasureRefusal refusal) {
    switch (refusal) {
        case MeasureRefusal::OwnEmpty:
            switch (box) {
                case MeasureBox::LoadedR:
                    return {"付けた抵抗の値を入れるのです。", " Input the value of R."};
                case MeasureBox::OpenVolt:
                    return {"無負荷での入力または出力の電圧を入れるのです。",
                            " Input the value of Voltage."};
                case MeasureBox::LoadedVolt:
                    return {"抵抗を負荷すると電圧が下がったでしょ？その電圧です。",
                            " Input the value of Loaded Voltage."};
                case MeasureBox::Source:
                    return {"　空白はいけませんね。　数値を入れて！",
                            " Input the value of your SG output impedance."};
            }
            // After a listed box this is never reached; an unlisted value would end at the empty
            // message below.
            break;
        case MeasureRefusal::LoadedREmpty:
            return {"抵抗値が未入力になってます。", " Input the value of Ｒ."};
        case MeasureRefusal::OpenVoltEmpty:
            return {"無負荷時の電圧未入力です。", " Input the value of Open Voltage."};
        case MeasureRefusal::LoadedVoltEmpty:
            // The loaded voltage's box is checked second for both the open voltage's Enter and the
            // resistor's. Only the open voltage's Enter gets this wording.
            if (box == MeasureBox::OpenVolt) {
                return {"抵抗を負荷すると電圧が下がったでしょ？その電圧忘れてます。",
                        " Input the value of Loaded Voltage."};
            }
            return {"抵抗を負荷したときの電圧が未入力です。",
                    " Input the value of Loaded Voltage."};
        case MeasureRefusal::NotBelow:
            return {"そんな筈はないでしょう！", " It can't be happened !"};
        case MeasureRefusal::Zero:
            // A zero source impedance has its own text; a zero voltage reads as a probe that has
            // come off.
            if (box == MeasureBox::Source)
                return {"そんなＳＧこの世にあるもんか　！", " Give me a break !"};
            return kProbeOff;
        case MeasureRefusal::OutOfRange:
            return kGiveMeABreak;
        // None is no refusal, so its text is the empty message.
        case MeasureRefusal::None:
            break;
    }
    return {};
}

Message level_message(LevelBox box, EntryCheck check) {
    // This test comes before the per-box texts, so every box shares one message for a level that
    // has no figure in some unit.
    if (check == EntryCheck::OutOfRange) {
        // Our own: a level beyond what the units can express (its voltage underflows to zero
        // or a figure overflows) has no figure in some unit.
        return {"そんなレベルは計算できません。", " Give me a break !"};
    }
    const bool empty = check == EntryCheck::Empty;
    switch (box) {
        case LevelBox::MvPp:
            return empty ? Message{"オシロで上から下までの電圧を読むのです",
                                   " Input the value of mV p-p."}
                         : kProbeOff;
        case LevelBox::MvRms:
            return empty ? Message{"交流電圧計で電圧を読むのです", " Input the value of mV rms."}
                         : kProbeOff;
        case LevelBox::Dbu:
        case LevelBox::Power:
            // For dBu and power, a zero gets the general refusal and an empty box the shared
            // request for a number.
            return empty ? kNoNumber : kGiveMeABreak;
        case LevelBox::Dbv:
        case LevelBox::Dbm:
            return kNoNumber;  // 0 dBV and 0 dBm are levels: only an empty box is refused
    }
    return {};
}

Message resonance_message(ResonanceBox box, EntryCheck check) {
    // Each box asks for its own value when it is empty; every other check gets the same refusal.
    if (check != EntryCheck::Empty) return kIncalculable;
    switch (box) {
        case ResonanceBox::Frequency:
            return {"共振周波数をいれんか。", " Input the resonance frequency."};
        case ResonanceBox::Inductance:
            return {"インダクタンスをいれるんよ。", " Input the inductor value."};
        case ResonanceBox::Capacitance:
            return {"キャパシタンスをいれるんよ。", " Input the C value."};
    }
    return {};
}

}  // namespace morvanex::handycalc
