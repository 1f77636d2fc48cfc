// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/key_filter.h"

namespace morvanex {

// Backspace passes under every policy, before the policy is looked at.
bool key_passes(KeyPolicy policy, char32_t ch) {
    if (ch == kBackspace) return true;
    switch (policy) {
        case KeyPolicy::DigitsZeroToEight:
            return (ch >= U'0' && ch <= U'8') || ch == U'.';
        case KeyPolicy::SignedNumber:
            if (ch == U'-') return true;
            // SignedNumber accepts '-' anywhere in the text, then applies Number's test.
            [[fallthrough]];
        case KeyPolicy::Number:
            return (ch >= U'0' && ch <= U'9') || ch == U'.';
    }
    // Only for a policy outside the enumerators.
    return false;
}

}  // namespace morvanex
