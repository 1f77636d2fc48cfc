// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/coupled/coupled_settings.h"

#include <cmath>
#include <string>

#include "common/design_ranges.h"
#include "common/si_number.h"

namespace morvanex::lcfilter::designer {

namespace {

// The negated test matters: NaN fails `v > 0`, and infinity fails `isfinite`, so both are refused
// with the "above 0" message.
bool positive_finite(double v) {
    return v > 0 && std::isfinite(v);
}

// The message is the caption, a colon and the reason, e.g. "Centre: must be above 0 Hz.", so it
// names its entry even when shown away from its box.
CoupledRefusal refused(CoupledField field, const char* caption, const std::string& why) {
    return {field, std::string(caption) + ": " + why};
}

}  // namespace

// The elliptic family is the only one with transmission zeros, so it is the only one turned away.
bool all_pole(synthesis::Family family) {
    return family != synthesis::Family::Elliptic;
}

// The checks run in a fixed order and only the first failure is returned. The family comes first,
// and each sign test comes before its range test, so a zero or negative entry gets "must be above
// 0" rather than the range text.
std::optional<CoupledRefusal> field_refusal(const CoupledSettings& s) {
    using F = CoupledField;
    if (!all_pole(s.family)) {
        return refused(F::Family, "Family",
                       "coupled resonators are built for the all-pole families (Butterworth, "
                       "Chebyshev, Bessel, Gaussian, Legendre): an elliptic filter's "
                       "transmission zeros are no chain of resonators.");
    }
    if (s.resonators < kMinResonators || s.resonators > kMaxResonators) {
        return refused(F::Resonators, "Order",
                       "a whole number of resonators from " + std::to_string(kMinResonators) +
                           " to " + std::to_string(kMaxResonators) + ".");
    }
    // Families without ripple skip this, so their ripple_db is never judged. The negated range
    // test also refuses NaN.
    if (synthesis::has_ripple(s.family) &&
        !(s.ripple_db >= synthesis::kMinRippleDb && s.ripple_db <= synthesis::kMaxRippleDb)) {
        return refused(F::Ripple, "Ripple", "from 0.001 to 3 dB.");
    }
    if (!positive_finite(s.center_hz)) return refused(F::Centre, "Centre", "must be above 0 Hz.");
    if (!positive_finite(s.bandwidth_hz)) {
        return refused(F::Bandwidth, "Bandwidth", "must be above 0 Hz.");
    }
    if (!ranges::frequency_in_range(s.center_hz))
        return refused(F::Centre, "Centre", "from 1 Hz to 10 GHz.");
    if (!ranges::frequency_in_range(s.bandwidth_hz))
        return refused(F::Bandwidth, "Bandwidth", "from 1 Hz to 10 GHz.");
    // This is reached only with both values positive and in range. Example: a 14.1 MHz centre
    // allows at most 4.23 MHz, so the default 400 kHz passes.
    if (s.bandwidth_hz > kWidestFraction * s.center_hz) {
        return refused(F::Bandwidth, "Bandwidth",
                       "at most 30 % of the centre (" +
                           si_text(kWidestFraction * s.center_hz, 4, "Hz") +
                           ") for coupled resonators: their coupling formulas hold for narrow "
                           "bands only. Use the Ladder topology for a wider band.");
    }
    if (!positive_finite(s.inductance_h)) {
        return refused(F::Inductance, "Inductance", "must be above 0 H.");
    }
    if (!(s.inductance_h >= kMinInductanceH && s.inductance_h <= kMaxInductanceH))
        return refused(F::Inductance, "Inductance", "from 1 nH to 10 H, a coil one can wind.");
    // An empty optional is a lossless part and is not checked. A present Q must be positive and
    // finite.
    if (s.coil_q && !positive_finite(*s.coil_q)) {
        return refused(F::CoilQ, "Coil Q", "must be above 0 (or empty for a lossless coil).");
    }
    if (s.capacitor_q && !positive_finite(*s.capacitor_q)) {
        return refused(F::CapacitorQ, "Capacitor Q",
                       "must be above 0 (or empty for lossless capacitors).");
    }
    if (!positive_finite(s.source_ohms)) {
        return refused(F::SourceR, "Source R", "must be above 0 Ω.");
    }
    if (!positive_finite(s.load_ohms)) return refused(F::LoadR, "Load R", "must be above 0 Ω.");
    if (!ranges::resistance_in_range(s.source_ohms))
        return refused(F::SourceR, "Source R", "from 0.1 Ω to 1 MΩ.");
    if (!ranges::resistance_in_range(s.load_ohms))
        return refused(F::LoadR, "Load R", "from 0.1 Ω to 1 MΩ.");
    return std::nullopt;
}

}  // namespace morvanex::lcfilter::designer
