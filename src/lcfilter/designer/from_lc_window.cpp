// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/from_lc_window.h"

namespace morvanex::lcfilter::designer {

// The family starts as Chebyshev and only the Butterworth and Bessel methods replace it; each
// Chebyshev method sets just its ripple.
synthesis::Settings designer_settings(const lcfilter::Settings& lc) {
    using synthesis::Family;
    using synthesis::ResponseType;
    synthesis::Settings s;
    s.order = lc.poles;
    s.family = Family::Chebyshev;
    switch (lc.method) {
        case Method::ConstantK:
        case Method::ButterWorth:
            s.family = Family::Butterworth;
            break;
        case Method::Bessel:
            s.family = Family::Bessel;
            break;
        case Method::Cheby001:
            s.ripple_db = 0.01;
            break;
        case Method::Cheby005:
            s.ripple_db = 0.05;
            break;
        case Method::Cheby010:
            s.ripple_db = 0.1;
            break;
        case Method::Cheby050:
            s.ripple_db = 0.5;
            break;
        case Method::Cheby100:
            s.ripple_db = 1;
            break;
    }
    // The window's frequencies are scaled by 1000 into the hertz the settings take: 7300 becomes
    // 7.3 MHz, so a lowpass asks its stopband at 14.6 MHz.
    const double band_hz = lc.f_band * 1e3;
    switch (lc.filter_type) {
        case FilterType::Lowpass:
            s.response = ResponseType::Lowpass;
            s.pass_edge_hz = band_hz;
            s.stop_edge_hz = 2 * band_hz;
            break;
        case FilterType::Highpass:
            s.response = ResponseType::Highpass;
            s.pass_edge_hz = band_hz;
            s.stop_edge_hz = band_hz / 2;
            // Only the highpass changes the first element; lowpass and bandpass keep the default.
            s.first_element = synthesis::FirstElement::SeriesInductor;
            break;
        case FilterType::Bandpass:
            s.response = ResponseType::Bandpass;
            s.center_hz = lc.f_center * 1e3;
            s.bandwidth_hz = band_hz;
            s.stop_edge_hz = 3 * band_hz;
            break;
    }
    // Both ends get the circuit impedance, so the ladder is always equally terminated.
    s.source_ohms = s.load_ohms = lc.z_circuit;
    return s;
}

}  // namespace morvanex::lcfilter::designer
