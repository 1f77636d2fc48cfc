// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/messages.h"

namespace morvanex::activefilter {

// Only Empty is told apart. Every other failing check gets the box's refusal, and for the pole
// count that refusal names the limit of 2 to 8.
Message entry_message(Box box, EntryCheck check) {
    const bool empty = check == EntryCheck::Empty;
    const char* const warning = " Warning";
    switch (box) {
        case Box::Cutoff:
            return empty ? Message{"遮断周波数の数値が入力されていません。", warning}
                         : Message{"そんな遮断周波数は受け付けないこととしております。",
                                   " Don't make me laugh !"};
        case Box::KeyCapacitance:
            return empty ? Message{"コンデンサーの数値が入力されていません。", warning}
                         : Message{"そんなコンデンサーは受け付けないこととしております。",
                                   " Don't make me laugh !"};
        case Box::PoleCount:
            return empty
                       ? Message{"フィルターの次数の数値が入力されていません。", warning}
                       : Message{"フィルターの次数は２次から８次までと制限しています。悪しからず！",
                                 " Don't ask too much !"};
    }
    // Reached only for a Box value outside the three cases; it returns a default Message.
    return {};
}

}  // namespace morvanex::activefilter
