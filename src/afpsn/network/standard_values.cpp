// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/standard_values.h"

#include "common/e_series.h"

namespace morvanex::afpsn {

double nearest_e96(double value) {
    return nearest_in_series(value, ESeries::E96);
}
double nearest_e24(double value) {
    return nearest_in_series(value, ESeries::E24);
}

// This works on a copy, and each of a section's four values is rounded on its own. The pole, which
// is set by R times C, therefore moves by both roundings, and the feedback-to-input ratio g may
// shift as well.
Network standard_values(const Network& network) {
    Network out = network;
    for (auto* line : {&out.upper, &out.lower}) {
        for (Section& s : *line) {
            s.r_kohm = nearest_e96(s.r_kohm);
            s.c_nf = nearest_e24(s.c_nf);
            s.r_in_kohm = nearest_e96(s.r_in_kohm);
            s.r_fb_kohm = nearest_e96(s.r_fb_kohm);
        }
    }
    return out;
}

}  // namespace morvanex::afpsn
