// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/response/response_texts.h"

#include <charconv>
#include <cmath>

#include "common/numbers.h"

namespace morvanex::afpsn {

namespace {

// The window title shared by every refusal message below.
const char* const kTitle = " Response";

}  // namespace

std::string suppression_text(double db) {
    // Two decimals, as in "-69.07 dB".
    return format(db, "###.00") + " dB";
}

std::string worst_frequency_text(double hz) {
    return "at " + fixed_decimal_text(hz, 1) + " Hz";
}

std::string yield_text(double yield) {
    // The yield is a fraction of the trials: 0.9987 gives "99.87 %".
    return fixed_decimal_text(yield * 100, 2) + " %";
}

std::string yield_detail_text(const ToleranceResult& result, double target_db) {
    // worst_db holds one worst suppression per trial, so its size is the trial count.
    const int trials = static_cast<int>(result.worst_db.size());
    // The passed count is derived back from the yield and rounded: a yield of 0.9987 over 10000
    // trials gives 9987.
    const int passed = static_cast<int>(std::lround(result.yield * trials));
    return std::to_string(passed) + " of " + std::to_string(trials) + " trials reach " +
           plain_text(target_db) + " dB";
}

Message tolerance_refusal_message(ToleranceSettings::Refusal refusal) {
    switch (refusal) {
        case ToleranceSettings::Refusal::Band:
            return {"The band must lie within 1 Hz to 1 MHz, its lower edge below its upper edge.",
                    kTitle};
        case ToleranceSettings::Refusal::ResistorTolerance:
            return {"The resistor tolerance must be a number from 0 to 50 %.", kTitle};
        case ToleranceSettings::Refusal::CapacitorTolerance:
            return {"The capacitor tolerance must be a number from 0 to 50 %.", kTitle};
        case ToleranceSettings::Refusal::Trials:
            return {"The number of trials must be a whole number from 1 to 1000000.", kTitle};
        case ToleranceSettings::Refusal::Target:
            return {"The target must be a number from 0 to 300 dB.", kTitle};
        case ToleranceSettings::Refusal::Seed:
            // The upper bound is the largest 64-bit unsigned value.
            return {"The seed must be a whole number from 0 to 18446744073709551615.", kTitle};
        case ToleranceSettings::Refusal::None:
            break;
    }
    // None is no refusal, so it gives an empty Message.
    return {};
}

}  // namespace morvanex::afpsn
