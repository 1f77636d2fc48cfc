// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter/response_handover.h"

#include "common/numbers.h"
#include "rcfilter/netlist.h"

namespace morvanex::rcfilter {

// The four circuits are listed in the sheet's order. Only the highpass entry states its own shape,
// while the record as a whole is marked lowpass at the design's cutoff.
filterresponse::DesignedFilter designed_filter(const Design& design) {
    filterresponse::DesignedFilter d;
    d.designer = filterresponse::DesignerKind::RcFilter;
    d.shape = filterresponse::FilterShape::Lowpass;
    d.cutoff_hz = design.f_cut;
    d.title = "RC filters, cutoff " + plain_text(design.f_cut) + " Hz, key capacitor " +
              plain_text(design.C_base) + " nF";
    // The ladders use the design's R_base, which was computed with whichever value of pi the last
    // draw used.
    const auto ladders = lowpass_ladders(design);
    // Named as the sheet heads them.
    d.circuits = {{"6dB/Oct", ladder_circuit(ladders[0])},
                  {"12dB/Oct", ladder_circuit(ladders[1])},
                  {"18dB/Oct", ladder_circuit(ladders[2])},
                  {"Highpass", highpass_circuit(design), filterresponse::FilterShape::Highpass}};
    return d;
}

}  // namespace morvanex::rcfilter
