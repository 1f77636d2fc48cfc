// SPDX-License-Identifier: GPL-3.0-or-later
// The LC designer window without its widgets: the settings in force and their ladder made
// real, the fewest-parts search of the mask last asked, and, after settings that make no
// ladder, the nearest that do. What is entered is designed or refused as a whole; only a
// ladder of accepted settings is ever shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/plot.h"
#include "lcfilter/designer/classic_taps.h"
#include "lcfilter/designer/coupled/coupled_design.h"
#include "lcfilter/designer/coupled/coupled_figures.h"
#include "lcfilter/designer/designer_entries.h"
#include "lcfilter/settings.h"
#include "lcfilter/synthesis/mask_search.h"
#include "lcfilter/synthesis/real_ladder.h"

namespace morvanex::lcfilter::designer {

struct Outcome {
    enum class Kind {
        Done,
        BoxRefused,    // `box` holds what was refused; nothing changed
        Unrealizable,  // no ladder for these settings; the alternatives are offered
    };
    Kind kind = Kind::Done;
    Box box = Box::Order;
    std::string message;  // empty when done

    bool done() const { return kind == Kind::Done; }
};

class LcDesignerState {
  public:
    // Designed for the defaults: a 5th-order 0.1 dB Chebyshev lowpass at 7.3 MHz, 50 Ω.
    LcDesignerState();

    // The boxes and choices as entered: designed, or refused with everything as it was.
    Outcome design(const Entered& entered);
    // Settings from elsewhere (the LC filter window's design), designed the same way.
    Outcome design(const Settings& s);
    // The LC filter window's design: as design(Settings); with an impedance change, the ladder
    // with its ends tapped exactly for it, and the window's own divider measured beside it.
    Outcome design_from_lc(const lcfilter::Settings& lc);
    // The fewest parts of each family for the mask the boxes give; a refusal keeps the last.
    Outcome find_fewest(const Entered& entered);
    // A row of the fewest-parts table or of the alternatives taken into the designer.
    Outcome take_fit(std::size_t row);
    Outcome take_alternative(std::size_t row);

    // The ladder last designed (kept while coupled resonators are shown).
    const Settings& settings() const { return settings_; }
    const synthesis::RealLadder& ladder() const { return ladder_; }
    // The coupled-resonator filter last designed, its settings and the engine's figures.
    const CoupledSettings& coupled_settings() const { return coupled_settings_; }
    const CoupledDesign& coupled() const { return coupled_; }
    const std::optional<CoupledFigures>& coupled_figures() const { return figures_; }
    // What the window shows: the ladder or the coupled resonators.
    Topology topology() const { return topology_; }
    bool shows_coupled() const { return topology_ == Topology::CoupledResonators; }
    const circuit::FilterCircuit& circuit() const;
    const std::vector<synthesis::Part>& parts() const;
    // The boxes and choices of what is shown, so that reading them back designs it again.
    Entered shown() const;
    // Lines of figures beside the plot (the coupled design's; none for a ladder).
    std::vector<std::string> figure_lines() const;
    const Plot& plot() const { return plot_; }
    std::string title() const;
    // Empty until a search was asked for.
    const synthesis::MaskSearch& search() const { return search_; }
    // The settings last refused as unrealizable and the nearest that can be built; empty
    // once a design has been accepted.
    const std::vector<Settings>& alternatives() const { return alternatives_; }
    const Settings& unrealized() const { return unrealized_; }

  private:
    void accept(const Settings& s, synthesis::RealLadder ladder);
    Outcome design_coupled_from(const Entered& entered);

    Settings settings_;
    synthesis::RealLadder ladder_;
    Plot plot_;
    synthesis::MaskSearch search_;
    std::optional<MaskEntered> mask_;
    std::vector<Settings> alternatives_;
    Settings unrealized_;
    Topology topology_ = Topology::Ladder;
    struct TapComparison {
        double tap_ohms = 0;
        std::optional<BandFigures> classic, exact;
    };
    std::optional<TapComparison> taps_;  // set by design_from_lc, until the next design
    CoupledSettings coupled_settings_;
    CoupledDesign coupled_;
    std::optional<CoupledFigures> figures_;
};

}  // namespace morvanex::lcfilter::designer
