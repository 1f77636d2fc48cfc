// SPDX-License-Identifier: GPL-3.0-or-later
// The crystal filter window without its widgets: the settings in force and the ladder they
// make, the batch shown and where its crystals were placed. What is entered is designed or
// refused as a whole; a refusal names the box and changes nothing. The command line drives
// the same state with the window's own entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xtal/batch.h"
#include "xtal/ends.h"
#include "xtal/figures.h"
#include "xtal/ladder_design.h"
#include "xtal/placing.h"
#include "xtal/settings.h"

namespace morvanex::xtal {

struct Outcome {
    bool done = true;
    Box box = Box::Fs;
    std::string message;  // empty when done
};

class XtalState {
  public:
    // Designed for the defaults: 8 crystals at 4.9152 MHz, Chebyshev 0.5 dB, 2.4 kHz at -3 dB.
    XtalState();

    // The boxes as entered: designed, or refused with everything as it was. With a batch
    // placed, the batch is placed again for the new settings.
    Outcome design(const Entered& entered);
    Outcome design(const Settings& s);

    // A batch pasted or read from a file replaces the one shown (and its placing); a bad line
    // refuses it whole and leaves the one shown.
    std::optional<BatchRefusal> import_batch(std::string_view text);
    // Places the batch for the settings in force and designs with the crystals placed.
    Outcome place_batch();
    void clear_batch();

    const Settings& settings() const { return settings_; }
    const LadderDesign& design() const { return design_; }
    const LadderFigures& figures() const { return figures_; }
    double max_bandwidth_hz() const { return max_bandwidth_; }
    const EndMatch& match_in() const { return match_in_; }
    const EndMatch& match_out() const { return match_out_; }
    // The crystals of the ladder, from the input on.
    const std::vector<Crystal>& crystals() const { return crystals_; }
    const Batch& batch() const { return batch_; }
    // Set once the batch was placed for the settings in force.
    const std::optional<Placement>& placement() const { return placement_; }
    const std::optional<Placement>& as_measured() const { return as_measured_; }
    std::string title() const;

  private:
    // Designs `s` with `crystals`, or says why not (the bandwidth against what they allow).
    Outcome accept(const Settings& s, std::vector<Crystal> crystals,
                   std::optional<Placement> placed, std::optional<Placement> plain);
    Outcome design_placed(const Settings& s);

    Settings settings_;
    std::vector<Crystal> crystals_;
    LadderDesign design_;
    LadderFigures figures_;
    double max_bandwidth_ = INFINITY;
    EndMatch match_in_, match_out_;
    Batch batch_;
    std::optional<Placement> placement_;
    std::optional<Placement> as_measured_;
};

// The request a design of `s` makes of `crystals` (one per position).
LadderRequest ladder_request(const Settings& s, std::vector<Crystal> crystals);

}  // namespace morvanex::xtal
