// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/limits.h"

#include <cmath>

#include "common/si_number.h"

namespace morvanex::xtal {

// The range test is negated so that NaN, for which every comparison is false, is refused along
// with values outside the limits. Both ends are accepted.
std::optional<std::string> fs_refusal(double fs) {
    if (!(fs >= kMinFs && fs <= kMaxFs))
        return "the series resonance must lie from 100 kHz to 200 MHz.";
    return std::nullopt;
}

std::optional<std::string> lm_refusal(double lm) {
    if (!(lm >= kMinLm && lm <= kMaxLm))
        return "the motional inductance must lie from 0.1 mH to 10 H.";
    return std::nullopt;
}

std::optional<std::string> cp_refusal(double cp) {
    // Zero passes, for a crystal with no holder capacitance.
    if (!(cp >= 0 && cp <= kMaxCp)) return "the holder capacitance must lie from 0 to 50 pF.";
    return std::nullopt;
}

std::optional<std::string> q_refusal(double q) {
    // An infinite Q passes, so a lossless crystal (Rm 0) is not refused.
    if (!(q >= kMinQ) || std::isnan(q))
        return "a crystal Q of " + si_text(q, 4) + " is below 1000: no crystal is that lossy.";
    return std::nullopt;
}

}  // namespace morvanex::xtal
