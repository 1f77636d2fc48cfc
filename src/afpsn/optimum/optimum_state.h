// SPDX-License-Identifier: GPL-3.0-or-later
// The optimum window without its widgets: the settings in force, the design, the fewest
// sections for the target, and the classic AF PSN compared with. Settings entered are
// designed or refused as a whole; only a design from accepted settings is ever shown.
#pragma once

#include "afpsn/optimum/optimum.h"
#include "afpsn/optimum/optimum_plots.h"

namespace morvanex::afpsn {

class OptimumState {
  public:
    // Designed for the default settings, compared with the classic AF PSN of 70 dB, 350 Hz.
    OptimumState();

    // Settings entered: refused (everything stays as it was) or designed.
    OptimumSettings::Refusal accept_settings(const OptimumSettings& entered);
    // Only the rounding changes: the settings in force stay, whatever else was entered.
    void round_to_standard_values(bool rounded);
    // The classic AF PSN to compare with; returns whether it changed (and was redesigned).
    bool compare_with_classic(const ClassicReference& reference);

    // Whether the dashed classic curve is drawn beside the optimum, or why not.
    enum class ClassicCurve {
        Shown,
        CountNotClassic,  // the classic design has 6 to 10 sections per line only
        NotDesignable,    // the classic of this class and centre cannot be designed
    };
    ClassicCurve classic_curve() const;

    const OptimumSettings& settings() const { return settings_; }
    const ClassicReference& classic_reference() const { return classic_reference_; }
    const OptimumDesign& design() const { return design_; }
    const SectionSearch& search() const { return search_; }
    const OptimumView& view() const { return view_; }

  private:
    void recompute();

    OptimumSettings settings_;
    ClassicReference classic_reference_;
    OptimumDesign design_;
    SectionSearch search_;
    OptimumView view_;
};

}  // namespace morvanex::afpsn
