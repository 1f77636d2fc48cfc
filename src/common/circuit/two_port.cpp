#include "common/circuit/two_port.h"

#include <complex>

#include "common/circuit/ac_system.h"

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;

constexpr const char* kSourceNode = "src";
// An input that draws less than this per volt of source is open (above a teraohm): a current
// that should be exactly zero comes out of the solve as rounding noise instead.
constexpr double kOpenInputSiemens = 1e-12;
// Below -280 dB an output is rounding noise around a zero of transmission: its phase, and so
// its group delay, means nothing.
constexpr double kNoOutput = 1e-14;

bool is_source(const Element& e) {
    return std::holds_alternative<VoltageSource>(e) || std::holds_alternative<CurrentSource>(e);
}

bool uses_name(const Netlist& n, const char* name) {
    for (const Element& e : n.elements) {
        if (name_of(e) == name) return true;
    }
    return false;
}

Polar polar(Complex v) {
    return {std::abs(v), std::arg(v)};
}

}  // namespace

std::optional<DrivenCircuit> driven_circuit(const TwoPort& two_port) {
    const Netlist& filter = two_port.filter;
    const double rs = two_port.terminations.source_ohms;
    const double rl = two_port.terminations.load_ohms;
    const auto inner = [&](Node n) { return n > kGround && n < filter.node_count(); };
    if (!inner(two_port.input) || !inner(two_port.output) || two_port.input == two_port.output) {
        return std::nullopt;
    }
    if (!(rs >= 0) || !std::isfinite(rs) || !(rl > 0)) return std::nullopt;
    for (const Element& e : filter.elements) {
        if (is_source(e)) return std::nullopt;
    }
    if (uses_name(filter, "VIN") || uses_name(filter, "RS") || uses_name(filter, "RL")) {
        return std::nullopt;
    }
    if (rs > 0 && filter.find_node(kSourceNode)) return std::nullopt;

    DrivenCircuit d;
    d.netlist = filter;
    d.in = two_port.input;
    d.out = two_port.output;
    d.src = rs > 0 ? d.netlist.add_node(kSourceNode) : d.in;
    d.source = d.netlist.add(VoltageSource{d.src, kGround, 1, "VIN"});
    if (rs > 0) d.netlist.add(Resistor{d.src, d.in, rs, "RS"});
    if (std::isfinite(rl)) d.netlist.add(Resistor{d.out, kGround, rl, "RL"});
    return d;
}

std::optional<std::vector<TwoPortPoint>> two_port_sweep(const TwoPort& two_port,
                                                        const std::vector<double>& frequencies) {
    const auto driven = driven_circuit(two_port);
    if (!driven) return std::nullopt;
    auto system = AcSystem::of(driven->netlist);
    if (!system) return std::nullopt;
    const double rs = two_port.terminations.source_ohms;
    const double rl = two_port.terminations.load_ohms;
    const bool s_figures = rs > 0 && std::isfinite(rl);
    std::vector<TwoPortPoint> points;
    points.reserve(frequencies.size());
    for (double f : frequencies) {
        if (!system->solve(f)) return std::nullopt;
        system->differentiate();
        const Complex v_src = system->voltage(driven->src);
        const Complex v_in = system->voltage(driven->in);
        const Complex v_out = system->voltage(driven->out);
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
        const Complex i_in = system->delivered_current(driven->source);
        if (std::abs(i_in) > kOpenInputSiemens * std::abs(v_src)) {
            const Complex z = v_in / i_in;
            p.input_impedance = Impedance{z.real(), z.imag()};
        }
        if (std::abs(v_out) > kNoOutput * std::abs(v_src)) {
            // arg H = arg V(out) - arg V(src); the source's voltage does not depend on w.
            p.group_delay = -(system->voltage_derivative(driven->out) / v_out).imag();
        }
        points.push_back(p);
    }
    return points;
}

}  // namespace morvanex::circuit
