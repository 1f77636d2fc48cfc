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

namespace morvanex::filterresponse {

inline const std::string kIdealName = "Ideal";
inline const std::string kPartsName = "Parts";
inline const std::string kLossesName = "With losses";

class FilterResponseState {
  public:
    void show_filter(const DesignedFilter& design);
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
};

}  // namespace morvanex::filterresponse
