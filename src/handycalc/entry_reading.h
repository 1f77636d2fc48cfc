// SPDX-License-Identifier: GPL-3.0-or-later
// How a box of the handy calculator reads its text when Enter is pressed.
#pragma once

#include <string_view>

namespace morvanex::handycalc {

enum class EntryCheck {
    Accepted,
    Empty,      // no text, or a text that is no number: the box's "input a value" message
    Zero,       // the value 0 in a box that refuses it
    OutOfRange  // a value whose figures could not be shown (an underflow or an overflow)
};

struct EntryReading {
    EntryCheck check = EntryCheck::Empty;
    double value = 0;  // the number read, when accepted
};

EntryReading read_entry(std::string_view text, bool zero_refused);

// A text that is no number counts as empty wherever a box's presence is checked.
bool is_blank(std::string_view text);

}  // namespace morvanex::handycalc
