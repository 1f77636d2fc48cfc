// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/filter_curves.h"

#include <cmath>
#include <limits>

#include "common/circuit/filter_circuit.h"
#include "common/circuit/two_port.h"

namespace morvanex::filterresponse {

namespace {

// NaN fills a point that has no value (a zero magnitude, a missing delay or S-parameter), so every
// curve keeps one entry per frequency.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// When the sweep fails, returns just the name, with solved false and every curve empty.
CircuitCurves curves_of(const NamedCircuit& named, const std::vector<double>& frequencies) {
    CircuitCurves c;
    c.name = named.name;
    const auto points = circuit::two_port_sweep(named.circuit, frequencies);
    if (!points) return c;
    c.solved = true;
    double previous = 0;
    double unwrap = 0;
    for (std::size_t i = 0; i < points->size(); ++i) {
        const circuit::TwoPortPoint& p = (*points)[i];
        c.gain_db.push_back(p.gain.magnitude > 0 ? p.gain.db() : kNoValue);
        // Unwrapped: a jump of more than half a turn between neighbours is a wrap.
        const double raw = p.gain.phase_degrees();
        // The correction carries forward. For example, raw 170 followed by raw -170 is a step of
        // -340, so unwrap becomes +360 and the second point is stored as 190.
        if (i > 0) {
            const double step = raw - previous;
            if (step > 180) unwrap -= 360;
            if (step < -180) unwrap += 360;
        }
        previous = raw;
        c.phase_deg.push_back(raw + unwrap);
        c.group_delay_s.push_back(p.group_delay.value_or(kNoValue));
        // has_s becomes true if any point of the sweep carried S21.
        c.has_s = c.has_s || p.s21.has_value();
        c.s21_db.push_back(p.s21 && p.s21->magnitude > 0 ? p.s21->db() : kNoValue);
        c.s11_db.push_back(p.s11 && p.s11->magnitude > 0 ? p.s11->db() : kNoValue);
    }
    return c;
}

}  // namespace

// Gives one CircuitCurves per circuit, in input order, all on the same copied frequency list.
Curves sweep_curves(const std::vector<NamedCircuit>& circuits,
                    const std::vector<double>& frequencies) {
    Curves out;
    out.frequencies = frequencies;
    for (const NamedCircuit& n : circuits) out.circuits.push_back(curves_of(n, frequencies));
    return out;
}

std::vector<StepCurve> step_curves(const std::vector<NamedCircuit>& circuits) {
    std::vector<StepCurve> out;
    for (const NamedCircuit& n : circuits) {
        // Each circuit is turned into a netlist with its source and output, then stepped
        // separately.
        const circuit::DrivenCircuit d = circuit::driven(n.circuit);
        circuit::StepSettings settings;
        // Enough for a smooth plot of any of the program's filters, quick enough to follow
        // every change at once.
        settings.max_steps = 4000;
        out.push_back({n.name, circuit::step_response(d.netlist, d.source, d.out, settings)});
    }
    return out;
}

// Sweeps the single frequency. S21 is preferred when the sweep gives it, otherwise the voltage
// gain is used.
std::optional<double> level_db_at(const circuit::FilterCircuit& c, double f) {
    const auto points = circuit::two_port_sweep(c, {f});
    if (!points) return std::nullopt;
    const circuit::TwoPortPoint& p = points->front();
    const circuit::Polar level = p.s21 ? *p.s21 : p.gain;
    // Written as a negation so a NaN magnitude is rejected along with zero. Either gives nullopt
    // instead of an infinite or NaN dB value.
    if (!(level.magnitude > 0)) return std::nullopt;
    return level.db();
}

std::optional<SplitterPoint> splitter_at(const std::vector<NamedCircuit>& circuits, double f) {
    // Only the first two circuits are compared; any others are ignored.
    if (circuits.size() < 2) return std::nullopt;
    const auto a = circuit::two_port_sweep(circuits[0].circuit, {f});
    const auto b = circuit::two_port_sweep(circuits[1].circuit, {f});
    if (!a || !b) return std::nullopt;
    return splitter_point(a->front().gain, b->front().gain);
}

// Maps any angle into [-180, 180). For example, 190 gives fmod(370, 360) = 10, hence -170. -190
// gives fmod(-10, 360) = -10, which becomes 350, hence 170. 180 itself becomes -180.
double wrapped_degrees(double deg) {
    double w = std::fmod(deg + 180, 360);
    if (w < 0) w += 360;
    return w - 180;
}

std::optional<SplitterPoint> splitter_point(const circuit::Polar& first,
                                            const circuit::Polar& second) {
    // The negated form also turns down NaN magnitudes.
    if (!(first.magnitude > 0) || !(second.magnitude > 0)) return std::nullopt;
    // The phase is the second's relative to the first, wrapped. The balance is the first's dB
    // minus the second's.
    return SplitterPoint{wrapped_degrees(second.phase_degrees() - first.phase_degrees()),
                         first.db() - second.db()};
}

// Each curve is unwrapped on its own, so the two may differ by whole turns; wrapping each
// difference removes that. The result is empty unless both of the first two circuits solved, and
// it is as long as the shorter curve.
std::vector<double> phase_differences(const Curves& curves) {
    std::vector<double> out;
    if (curves.circuits.size() < 2 || !curves.circuits[0].solved || !curves.circuits[1].solved) {
        return out;
    }
    const auto& a = curves.circuits[0].phase_deg;
    const auto& b = curves.circuits[1].phase_deg;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        out.push_back(wrapped_degrees(b[i] - a[i]));
    }
    return out;
}

std::vector<double> balances(const Curves& curves) {
    std::vector<double> out;
    if (curves.circuits.size() < 2 || !curves.circuits[0].solved || !curves.circuits[1].solved) {
        return out;
    }
    const auto& a = curves.circuits[0].gain_db;
    const auto& b = curves.circuits[1].gain_db;
    // The balance is the first's gain minus the second's, in dB. A NaN gain on either side gives
    // NaN at that point.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) out.push_back(a[i] - b[i]);
    return out;
}

}  // namespace morvanex::filterresponse
