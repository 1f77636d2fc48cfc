#include "afpsn/optimum/optimum_texts.h"

#include <cmath>

#include "afpsn/design.h"
#include "common/numbers.h"

namespace morvanex::afpsn {

namespace {

const char* const kTitle = " Optimum";
// What the plots can show, as in the response window; far beyond audio a band means nothing.
constexpr double kLowestEdge = 1;
constexpr double kHighestEdge = 1e6;
// Parts one can build: outside these R the capacitors become absurd.
constexpr double kLowestResistance = 0.01;  // kOhm
constexpr double kHighestResistance = 10000;

bool edge_in_range(double hz) {
    return hz >= kLowestEdge && hz <= kHighestEdge;
}

Message refused(const char* text) {
    return {text, kTitle};
}

}  // namespace

int section_count(double typed) {
    return typed >= kMinOptimumSections && typed <= kMaxOptimumSections &&
                   typed == std::floor(typed)
               ? static_cast<int>(typed)
               : 0;
}

std::optional<Message> optimum_refusal(const OptimumSettings& s) {
    using Refusal = OptimumSettings::Refusal;
    const Refusal refusal = s.check();
    if (refusal == Refusal::EdgeNotPositive) {
        return refused("The band edges must be numbers of Hz above 0.");
    }
    if (!edge_in_range(s.band_low) || !edge_in_range(s.band_high)) {
        return refused("The band edges must lie within 1 Hz to 1 MHz.");
    }
    const char* const resistance = "The resistance must be a number from 0.01 to 10000 kΩ.";
    switch (refusal) {
        case Refusal::UpperNotAboveLower:
            return refused("The upper edge must be above the lower edge.");
        case Refusal::RatioTooLarge:
            return refused("The upper edge may be at most 100000 times the lower edge.");
        case Refusal::Sections:
            return refused("The sections per line must be a whole number from 1 to 20.");
        case Refusal::Target:
            return refused("The target must be a number from 10 to 150 dB.");
        case Refusal::Resistance:
            return refused(resistance);
        case Refusal::EdgeNotPositive:
        case Refusal::None:
            break;
    }
    if (!(s.resistance_kohm >= kLowestResistance && s.resistance_kohm <= kHighestResistance)) {
        return refused(resistance);
    }
    return std::nullopt;
}

std::string classic_note_text(int sections, const ClassicReference& reference,
                              const std::optional<NetworkResponse>& classic) {
    if (sections < kMinStages || sections > kMaxStages) {
        return "The classic AF PSN is designed for " + std::to_string(kMinStages) + " to " +
               std::to_string(kMaxStages) +
               " sections per line only: the curve shows the optimum alone.";
    }
    const std::string name = "the classic AF PSN of " + std::to_string(sections) +
                             " sections per line, " + plain_text(reference.seido) +
                             " dB class, centre " + std::to_string(reference.centre_hz) + " Hz";
    if (!classic) {
        return "No dashed curve: " + name +
               " cannot be designed; the curve shows the optimum alone.";
    }
    return "Dashed: " + name + ", worst in the band " + worst_text(classic->worst.suppression_db) +
           ".";
}

}  // namespace morvanex::afpsn
