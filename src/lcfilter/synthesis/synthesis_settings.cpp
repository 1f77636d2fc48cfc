// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/synthesis_settings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "lcfilter/synthesis/characteristic.h"
#include "lcfilter/synthesis/synthesis.h"

namespace morvanex::lcfilter::synthesis {

namespace {

// Both bounds are inclusive. A NaN fails both comparisons and so counts as out of range.
bool ripple_in_range(double db) {
    return db >= kMinRippleDb && db <= kMaxRippleDb;
}

bool even_order_form_matters(const Settings& s) {
    return s.order % 2 == 0 && (s.family == Family::Chebyshev || s.family == Family::Elliptic);
}

// The elliptic stopband edge over the passband edge, in the lowpass the response type maps
// onto: the frequency ratio (lowpass), its inverse (highpass) or the ratio of the widths.
double stop_edge_ratio(const Settings& s) {
    switch (s.response) {
        case ResponseType::Lowpass:
            // For example, a stop edge of 14.6 MHz over a pass edge of 7.3 MHz gives 2.
            return s.stop_edge_hz / s.pass_edge_hz;
        case ResponseType::Highpass:
            // Inverted so the ratio still exceeds 1. For example, a 10 MHz pass edge with a 5 MHz
            // stop edge gives 2.
            return s.pass_edge_hz / s.stop_edge_hz;
        case ResponseType::Bandpass:
            break;
    }
    // The stopband width over the passband width, both taken around the centre.
    return s.stop_edge_hz / s.bandwidth_hz;
}

// A bandpass reads its centre and width, the others their pass edge. The stop edge counts only for
// an elliptic ladder whose edge is given.
bool frequencies_in_range(const Settings& s) {
    const bool bandpass = s.response == ResponseType::Bandpass;
    if (bandpass && !(frequency_in_range(s.center_hz) && frequency_in_range(s.bandwidth_hz))) {
        return false;
    }
    if (!bandpass && !frequency_in_range(s.pass_edge_hz)) return false;
    const bool edge_read = has_stopband(s.family) && s.stopband_given == StopbandGiven::Edge;
    return !edge_read || frequency_in_range(s.stop_edge_hz);
}

// Reads the same fields as frequencies_in_range, so a field the settings do not use cannot cause a
// refusal.
bool frequencies_positive(const Settings& s) {
    const bool bandpass = s.response == ResponseType::Bandpass;
    if (bandpass && !(positive_finite(s.center_hz) && positive_finite(s.bandwidth_hz))) {
        return false;
    }
    if (!bandpass && !positive_finite(s.pass_edge_hz)) return false;
    const bool edge_read = has_stopband(s.family) && s.stopband_given == StopbandGiven::Edge;
    return !edge_read || positive_finite(s.stop_edge_hz);
}

// The load ratio at which an even-order plain ladder passes DC at the bottom of its ripple
// with nothing to spare (and its inverse).
double exact_load_ratio(const PrototypeRequest& p) {
    // rho is the reflection magnitude at DC. For example, a DC share of 0.75 gives rho = 0.5 and a
    // ratio of (1.5)/(0.5) = 3. A share of 1 gives rho = 0 and a ratio of 1.
    const double dc = static_cast<double>(characteristic(p).dc_share());
    const double rho = std::sqrt(1 - dc);
    return (1 + rho) / (1 - rho);
}

// Symmetric on a log scale: 3 and 1/3 lie equally far from 1.
double log_distance(double a, double b) {
    return std::fabs(std::log(a / b));
}

}  // namespace

std::string_view family_name(Family family) {
    switch (family) {
        case Family::Butterworth:
            return "Butterworth";
        case Family::Chebyshev:
            return "Chebyshev";
        case Family::Bessel:
            return "Bessel";
        case Family::Elliptic:
            return "Elliptic";
        case Family::Gaussian:
            return "Gaussian";
        case Family::Legendre:
            break;
    }
    // Legendre returns after the switch so that every path returns a name.
    return "Legendre";
}

int max_order(Family family) {
    return family == Family::Elliptic ? kMaxEllipticOrder : kMaxOrder;
}

bool has_ripple(Family family) {
    return family == Family::Chebyshev || family == Family::Elliptic;
}

bool has_stopband(Family family) {
    return family == Family::Elliptic;
}

// The negated comparisons refuse a NaN as well. The edge is checked only when it is the given
// stopband figure, and the load ratio is checked last.
Refusal range_refusal(const PrototypeRequest& p) {
    if (p.order < kMinOrder || p.order > max_order(p.family)) return Refusal::OrderOutOfRange;
    if (has_ripple(p.family) && !ripple_in_range(p.ripple_db)) return Refusal::RippleOutOfRange;
    if (has_stopband(p.family)) {
        if (p.stopband_given == StopbandGiven::Attenuation) {
            if (!(p.stop_attenuation_db > p.ripple_db)) return Refusal::AttenuationNotAboveRipple;
            if (!(p.stop_attenuation_db <= kMaxAttenuationDb)) return Refusal::AttenuationTooHigh;
        } else if (!(p.stop_edge > 1 && std::isfinite(p.stop_edge))) {
            return Refusal::StopEdgeNotBeyondPassEdge;
        }
    }
    if (!positive_finite(p.load_ratio)) return Refusal::ResistanceNotPositive;
    return Refusal::None;
}

PrototypeRequest prototype_request(const Settings& s) {
    PrototypeRequest p;
    p.family = s.family;
    p.order = s.order;
    p.ripple_db = s.ripple_db;
    p.stopband_given = s.stopband_given;
    p.stop_attenuation_db = s.stop_attenuation_db;
    p.stop_edge = stop_edge_ratio(s);
    // The ratio is taken without checking the source first, so field_refusal must have accepted
    // the resistances before this value can be relied on.
    p.load_ratio = s.load_ohms / s.source_ohms;
    p.first_element = s.first_element;
    p.even_form = s.even_form;
    return p;
}

Refusal field_refusal(const Settings& s) {
    PrototypeRequest ranges = prototype_request(s);
    // The resistances and frequencies have refusals of their own, checked after the order,
    // ripple and attenuation: until then their ratios must not count.
    ranges.load_ratio = 1;
    ranges.stop_edge = 2;
    const Refusal first = range_refusal(ranges);
    if (first != Refusal::None) return first;
    if (!positive_finite(s.source_ohms) || !positive_finite(s.load_ohms)) {
        return Refusal::ResistanceNotPositive;
    }
    if (!frequencies_positive(s)) return Refusal::FrequencyNotPositive;
    // Positivity is tested before range, so a negative source is refused as not positive rather
    // than out of range.
    if (!resistance_in_range(s.source_ohms) || !resistance_in_range(s.load_ohms)) {
        return Refusal::ResistanceOutOfRange;
    }
    const double ratio = s.load_ohms / s.source_ohms;
    // Both bounds are inclusive. For example, 50 ohms into 50 kilohms is a ratio of exactly 1000
    // and is accepted.
    if (!(ratio <= kMaxLoadRatio && ratio >= 1 / kMaxLoadRatio)) {
        return Refusal::LoadRatioOutOfRange;
    }
    if (!frequencies_in_range(s)) return Refusal::FrequencyOutOfRange;
    // Repeated with the real edge and load ratios, so StopEdgeNotBeyondPassEdge surfaces only
    // after every field check has passed.
    return range_refusal(prototype_request(s));
}

Refusal Settings::check() const {
    const Refusal fields = field_refusal(*this);
    if (fields != Refusal::None) return fields;
    // Synthesis runs only for settings whose fields already pass.
    return synthesize(prototype_request(*this)).refusal;
}

namespace {

// The least stopband attenuation, or the nearest stopband edge, at which a refused elliptic
// ladder becomes one: the stopband moved away from the passband until the ladder has no
// negative element, then found between to a thousandth of a decibel (or 1e-5 of the edge).
std::optional<Settings> nearest_positive_elliptic(const Settings& s) {
    const bool by_edge = s.stopband_given == StopbandGiven::Edge;
    // How far the stopband lies: the attenuation, or the logarithm of the edge ratio.
    const double asked = by_edge ? std::log(stop_edge_ratio(s)) : s.stop_attenuation_db;
    const double resolution = by_edge ? 1e-5 : 1e-3;
    const auto at = [&](double v) {
        Settings t = s;
        if (!by_edge) {
            t.stop_attenuation_db = v;
            return t;
        }
        // Turns the log ratio back into a stop edge in hertz, reversing what stop_edge_ratio does
        // for each response type.
        const double ratio = std::exp(v);
        switch (s.response) {
            case ResponseType::Lowpass:
                t.stop_edge_hz = s.pass_edge_hz * ratio;
                break;
            case ResponseType::Highpass:
                t.stop_edge_hz = s.pass_edge_hz / ratio;
                break;
            case ResponseType::Bandpass:
                t.stop_edge_hz = s.bandwidth_hz * ratio;
                break;
        }
        return t;
    };
    double lo = asked, hi = asked;
    double step = by_edge ? 0.01 : 1;
    // The step doubles each try, so with attenuation hi runs asked+1, +3, +7 ... dB, capped at
    // 300. It gives up after 31 refused tries, or at the first refusal other than
    // NoPositiveLadder. `lo` keeps the last refused value.
    for (int tries = 0;; ++tries, step *= 2) {
        hi = by_edge ? hi + step : std::min(hi + step, kMaxAttenuationDb);
        const Refusal r = at(hi).check();
        if (r == Refusal::None) break;
        if (r != Refusal::NoPositiveLadder || tries == 30) return std::nullopt;
        lo = hi;
    }
    // Bisection keeps `hi` realizable and `lo` refused, so the returned settings pass check().
    while (hi - lo > resolution) {
        const double mid = (lo + hi) / 2;
        (at(mid).check() == Refusal::None ? hi : lo) = mid;
    }
    return at(hi);
}

}  // namespace

std::vector<Settings> realizable_alternatives(const Settings& s) {
    const Refusal why = s.check();
    if (why == Refusal::NoPositiveLadder && has_stopband(s.family)) {
        const std::optional<Settings> further = nearest_positive_elliptic(s);
        if (further) return {*further};
        return {};
    }
    // Only these two load refusals have alternatives of the other kinds.
    if (why != Refusal::LoadTooCloseToSource && why != Refusal::LoadOnOtherSide) return {};
    std::vector<Settings> near;
    const auto offer = [&](Settings t) {
        // A candidate is kept only if it passes the full check, synthesis included.
        if (t.check() == Refusal::None) near.push_back(t);
    };
    // The modified even-order form is offered first.
    if (even_order_form_matters(s) && s.even_form == EvenOrderForm::Plain) {
        Settings t = s;
        t.even_form = EvenOrderForm::Modified;
        offer(t);
    }
    // Loads the same first element works with, nearest the asked one first.
    std::vector<double> ratios;
    const double asked = s.load_ohms / s.source_ohms;
    if (why == Refusal::LoadTooCloseToSource) {
        // For example, with an exact ratio of 3 and an asked ratio of 2, the log distances are ln
        // 1.5 and ln 6, so 3 is offered before 1/3.
        const double exact = exact_load_ratio(prototype_request(s));
        ratios = {exact, 1 / exact};
    } else {
        // Mirrors the load across the source, keeping its distance from it.
        ratios = {1 / asked};
    }
    std::sort(ratios.begin(), ratios.end(),
              [&](double a, double b) { return log_distance(a, asked) < log_distance(b, asked); });
    for (double r : ratios) {
        Settings t = s;
        t.load_ohms = r * s.source_ohms;
        offer(t);
    }
    Settings other = s;
    other.first_element = s.first_element == FirstElement::ShuntCapacitor
                              ? FirstElement::SeriesInductor
                              : FirstElement::ShuntCapacitor;
    // The other first element is offered last.
    offer(other);
    return near;
}

}  // namespace morvanex::lcfilter::synthesis
