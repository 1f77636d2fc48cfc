// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/filter_response_state.h"

#include <cmath>
#include <type_traits>
#include <variant>

#include "common/design_ranges.h"
#include "common/numbers.h"
#include "common/si_number.h"
#include "filterresponse/gain_bandwidth.h"
#include "filterresponse/response_sweep.h"

namespace morvanex::filterresponse {

namespace {

// Checks every resistor, capacitor and inductor of every circuit against the program's range of
// part values, stopping at the first that falls outside; any other element kind passes, and a
// design with no circuits or elements passes.
bool parts_in_range(const DesignedFilter& design) {
    for (const NamedCircuit& named : design.circuits) {
        for (const auto& element : named.circuit.netlist.elements) {
            const bool in_range = std::visit(
                [](const auto& part) {
                    using Part = std::decay_t<decltype(part)>;
                    if constexpr (std::is_same_v<Part, circuit::Resistor>) {
                        return ranges::part_value_in_range(part.ohms);
                    } else if constexpr (std::is_same_v<Part, circuit::Capacitor>) {
                        return ranges::part_value_in_range(part.farads);
                    } else if constexpr (std::is_same_v<Part, circuit::Inductor>) {
                        return ranges::part_value_in_range(part.henries);
                    }
                    return true;
                },
                element);
            if (!in_range) return false;
        }
    }
    return true;
}

}  // namespace

// The frequencies are checked first, then the parts, and only then is the design taken, so a
// refused design leaves the filter shown before untouched. A bandpass also has its bandwidth
// checked. The op-amp GBW needs are cleared because recompute finds them once per design. The
// yield goes back to the first circuit. The default masks come after recompute because they read
// the ideal circuits and the swept curves it builds.
FilterResponseState::HandoverRefusal FilterResponseState::show_filter(
    const DesignedFilter& design) {
    const bool bandpass = design.shape == FilterShape::Bandpass;
    if (!ranges::frequency_in_range(design.cutoff_hz) ||
        (bandpass && !ranges::frequency_in_range(design.bandwidth_hz))) {
        return HandoverRefusal::FrequencyOutOfRange;
    }
    if (!parts_in_range(design)) return HandoverRefusal::PartOutOfRange;
    design_ = design;
    gbw_needs_.reset();
    yield_circuit_ = 0;
    recompute();
    find_default_masks();
    return HandoverRefusal::None;
}

// Both masks are cleared first, so any early return leaves no mask. A single-output filter takes
// its mask from the chosen circuit's ideal response. A splitter needs a pair and the ideal sweep,
// which is the first variant, and gets a mask only when splitter_worst finds a worst case within
// the band. Without one, yield_applies reports false.
void FilterResponseState::find_default_masks() {
    default_mask_ = {};
    default_splitter_mask_.reset();
    if (!design_ || ideal_.empty()) return;
    if (!yield_of_splitter()) {
        default_mask_ = default_mask(*design_, ideal_.at(yield_circuit_));
        return;
    }
    const auto pair = splitter_pair(*design_, ideal_);
    if (!pair || variants_.empty()) return;
    const auto [low, high] = splitter_band(*design_);
    const auto in_band = frequencies_within(variants_.front().curves.frequencies, low, high);
    if (const auto worst = splitter_worst(*pair, in_band)) {
        SplitterMask mask = filterresponse::default_splitter_mask(*worst);
        mask.band_low_hz = low;
        mask.band_high_hz = high;
        default_splitter_mask_ = mask;
    }
}

bool FilterResponseState::yield_of_splitter() const {
    return design_ && design_->shape == FilterShape::PhaseSplitter;
}

// A splitter needs its default mask; any other filter only needs a design with circuits.
bool FilterResponseState::yield_applies() const {
    if (!design_ || ideal_.empty()) return false;
    return !yield_of_splitter() || default_splitter_mask_.has_value();
}

std::vector<std::string> FilterResponseState::yield_circuit_names() const {
    std::vector<std::string> names;
    // A splitter's yield runs on its pair of circuits, so no list of circuits to choose from is
    // offered.
    if (!design_ || yield_of_splitter()) return names;
    for (const NamedCircuit& c : design_->circuits) names.push_back(c.name);
    return names;
}

// Choosing the circuit already chosen, or an index past the circuits, does nothing, so a yield
// already found is kept.
void FilterResponseState::choose_yield_circuit(std::size_t index) {
    if (!design_ || yield_of_splitter() || index >= ideal_.size() || index == yield_circuit_) {
        return;
    }
    yield_circuit_ = index;
    drop_yield();
    find_default_masks();
}

// generation_ advances on every drop, while begin_yield records its value when a run starts, so a
// run begun before this call can be told apart from the current filter. The version moves only
// when a yield was actually shown, so the panel is redrawn only when something changes.
void FilterResponseState::drop_yield() {
    ++generation_;
    if (yield_) ++yield_version_;
    yield_.reset();
}

// Converts the settings' first refusal into the form's own refusal, so the form knows which box to
// focus.
FilterResponseState::YieldRefusal FilterResponseState::check_yield_settings(
    const YieldSettings& settings) const {
    switch (settings.check()) {
        case YieldSettings::Refusal::ResistorTolerance:
            return YieldRefusal::ResistorTolerance;
        case YieldSettings::Refusal::CapacitorTolerance:
            return YieldRefusal::CapacitorTolerance;
        case YieldSettings::Refusal::InductorTolerance:
            return YieldRefusal::InductorTolerance;
        case YieldSettings::Refusal::Trials:
            return YieldRefusal::Trials;
        case YieldSettings::Refusal::Seed:
            return YieldRefusal::Seed;
        case YieldSettings::Refusal::None:
            break;
    }
    return YieldRefusal::None;
}

// Refusals come in order: no yield applies or the filter is a splitter, then the settings, then
// the mask, then the stop frequency. The trials run on exported_circuits, so on whatever variant
// is shown: with losses, with bought parts, or ideal.
FilterResponseState::YieldRefusal FilterResponseState::start_yield(const YieldSettings& settings,
                                                                   const YieldMask& mask) {
    if (!yield_applies() || yield_of_splitter()) return YieldRefusal::NoYield;
    if (const YieldRefusal why = check_yield_settings(settings); why != YieldRefusal::None) {
        return why;
    }
    switch (mask.check()) {
        case YieldMask::Refusal::PassLoss:
            return YieldRefusal::PassLoss;
        case YieldMask::Refusal::StopFrequency:
            return YieldRefusal::StopFrequency;
        case YieldMask::Refusal::StopAttenuation:
            return YieldRefusal::StopAttenuation;
        case YieldMask::Refusal::None:
            break;
    }
    // Within the program's frequencies (not the span plotted: the default mask of a narrow
    // bandpass may lie beyond it, where the engine reads the trials all the same).
    if (!ranges::frequency_in_range(mask.stop_hz)) return YieldRefusal::StopFrequency;
    YieldJob job;
    job.settings = settings;
    // exported_circuits and ideal_ hold the same number of circuits, and choose_yield_circuit
    // keeps yield_circuit_ within ideal_.
    job.filter = exported_circuits().at(yield_circuit_).circuit;
    job.exact_parts = exported_circuits().at(yield_circuit_).exact_parts;
    job.mask = mask;
    begin_yield(std::move(job));
    return YieldRefusal::None;
}

FilterResponseState::YieldRefusal FilterResponseState::start_yield(const YieldSettings& settings,
                                                                   const SplitterMask& mask) {
    if (!yield_applies() || !yield_of_splitter()) return YieldRefusal::NoYield;
    if (const YieldRefusal why = check_yield_settings(settings); why != YieldRefusal::None) {
        return why;
    }
    switch (mask.check()) {
        case SplitterMask::Refusal::PhaseError:
            return YieldRefusal::PhaseErrorLimit;
        case SplitterMask::Refusal::Balance:
            return YieldRefusal::BalanceLimit;
        case SplitterMask::Refusal::None:
            break;
    }
    // The mask refusals come before the pair check, so a bad limit is reported even when no pair
    // can be formed.
    YieldJob job;
    job.settings = settings;
    job.splitter = splitter_pair(*design_, exported_circuits());
    job.splitter_mask = mask;
    if (!job.splitter) return YieldRefusal::NoYield;
    begin_yield(std::move(job));
    return YieldRefusal::None;
}

// This only records the job. It stores the ideal sweep's frequencies, which every variant shares,
// marks the run as started and notes the generation it belongs to. The work itself is done
// elsewhere.
void FilterResponseState::begin_yield(YieldJob job) {
    job.frequencies = variants_.front().curves.frequencies;
    job_ = std::move(job);
    yield_running_ = true;
    yield_generation_ = generation_;
}

// The run is marked as over in every case. A result that is stale, missing or cancelled is
// dropped, and false tells the caller that nothing new is to be shown.
bool FilterResponseState::yield_ended(std::optional<YieldResult> result) {
    const bool stale = yield_stale();
    yield_running_ = false;
    if (stale || !result || result->cancelled) return false;
    yield_ = std::move(result);
    ++yield_version_;
    return true;
}

// Each setter returns early when nothing changed, because recompute also drops any yield shown.
void FilterResponseState::show_parts(bool shown) {
    if (shown == parts_shown_) return;
    parts_shown_ = shown;
    recompute();
}

void FilterResponseState::choose_parts(const PartChoices& choices) {
    if (choices == choices_) return;
    choices_ = choices;
    recompute();
}

void FilterResponseState::show_losses(bool shown) {
    if (shown == losses_shown_) return;
    losses_shown_ = shown;
    recompute();
}

// A refused setting is returned without being stored. An unchanged setting returns None without
// recomputing.
LossSettings::Refusal FilterResponseState::accept_losses(const LossSettings& losses) {
    const LossSettings::Refusal why = losses.check();
    if (why != LossSettings::Refusal::None) return why;
    if (losses == losses_) return why;
    losses_ = losses;
    recompute();
    return why;
}

// Only RC filters take source and load resistances from the form. Other designs keep their own
// terminations.
bool FilterResponseState::terminations_apply() const {
    return design_ && design_->designer == DesignerKind::RcFilter;
}

FilterResponseState::TerminationRefusal FilterResponseState::accept_terminations(
    const circuit::Terminations& ends) {
    // An ideal source (0 ohms) or an open load (infinite) as the engine takes them, any
    // other within the program's range of terminations.
    if (!(ends.source_ohms == 0 || ranges::resistance_in_range(ends.source_ohms))) {
        return TerminationRefusal::Source;
    }
    if (!(std::isinf(ends.load_ohms) || ranges::resistance_in_range(ends.load_ohms))) {
        return TerminationRefusal::Load;
    }
    // Unchanged ends are accepted without a recompute, which would drop the yield.
    if (ends.source_ohms == rc_ends_.source_ohms && ends.load_ohms == rc_ends_.load_ohms) {
        return TerminationRefusal::None;
    }
    rc_ends_ = ends;
    recompute();
    return TerminationRefusal::None;
}

const std::vector<NamedCircuit>& FilterResponseState::exported_circuits() const {
    // Losses come first: lossy_ is already built on the bought parts when those are shown.
    if (losses_shown_) return lossy_;
    if (parts_shown_) return rounded_.circuits;
    return ideal_;
}

std::vector<NamedPlot> FilterResponseState::plots() const {
    if (!design_) return {};
    std::vector<NamedPlot> plots = filter_plots(*design_, variants_);
    if (yield_) {
        // Several filters: the curves say which one the run was of.
        const std::string of_which = yield_of_splitter() || design_->circuits.size() < 2
                                         ? std::string()
                                         : design_->circuits.at(yield_circuit_).name;
        add_yield_curves(plots, *yield_, *design_, of_which);
    }
    return plots;
}

// Ordering matters here. The ideal variant is always pushed first, so variants_.front() is the
// ideal sweep that the readout, the masks and the yield jobs use. The parts and losses variants
// follow only when shown. lossy_ is always rebuilt, even when losses are hidden, so
// exported_circuits can switch to it once show_losses has recomputed. With no design, everything
// stays cleared.
void FilterResponseState::recompute() {
    // A yield shown belongs to the filter shown before.
    drop_yield();
    variants_.clear();
    figures_.clear();
    if (!design_) return;
    DesignedFilter shown = *design_;
    if (terminations_apply()) {
        for (NamedCircuit& c : shown.circuits) c.circuit.terminations = rc_ends_;
    }
    ideal_ = shown.circuits;
    rounded_ = rounded_design(shown, choices_);
    // Only the active filter's op-amps are amplifiers; elsewhere an op-amp is a measuring
    // buffer (the RF PSN's input side) and stays ideal.
    lossy_ = with_losses(parts_shown_ ? rounded_.circuits : ideal_, losses_, shown.cutoff_hz,
                         shown.designer == DesignerKind::ActiveFilter);

    // One frequency grid serves every variant, so index i means the same frequency in each
    // variant's curves.
    const std::vector<double> f = sweep_frequencies(shown);
    const auto variant = [&](const std::string& name, const std::vector<NamedCircuit>& circuits) {
        // values reads variants_.back(), so this push must come before figure_values.
        variants_.push_back({name, sweep_curves(circuits, f), step_curves(circuits)});
        NamedValues values{name, {}};
        for (std::size_t i = 0; i < circuits.size(); ++i) {
            values.per_circuit.push_back(
                figure_values(shown, circuits, variants_.back().curves, i));
        }
        return values;
    };
    std::vector<NamedValues> values;
    values.push_back(variant(kIdealName, ideal_));
    if (parts_shown_) values.push_back(variant(kPartsName, rounded_.circuits));
    if (losses_shown_) values.push_back(variant(kLossesName, lossy_));
    // Step figures come from the ideal circuits only.
    figures_ = filter_figures(shown, values, variants_.front().steps);
    if (shown.designer == DesignerKind::ActiveFilter) {
        // Found once per design: the choices shown do not change what the stages need.
        if (!gbw_needs_) gbw_needs_ = needed_gain_bandwidths(shown);
        std::string text;
        // The entries are joined by ", ". A stage without a gbw_hz reads "over 10 GHz".
        for (const StageNeed& n : *gbw_needs_) {
            text += (text.empty() ? "" : ", ") + n.op_amp + " " +
                    (n.gbw_hz ? si_text(*n.gbw_hz, 3, "Hz") : std::string("over 10 GHz"));
        }
        figures_.push_back({"LeastGainBandwidth", "Least op-amp GBW (within 0.1 dB)", text});
    }
}

// Returns nothing before any sweep, or for a frequency that is zero, negative or NaN. Otherwise it
// picks the swept point nearest on a log scale, with ties kept at the lower index. For example,
// with points at 900 and 1100 Hz and f at 1000 Hz, |ln 0.9| is 0.105 and |ln 1.1| is 0.095, so
// 1100 Hz is read.
std::string FilterResponseState::readout(double f) const {
    if (variants_.empty() || !(f > 0)) return {};
    const std::vector<double>& fs = variants_.front().curves.frequencies;
    std::size_t best = 0;
    for (std::size_t i = 1; i < fs.size(); ++i) {
        if (std::abs(std::log(fs[i] / f)) < std::abs(std::log(fs[best] / f))) best = i;
    }
    std::string text = frequency_text(fs[best]) + ":";
    const bool splitter = design_->shape == FilterShape::PhaseSplitter;
    for (const VariantCurves& v : variants_) {
        // A splitter reads the phase difference and balance of its pair for each variant. The size
        // check skips a variant whose differences could not be formed.
        if (splitter) {
            const auto phase = phase_differences(v.curves);
            const auto balance = balances(v.curves);
            if (best < phase.size()) {
                text += "  " + v.name + " " + fixed_decimal_text(phase[best], 2) + "°, " +
                        db_text(balance[best]);
            }
            continue;
        }
        for (const CircuitCurves& c : v.curves.circuits) {
            // Circuits the engine could not solve are left out of the text.
            if (!c.solved) continue;
            text += "  " + series_name(*design_, v.name, c.name) + " ";
            // With S-parameters, insertion and return loss are the negated S21 and S11 in dB.
            // Without them, the gain and phase are shown.
            text += c.has_s ? "IL " + db_text(-c.s21_db[best]) + ", RL " + db_text(-c.s11_db[best])
                            : db_text(c.gain_db[best]) + ", " +
                                  fixed_decimal_text(c.phase_deg[best], 1) + "°";
            // The delay is shown only where it is finite.
            if (std::isfinite(c.group_delay_s[best])) {
                text += ", delay " + si_text(c.group_delay_s[best], 4, "s");
            }
        }
    }
    return text;
}

}  // namespace morvanex::filterresponse
