// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/two_port.h"

#include <complex>

#include "common/circuit/ac_system.h"

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;

// An input that draws less than this per volt of source is open (above a teraohm): a current
// that should be exactly zero comes out of the solve as rounding noise instead.
constexpr double kOpenInputSiemens = 1e-12;
// Below -280 dB an output is rounding noise around a zero of transmission: its phase, and so
// its group delay, means nothing.
constexpr double kNoOutput = 1e-14;

bool is_source(const Element& e) {
    return std::holds_alternative<VoltageSource>(e) || std::holds_alternative<CurrentSource>(e);
}

Polar polar(Complex v) {
    return {std::abs(v), std::arg(v)};
}

bool drivable(const FilterCircuit& filter) {
    const double rs = filter.terminations.source_ohms;
    const double rl = filter.terminations.load_ohms;
    const auto inner = [&](Node n) { return n > kGround && n < filter.netlist.node_count(); };
    if (!inner(filter.in) || !inner(filter.out) || filter.in == filter.out) return false;
    if (!(rs >= 0) || !std::isfinite(rs) || !(rl > 0)) return false;
    for (const Element& e : filter.netlist.elements) {
        if (is_source(e)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<TwoPortPoint>> two_port_sweep(const FilterCircuit& filter,
                                                        const std::vector<double>& frequencies) {
    if (!drivable(filter)) return std::nullopt;
    const DrivenCircuit d = driven(filter);
    auto system = AcSystem::of(d.netlist);
    if (!system) return std::nullopt;
    const double rs = filter.terminations.source_ohms;
    const double rl = filter.terminations.load_ohms;
    const bool s_figures = rs > 0 && std::isfinite(rl);
    std::vector<TwoPortPoint> points;
    points.reserve(frequencies.size());
    for (double f : frequencies) {
        if (!system->solve(f)) return std::nullopt;
        system->differentiate();
        const Complex v_src = system->voltage(d.src);
        const Complex v_in = system->voltage(d.in);
        const Complex v_out = system->voltage(d.out);
        const Complex h = v_out / v_src;
        TwoPortPoint p;
        p.frequency = f;
        p.gain = polar(h);
        if (s_figures) {
            p.s21 = polar(2 * std::sqrt(rs / rl) * h);
            // (Zin - Rs) / (Zin + Rs) with V(in) = V(src) Zin / (Zin + Rs): no division by an
            // input impedance that may be zero or infinite.
            p.s11 = polar(2.0 * v_in / v_src - 1.0);
        }
        const Complex i_in = system->delivered_current(d.source);
        if (std::abs(i_in) > kOpenInputSiemens * std::abs(v_src)) {
            const Complex z = v_in / i_in;
            p.input_impedance = Impedance{z.real(), z.imag()};
        }
        if (std::abs(v_out) > kNoOutput * std::abs(v_src)) {
            // arg H = arg V(out) - arg V(src); the source's voltage does not depend on w.
            p.group_delay = -(system->voltage_derivative(d.out) / v_out).imag();
        }
        points.push_back(p);
    }
    return points;
}

}  // namespace morvanex::circuit
