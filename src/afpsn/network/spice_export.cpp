#include "afpsn/network/spice_export.h"

#include "afpsn/network/network_circuit.h"
#include "common/circuit/spice.h"

namespace morvanex::afpsn {

std::string spice_netlist(const Network& network, const SpiceSweep& sweep) {
    return circuit::spice_text(network_circuit(network).netlist,
                               "AF PSN: upper and lower all-pass lines",
                               {sweep.points_per_decade, sweep.start_hz, sweep.stop_hz});
}

}  // namespace morvanex::afpsn
