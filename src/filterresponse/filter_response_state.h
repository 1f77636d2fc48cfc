// SPDX-License-Identifier: GPL-3.0-or-later
// What the filter response window shows, without Qt: the design handed over, the user's
// choices (parts one can buy, losses, the RC filters' terminations), and what the engine
// answers for them (curves, step responses, figures, the parts list). Every change that is
// accepted recomputes at once; a refused one changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "filterresponse/filter_figures.h"
#include "filterresponse/filter_handover.h"
#include "filterresponse/filter_plots.h"
#include "filterresponse/gain_bandwidth.h"
#include "filterresponse/part_choices.h"
#include "filterresponse/real_losses.h"
#include "filterresponse/splitter_yield.h"
#include "filterresponse/yield_job.h"
#include "filterresponse/yield_run.h"

namespace morvanex::filterresponse {

inline const std::string kIdealName = "Ideal";
inline const std::string kPartsName = "Parts";
inline const std::string kLossesName = "With losses";

class FilterResponseState {
  public:
    // A design shown, or refused (and the filter shown before stays) where its frequency lies
    // outside 1 Hz to 10 GHz or a part of it beyond what the SI prefixes write: the RC or
    // active filter window takes a cutoff of 1e20 Hz as its own rules allow, but its parts
    // would be absurd values taken as a design here.
    enum class HandoverRefusal { None, FrequencyOutOfRange, PartOutOfRange };
    HandoverRefusal show_filter(const DesignedFilter& design);
    bool has_filter() const { return design_.has_value(); }
    // The design as handed over; has_filter() must be true.
    const DesignedFilter& design() const { return *design_; }

    void show_parts(bool shown);
    bool parts_shown() const { return parts_shown_; }
    void choose_parts(const PartChoices& choices);
    const PartChoices& part_choices() const { return choices_; }

    void show_losses(bool shown);
    bool losses_shown() const { return losses_shown_; }
    // Refused settings are not kept.
    LossSettings::Refusal accept_losses(const LossSettings& losses);
    const LossSettings& losses() const { return losses_; }

    // The source and load the RC filters are shown between (an ideal source and an open
    // output to begin with); other designs keep their own.
    enum class TerminationRefusal { None, Source, Load };
    TerminationRefusal accept_terminations(const circuit::Terminations& ends);
    const circuit::Terminations& terminations() const { return rc_ends_; }
    bool terminations_apply() const;

    // The design's circuits between the terminations shown.
    const std::vector<NamedCircuit>& ideal_circuits() const { return ideal_; }
    const RoundedDesign& rounded() const { return rounded_; }
    // The circuits a SPICE or Touchstone file is written of: with the parts and losses shown.
    const std::vector<NamedCircuit>& exported_circuits() const;
    // Ideal first, then Parts and With losses when shown.
    const std::vector<VariantCurves>& variants() const { return variants_; }
    const std::vector<FilterFigure>& figures() const { return figures_; }
    std::vector<NamedPlot> plots() const;
    // The figures at the sweep point nearest `f`, one line per variant.
    std::string readout(double f) const;

    // Yield against a mask, of one circuit as shown (parts and losses included) or, for a
    // phase splitter, of its two outputs together. A filter's mask starts from the design and
    // the circuit chosen; a splitter's from its nominal worst phase error and balance over the
    // sweep. A run is allowed with a design shown (a splitter's with a target and two
    // outputs) and none going on.
    bool yield_applies() const;
    bool yield_of_splitter() const;
    // The circuits a filter's run may be of, by name (none for a splitter), and the one
    // chosen (the first to begin with). A new choice is a change like any other: it ends the
    // yield shown and leaves a run going on stale; one out of range is ignored.
    std::vector<std::string> yield_circuit_names() const;
    std::size_t yield_circuit() const { return yield_circuit_; }
    void choose_yield_circuit(std::size_t index);
    const YieldMask& default_yield_mask() const { return default_mask_; }
    // None unless a splitter's yield applies.
    const std::optional<SplitterMask>& default_splitter_mask() const {
        return default_splitter_mask_;
    }
    bool yield_running() const { return yield_running_; }
    enum class YieldRefusal {
        None,
        NoYield,
        ResistorTolerance,
        CapacitorTolerance,
        InductorTolerance,
        Trials,
        Seed,
        PassLoss,
        StopFrequency,
        StopAttenuation,
        PhaseErrorLimit,
        BalanceLimit,
    };
    // Checks the settings and the mask (a filter's, or a splitter's); when they pass, the run
    // is going on until yield_ended, and yield_job() is what it runs.
    YieldRefusal start_yield(const YieldSettings& settings, const YieldMask& mask);
    YieldRefusal start_yield(const YieldSettings& settings, const SplitterMask& mask);
    const YieldJob& yield_job() const { return job_; }
    // The run's result, none when it was cancelled or failed; false when nothing was kept (a
    // change made the run stale, or it was cancelled).
    bool yield_ended(std::optional<YieldResult> result);
    // A change since the run started: its trials would be of a filter no longer shown.
    bool yield_stale() const { return yield_running_ && yield_generation_ != generation_; }
    const std::optional<YieldResult>& yield_result() const { return yield_; }
    // Counts the changes of yield_result().
    int yield_version() const { return yield_version_; }
    // The masks of the run kept.
    const YieldMask& yield_mask() const { return job_.mask; }
    const SplitterMask& yield_splitter_mask() const { return job_.splitter_mask; }

  private:
    void recompute();

    std::optional<DesignedFilter> design_;
    bool parts_shown_ = false;
    PartChoices choices_;
    bool losses_shown_ = false;
    LossSettings losses_;
    circuit::Terminations rc_ends_;

    std::vector<NamedCircuit> ideal_;
    RoundedDesign rounded_;
    std::vector<NamedCircuit> lossy_;
    std::vector<VariantCurves> variants_;
    std::vector<FilterFigure> figures_;
    std::optional<std::vector<StageNeed>> gbw_needs_;

    // A change that ends the yield shown.
    void drop_yield();
    void find_default_masks();
    YieldRefusal check_yield_settings(const YieldSettings& settings) const;
    void begin_yield(YieldJob job);

    std::size_t yield_circuit_ = 0;
    YieldMask default_mask_;
    std::optional<SplitterMask> default_splitter_mask_;
    YieldJob job_;
    std::optional<YieldResult> yield_;
    bool yield_running_ = false;
    int generation_ = 0;  // counts the recomputations
    int yield_generation_ = -1;
    int yield_version_ = 0;
};

}  // namespace morvanex::filterresponse
