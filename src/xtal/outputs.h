// SPDX-License-Identifier: GPL-3.0-or-later
// What the crystal filter gives out: its texts, the parts list, the batch with its picks, the
// SPICE netlist (from the engine's one writer) and the design as the filter response window
// takes it.
#pragma once

#include <string>
#include <vector>

#include "filterresponse/filter_handover.h"
#include "xtal/xtal_state.h"

namespace morvanex::xtal {

// The texts Centre, EndR and MaxBandwidth.
std::string centre_text(const XtalState& s);
std::string end_r_text(const XtalState& s);
std::string max_bandwidth_text(const XtalState& s);

struct PartLine {
    std::string name;   // "Cc1", "Ct3", "X2", "Rin", "Lmatch in"
    std::string value;  // "88.1 pF"
    std::string what;   // "coupling, crystals 1 and 2"
};
std::vector<PartLine> part_lines(const XtalState& s);
std::string parts_csv(const XtalState& s);

struct BatchLine {
    int number = 0;                         // from 1, in the order measured
    Crystal crystal;                        // as the design takes it (averages where not measured)
    int position = 0;                       // 0: left over (or not placed)
    double trim_farads = INFINITY;          // where placed
    double measured_order_trim = INFINITY;  // taking the first crystals as measured
    int measured_order_position = 0;
};
std::vector<BatchLine> batch_lines(const XtalState& s);
std::string batch_csv(const XtalState& s);

std::string spice_netlist(const XtalState& s);

filterresponse::DesignedFilter designed_filter(const XtalState& s);

}  // namespace morvanex::xtal
