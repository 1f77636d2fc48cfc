// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/response_handover.h"

#include <string>

#include "activefilter/design.h"
#include "activefilter/netlist.h"
#include "common/numbers.h"

namespace morvanex::activefilter {

namespace {

// The passband ripple of the Chebyshev tables, found by the method's caption the settings
// keep; the other tables promise none.
double active_promised_ripple_db(const std::string& method_text) {
    struct Ripple {
        Method method;
        double db;
    };
    // The match is on exact caption text. Butterworth, Bessel, or any caption that differs from
    // method_caption therefore gives 0 dB.
    constexpr Ripple kRipples[] = {{Method::Chebyshev01, 0.1},
                                   {Method::Chebyshev025, 0.25},
                                   {Method::Chebyshev05, 0.5},
                                   {Method::Chebyshev10, 1.0}};
    for (const Ripple& r : kRipples) {
        if (method_text == method_caption(r.method)) return r.db;
    }
    return 0;
}

}  // namespace

// Builds the design again from the snapshot with the same design_filter that drew the sheet, so
// the response matches the drawn values.
filterresponse::DesignedFilter designed_filter(const Settings& settings, DesignType type) {
    const FilterDesign design = design_filter(type, settings);
    filterresponse::DesignedFilter d;
    d.designer = filterresponse::DesignerKind::ActiveFilter;
    const bool highpass = type == DesignType::HighpassUnity;
    d.shape =
        highpass ? filterresponse::FilterShape::Highpass : filterresponse::FilterShape::Lowpass;
    d.cutoff_hz = settings.cutoff_hz;
    d.ripple_db = active_promised_ripple_db(settings.method_text);
    d.title = std::string("Active ") + design_caption(type) + ", " + settings.method_text + ", " +
              std::to_string(settings.pole_count) + " poles, cutoff " +
              plain_text(settings.cutoff_hz) + " Hz";
    // The response window gets a single circuit, named "Filter".
    d.circuits = {{"Filter", sallen_key_circuit(design)}};
    for (int k = 1; k <= design.stage_count; ++k) {
        const StageDesign& s = design.stages[k - 1];
        // A lowpass stage's natural frequency is cutoff · f, and a highpass stage's is cutoff / f.
        // With a cutoff of 1000 Hz and f = 1.2, that gives 1200 Hz or 833.33 Hz.
        const double f0 = highpass ? settings.cutoff_hz / s.f : settings.cutoff_hz * s.f;
        std::string line = "Stage " + std::to_string(k) + ": f0 " + decimal_text(f0, 5) + " Hz";
        line += s.first_order ? ", first order" : ", Q " + decimal_text(s.q, 4);
        // The gain is 1 except in the second-order stages of the A>1 lowpass.
        line += ", gain " + decimal_text(s.gain, 4);
        d.notes.push_back(std::move(line));
    }
    return d;
}

}  // namespace morvanex::activefilter
