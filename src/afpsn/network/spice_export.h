// SPDX-License-Identifier: GPL-3.0-or-later
// Both lines of an AF PSN as a plain SPICE3 netlist with an AC sweep, for a circuit
// simulator: each ideal op-amp is a voltage-controlled voltage source of very large gain.
#pragma once

#include <string>

#include "afpsn/network/response.h"
#include "common/circuit/spice.h"

namespace morvanex::afpsn {

// The circuit engine's SPICE text of network_circuit(): nodes "in" (the source, 1 V AC), "u<k>"
// and "l<k>" the outputs of the upper and lower lines' k-th sections, so "u<n>" and "l<n>" are
// the lines' outputs.
std::string spice_netlist(const Network& network, const circuit::SpiceAc& sweep = {});

}  // namespace morvanex::afpsn
