// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/response_handover.h"

#include <string>

#include "common/numbers.h"
#include "lcfilter/netlist.h"

namespace morvanex::lcfilter {

namespace {

// The ripple each Chebyshev table was computed for; the others promise none.
double lc_promised_ripple_db(Method method) {
    // Only the five Chebyshev methods name a ripple; Constant K, ButterWorth and Bessel break out
    // of the switch and get the 0 below.
    switch (method) {
        case Method::Cheby001:
            return 0.01;
        case Method::Cheby005:
            return 0.05;
        case Method::Cheby010:
            return 0.10;
        case Method::Cheby050:
            return 0.50;
        case Method::Cheby100:
            return 1.00;
        case Method::ConstantK:
        case Method::ButterWorth:
        case Method::Bessel:
            break;
    }
    return 0;
}

}  // namespace

filterresponse::DesignedFilter designed_filter(const Settings& s) {
    using filterresponse::FilterShape;
    filterresponse::DesignedFilter d;
    d.designer = filterresponse::DesignerKind::LcFilter;
    // Settings hold kilohertz and the response window takes hertz, so an 800 kHz cutoff is handed
    // over as 800000 Hz.
    constexpr double kHzPerKhz = 1000;
    std::string kind;
    switch (s.filter_type) {
        case FilterType::Lowpass:
            d.shape = FilterShape::Lowpass;
            d.cutoff_hz = s.f_band * kHzPerKhz;
            kind = "lowpass, cutoff " + plain_text(s.f_band) + " kHz";
            break;
        case FilterType::Highpass:
            d.shape = FilterShape::Highpass;
            d.cutoff_hz = s.f_band * kHzPerKhz;
            kind = "highpass, cutoff " + plain_text(s.f_band) + " kHz";
            break;
        case FilterType::Bandpass:
            d.shape = FilterShape::Bandpass;
            // For a bandpass, cutoff_hz carries the centre and bandwidth_hz the width, so the
            // default 3600 kHz centre and 800 kHz width become 3.6e6 and 8e5 Hz.
            d.cutoff_hz = s.f_center * kHzPerKhz;
            d.bandwidth_hz = s.f_band * kHzPerKhz;
            kind = "bandpass, " + plain_text(s.f_center) + " kHz, " + plain_text(s.f_band) +
                   " kHz wide";
            break;
    }
    d.ripple_db = lc_promised_ripple_db(s.method);
    // The title joins the shape text, the method's sheet name, the order and the circuit
    // impedance, comma-separated after "LC ".
    d.title = "LC " + kind + ", " + std::string(method_name(s.method)) + ", " +
              std::to_string(s.poles) + " poles, " + plain_text(s.z_circuit) + " Ω";
    // The tap note is added only for a bandpass with a non-zero z_change, which is the same case
    // in which the circuit splits its end capacitors.
    if (s.filter_type == FilterType::Bandpass && s.tap_on()) {
        d.title += " (" + plain_text(s.z_change) + " Ω at the taps)";
    }
    // A single circuit named "Ladder"; filter_circuit expects settings that have passed check().
    d.circuits = {{"Ladder", filter_circuit(s)}};
    return d;
}

}  // namespace morvanex::lcfilter
