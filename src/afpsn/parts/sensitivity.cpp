// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/sensitivity.h"

#include <algorithm>

#include "afpsn/network/response.h"

namespace morvanex::afpsn {
namespace sensitivity {

// The worse of the part up by the step's ratio and down by the same ratio, so that a
// capacitor's figure equals its resistor's, and an input resistor's its feedback resistor's.
double cost_per_percent(Network& trial, double& part, const Band& band, double nominal_db) {
    const double kept = part;
    const double ratio = 1 + kSensitivityStepPercent / 100;
    part = kept * ratio;
    const double up = worst_suppression(trial, band.low, band.high).suppression_db;
    part = kept / ratio;
    const double down = worst_suppression(trial, band.low, band.high).suppression_db;
    part = kept;
    return (std::max(up, down) - nominal_db) / kSensitivityStepPercent;
}

}  // namespace sensitivity

NetworkSensitivity sensitivities(const Network& network, const Band& band) {
    NetworkSensitivity out;
    const double nominal = worst_suppression(network, band.low, band.high).suppression_db;
    Network trial = network;
    for (bool upper : {true, false}) {
        std::vector<Section>& line = upper ? trial.upper : trial.lower;
        std::vector<SectionSensitivity>& figures = upper ? out.upper : out.lower;
        for (Section& s : line) {
            figures.push_back({sensitivity::cost_per_percent(trial, s.r_kohm, band, nominal),
                               sensitivity::cost_per_percent(trial, s.r_fb_kohm, band, nominal)});
        }
    }
    return out;
}

}  // namespace morvanex::afpsn
