// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/optimum/optimum_texts.h"

#include "afpsn/design.h"
#include "common/numbers.h"

namespace morvanex::afpsn {

// Each refusal maps to one sentence naming the allowed range. None falls through to an empty
// string, and so would any value the switch does not list.
std::string optimum_refusal_text(OptimumSettings::Refusal refusal) {
    using Refusal = OptimumSettings::Refusal;
    switch (refusal) {
        case Refusal::EdgeNotPositive:
            return "The band edges must be numbers of Hz above 0.";
        case Refusal::EdgeOutOfRange:
            return "The band edges must lie within 1 Hz to 1 MHz.";
        case Refusal::UpperNotAboveLower:
            return "The upper edge must be above the lower edge.";
        case Refusal::RatioTooLarge:
            return "The upper edge may be at most 100000 times the lower edge.";
        case Refusal::Sections:
            return "The sections per line must be a whole number from 1 to 20.";
        case Refusal::Target:
            return "The target must be a number from 10 to 150 dB.";
        case Refusal::Resistance:
            return "The resistance must be a number from 0.01 to 10000 kΩ.";
        case Refusal::None:
            break;
    }
    return {};
}

std::string classic_note_text(int sections, const ClassicReference& reference,
                              const std::optional<NetworkResponse>& classic) {
    // The range check comes first, so counts the classic cannot take never lead to a class or
    // centre being named.
    if (sections < kMinStages || sections > kMaxStages) {
        return "The classic AF PSN is designed for " + std::to_string(kMinStages) + " to " +
               std::to_string(kMaxStages) +
               " sections per line only: the curve shows the optimum alone.";
    }
    // The shared wording names the count, class and centre, so both notes below identify exactly
    // which classic was tried.
    const std::string name = "the classic AF PSN of " + std::to_string(sections) +
                             " sections per line, " + plain_text(reference.seido) +
                             " dB class, centre " + std::to_string(reference.centre_hz) + " Hz";
    // A count within the range whose classic design still failed gets its own note, so no dashed
    // curve is drawn.
    if (!classic) {
        return "No dashed curve: " + name +
               " cannot be designed; the curve shows the optimum alone.";
    }
    // The classic's worst figure is formatted by worst_text, which gives its suppression figure as
    // text.
    return "Dashed: " + name + ", worst in the band " + worst_text(classic->worst.suppression_db) +
           ".";
}

}  // namespace morvanex::afpsn
