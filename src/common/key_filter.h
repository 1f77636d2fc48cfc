// SPDX-License-Identifier: GPL-3.0-or-later
// Which typed characters reach an entry box. Only characters are filtered; editing keys
// (arrows, Delete, Home, End) are not characters and always work.
#pragma once

namespace morvanex {

enum class KeyPolicy {
    Number,            // digits, the point and Backspace
    SignedNumber,      // as Number, and the minus sign
    DigitsZeroToEight  // digits 0 to 8, the point and Backspace: an order up to 8 ("2.5" is 2)
};

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;

bool key_passes(KeyPolicy policy, char32_t ch);

}  // namespace morvanex
