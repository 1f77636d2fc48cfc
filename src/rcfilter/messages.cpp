// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter/messages.h"

namespace morvanex::rcfilter {

namespace {
const char* const kRcGiveMeABreak = " Give me a break !";
}  // namespace

Message cutoff_entry_message(Settings::EntryRefusal) {
    // The cutoff box refuses only an empty text (a zero is caught by the redraw).
    return {"周波数を入れてください。", " Input the Freq."};
}

Message key_capacitor_entry_message(Settings::EntryRefusal refusal) {
    if (refusal == Settings::EntryRefusal::Zero) {
        return {" ０ではけいさんできまへん！", kRcGiveMeABreak};
    }
    return {" C の値を入れてください。", " Input the C."};
}

Message redraw_refusal_message(Settings::Refusal refusal) {
    if (refusal == Settings::Refusal::OutOfRange) {
        // Our own: a product of frequency and capacitance this close to zero would make the
        // resistors infinite.
        return {"抵抗値が大きくなりすぎて計算できまへん！", kRcGiveMeABreak};
    }
    return {"０を計算させようといいまんのか？", " Zero can not be calculated."};
}

}  // namespace morvanex::rcfilter
