// SPDX-License-Identifier: GPL-3.0-or-later
// A trial's circuit drawn from the nominal netlist: each of the filter's own parts scaled by
// the spread of its kind, in netlist order from one trial generator. The terminations and the
// source (which circuit::driven() adds after the filter's parts) are the system the filter
// sits in, not parts bought with a tolerance: a caller draws only the filter's own parts. A
// resistor named "..._loss" is an L's or C's loss: it follows their Q and stays as it is.
//
// A part whose spread is not its kind's (a crystal's series resonance spread in Hz, a part
// kept exact) gets a rule of its own: NetlistDraw{...}.with_rule(picks, draws).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "common/circuit/netlist.h"
#include "common/trials/draws.h"

namespace morvanex::trials {

struct PartTolerances {
    PartSpread resistor;
    PartSpread capacitor;
    PartSpread inductor;  // coupled inductors too, each winding on its own
};

class NetlistDraw {
  public:
    // Draws `trial` (a part of the same kind as `nominal`, its nodes kept) from `nominal`.
    using Rule =
        std::function<void(const circuit::Element& nominal, circuit::Element& trial, Generator&)>;
    using Picks = std::function<bool(const circuit::Element& nominal)>;

    explicit NetlistDraw(PartTolerances tolerances);

    // The parts `picks` chooses are drawn by `rule` instead (the first rule that picks a part
    // draws it).
    NetlistDraw& with_rule(Picks picks, Rule rule);

    void draw_part(const circuit::Element& nominal, circuit::Element& trial, Generator& g) const;
    // The first `count` parts of `nominal` into `trial` (a copy of it), in order.
    void draw_parts(const circuit::Netlist& nominal, std::size_t count, circuit::Netlist& trial,
                    Generator& g) const;

  private:
    PartTolerances tolerances_;
    std::vector<std::pair<Picks, Rule>> rules_;
};

// The values of `from` (ohms, farads, henries) into `to` where both are the same kind of part;
// `to` keeps its nodes.
void copy_part_values(const circuit::Element& from, circuit::Element& to);

}  // namespace morvanex::trials
