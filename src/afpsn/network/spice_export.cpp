// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/spice_export.h"

#include "afpsn/network/network_circuit.h"

namespace morvanex::afpsn {

// The netlist comes from network_circuit, the same circuit circuit_response solves by nodal
// analysis, so both describe identical parts and nodes.
std::string spice_netlist(const Network& network, const circuit::SpiceAc& sweep) {
    return circuit::spice_text(network_circuit(network).netlist,
                               "AF PSN: upper and lower all-pass lines", sweep);
}

}  // namespace morvanex::afpsn
