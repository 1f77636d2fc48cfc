// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/response_texts.h"

#include <charconv>

#include "common/numbers.h"

namespace morvanex::filterresponse {

// Each refusal maps to a message naming the box it concerns; None, and any value outside the enum,
// give an empty string, which callers can take to mean nothing was refused.
std::string losses_refusal_text(LossSettings::Refusal why) {
    using Refusal = LossSettings::Refusal;
    switch (why) {
        case Refusal::InductorQ:
            return "Inductor Q: enter a number above 0.";
        case Refusal::CapacitorQ:
            return "Capacitor Q: enter a number above 0.";
        case Refusal::GainBandwidth:
            // The 1 kHz in this message is kLowestGainBandwidthHz written out as text; if that
            // constant changes, this message must be changed with it to stay true.
            return "Op-amp gain-bandwidth: enter 0.001 MHz (1 kHz) or more, or leave the box "
                   "empty for ideal op-amps.";
        case Refusal::None:
            break;
    }
    return {};
}

std::string termination_refusal_text(FilterResponseState::TerminationRefusal why) {
    using Refusal = FilterResponseState::TerminationRefusal;
    switch (why) {
        case Refusal::Source:
            // The source may be exactly 0 Ω (an ideal source), while the load may instead be left
            // empty for an open output.
            return "Source impedance: enter 0 Ω (an ideal source) or from 0.1 Ω to 1 MΩ.";
        case Refusal::Load:
            return "Load impedance: enter from 0.1 Ω to 1 MΩ, or leave the box empty for an "
                   "open output.";
        case Refusal::None:
            break;
    }
    return {};
}

std::string handover_refusal_text(FilterResponseState::HandoverRefusal why) {
    using Refusal = FilterResponseState::HandoverRefusal;
    switch (why) {
        // These two refusals correspond to the two checks show_filter makes on a design before
        // taking it.
        case Refusal::FrequencyOutOfRange:
            return "The filter response window shows filters from 1 Hz to 10 GHz: this "
                   "design's frequency lies outside.";
        case Refusal::PartOutOfRange:
            return "The filter response window cannot show this design: a part of it would lie "
                   "below a thousandth of a pico or from a thousand giga up.";
        case Refusal::None:
            break;
    }
    return {};
}

std::string yield_refusal_text(FilterResponseState::YieldRefusal why) {
    using R = FilterResponseState::YieldRefusal;
    switch (why) {
        case R::ResistorTolerance:
            return "Resistors ±: enter a tolerance from 0 to 50 %.";
        case R::CapacitorTolerance:
            return "Capacitors ±: enter a tolerance from 0 to 50 %.";
        case R::InductorTolerance:
            return "Inductors ±: enter a tolerance from 0 to 50 %.";
        case R::Trials:
            return "Trials: enter a whole number from 1 to 100000.";
        case R::Seed:
            // The upper bound is 2^64 − 1, the largest std::uint64_t.
            return "Seed: enter a whole number from 0 to 18446744073709551615.";
        case R::PassLoss:
            return "Passband loss limit: enter a number of dB above 0.";
        case R::StopFrequency:
            return "Stop frequency: enter a frequency from 1 Hz to 10 GHz outside the passband.";
        case R::StopAttenuation:
            return "Attenuation there: enter a number of dB above 0.";
        case R::PhaseErrorLimit:
            return "Phase error limit: enter a number of degrees above 0.";
        case R::BalanceLimit:
            return "Balance limit: enter a number of dB above 0.";
        case R::NoYield:
            // Uses the same text as no_yield_text(), so a refused start reads exactly like the
            // notice shown beside the yield.
            return no_yield_text();
        case R::None:
            break;
    }
    return {};
}

std::string no_yield_text() {
    return "A yield needs a filter, or a phase splitter whose outputs the engine can solve";
}

std::string no_touchstone_file_text() {
    return "A Touchstone file needs a filter between two resistive terminations: nothing was "
           "written.";
}

// The stored fraction is scaled to a percentage with one decimal: 0.934 becomes "93.4 %".
std::string yield_text(const YieldResult& result) {
    return fixed_decimal_text(result.yield * 100, 1) + " %";
}

// Dereferences yield_result() without a check, so the state must hold a result; the trial count is
// the number of stored margins.
std::string yield_detail_text(const FilterResponseState& state) {
    const YieldResult& r = *state.yield_result();
    const std::string trials = "of " + std::to_string(r.margins.size()) + " trials";
    // The target comes from the job that was run, and is 0 when that job holds no splitter.
    if (state.yield_of_splitter()) {
        const SplitterMask& m = state.yield_splitter_mask();
        const double target =
            state.yield_job().splitter ? state.yield_job().splitter->target_deg : 0;
        // The band shown runs from the first to the last sweep frequency inside the mask's band,
        // not from the band's own edges; when no sweep point falls inside, the band words are left
        // out.
        const std::vector<double> in_band =
            frequencies_within(r.frequencies, m.band_low_hz, m.band_high_hz);
        const std::string band = in_band.empty() ? std::string()
                                                 : " from " + frequency_text(in_band.front()) +
                                                       " to " + frequency_text(in_band.back());
        // Reads, for example, "of 1000 trials within 1.20° of 90° and … of balance from … to …",
        // with the phase limit given to two decimals.
        return trials + " within " + fixed_decimal_text(m.phase_error_deg, 2) + "° of " +
               plain_text(target) + "° and " + db_text(m.balance_db) + " of balance" + band;
    }
    const YieldMask& m = state.yield_mask();
    // Several filters (the RC sheet's): the one the run was of.
    const auto& circuits = state.design().circuits;
    const std::string of_which =
        circuits.size() > 1 ? " of " + circuits.at(state.yield_circuit()).name : "";
    // The filter sentence gives the passband loss limit over the pass range, then the least
    // attenuation required at the stop frequency.
    return trials + of_which + " within " + db_text(m.pass_loss_db) + " from " +
           frequency_text(m.pass_low_hz) + " to " + frequency_text(m.pass_high_hz) + ", at least " +
           db_text(m.stop_db) + " down at " + frequency_text(m.stop_hz);
}

}  // namespace morvanex::filterresponse
