#include "common/circuit/ac_solve.h"

#include <Eigen/Dense>
#include <cmath>
#include <type_traits>

#include "common/numbers.h"

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;
using Matrix = Eigen::MatrixXcd;
using Vector = Eigen::VectorXcd;

bool valid_node(const Netlist& n, Node node) {
    return node >= 0 && node < n.node_count();
}

// Rows and columns 0..nodes-2 are nodes 1..n-1; extra unknowns (branch currents) follow.
struct System {
    int nodes;
    Matrix a;
    Vector b;
    int row(Node node) const { return node - 1; }
    void stamp_admittance(Node p, Node q, Complex y) {
        if (p != kGround) a(row(p), row(p)) += y;
        if (q != kGround) a(row(q), row(q)) += y;
        if (p != kGround && q != kGround) {
            a(row(p), row(q)) -= y;
            a(row(q), row(p)) -= y;
        }
    }
    void add(Node node, int col, Complex v) {
        if (node != kGround) a(row(node), col) += v;
    }
    void add_row(int r, Node node, Complex v) {
        if (node != kGround) a(r, row(node)) += v;
    }
};

bool positive_finite(double v) {
    return v > 0 && std::isfinite(v);
}

// Two branch rows from column k on: V(a) - V(b) - jw (L1 I1 + M I2) = 0 and
// V(c) - V(d) - jw (M I1 + L2 I2) = 0, each current leaving its winding's first node. The
// rows stay solvable at k = 1, where the inductance matrix alone is singular.
bool stamp_coupled(System& s, const Netlist& n, const CoupledInductors& e, int k, double w) {
    if (!valid_node(n, e.a) || !valid_node(n, e.b) || !valid_node(n, e.c) || !valid_node(n, e.d) ||
        !positive_finite(e.henries1) || !positive_finite(e.henries2) ||
        !(e.coupling >= 0 && e.coupling <= 1)) {
        return false;
    }
    const double m = e.coupling * std::sqrt(e.henries1 * e.henries2);
    const int k1 = k, k2 = k + 1;
    s.add(e.a, k1, 1);
    s.add(e.b, k1, -1);
    s.add(e.c, k2, 1);
    s.add(e.d, k2, -1);
    s.add_row(k1, e.a, 1);
    s.add_row(k1, e.b, -1);
    s.add_row(k2, e.c, 1);
    s.add_row(k2, e.d, -1);
    s.a(k1, k1) -= Complex(0, w * e.henries1);
    s.a(k1, k2) -= Complex(0, w * m);
    s.a(k2, k1) -= Complex(0, w * m);
    s.a(k2, k2) -= Complex(0, w * e.henries2);
    return true;
}

}  // namespace

double angular_frequency(double f) {
    return 2 * PAI * f;
}

std::optional<std::vector<Complex>> ac_solve(const Netlist& netlist, double f) {
    if (!(f >= 0) || !std::isfinite(f)) return std::nullopt;
    const double w = angular_frequency(f);
    const int nodes = netlist.node_count();
    int extra = 0;
    for (const Element& e : netlist.elements) {
        if (std::holds_alternative<VoltageSource>(e) || std::holds_alternative<IdealOpAmp>(e) ||
            std::holds_alternative<Inductor>(e)) {
            ++extra;  // an inductor's current is an unknown too, so that DC works
        } else if (std::holds_alternative<CoupledInductors>(e)) {
            extra += 2;
        }
    }
    const int size = nodes - 1 + extra;
    if (size <= 0) return std::nullopt;
    System s{nodes, Matrix::Zero(size, size), Vector::Zero(size)};

    int next = nodes - 1;
    for (const Element& element : netlist.elements) {
        const bool ok = std::visit(
            [&](const auto& e) -> bool {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, IdealOpAmp>) {
                    if (!valid_node(netlist, e.plus) || !valid_node(netlist, e.minus) ||
                        !valid_node(netlist, e.out)) {
                        return false;
                    }
                    const int k = next++;
                    s.add(e.out, k, 1);  // the output current flows into the out node
                    s.add_row(k, e.plus, 1);
                    s.add_row(k, e.minus, -1);
                    return true;
                } else if constexpr (std::is_same_v<T, CurrentSource>) {
                    if (!valid_node(netlist, e.from) || !valid_node(netlist, e.to)) return false;
                    if (e.from != kGround) s.b(s.row(e.from)) -= e.amps;
                    if (e.to != kGround) s.b(s.row(e.to)) += e.amps;
                    return std::isfinite(e.amps.real()) && std::isfinite(e.amps.imag());
                } else if constexpr (std::is_same_v<T, VoltageSource>) {
                    if (!valid_node(netlist, e.plus) || !valid_node(netlist, e.minus)) {
                        return false;
                    }
                    const int k = next++;
                    s.add(e.plus, k, 1);
                    s.add(e.minus, k, -1);
                    s.add_row(k, e.plus, 1);
                    s.add_row(k, e.minus, -1);
                    s.b(k) = e.volts;
                    return std::isfinite(e.volts.real()) && std::isfinite(e.volts.imag());
                } else if constexpr (std::is_same_v<T, Inductor>) {
                    if (!valid_node(netlist, e.a) || !valid_node(netlist, e.b) ||
                        !positive_finite(e.henries)) {
                        return false;
                    }
                    // V(a) - V(b) - j w L I = 0, with I flowing from a to b.
                    const int k = next++;
                    s.add(e.a, k, 1);
                    s.add(e.b, k, -1);
                    s.add_row(k, e.a, 1);
                    s.add_row(k, e.b, -1);
                    s.a(k, k) -= Complex(0, w * e.henries);
                    return true;
                } else if constexpr (std::is_same_v<T, CoupledInductors>) {
                    const int k = next;
                    next += 2;
                    return stamp_coupled(s, netlist, e, k, w);
                } else if constexpr (std::is_same_v<T, Resistor>) {
                    if (!valid_node(netlist, e.a) || !valid_node(netlist, e.b) ||
                        !positive_finite(e.ohms)) {
                        return false;
                    }
                    s.stamp_admittance(e.a, e.b, 1 / e.ohms);
                    return true;
                } else {
                    if (!valid_node(netlist, e.a) || !valid_node(netlist, e.b) ||
                        !positive_finite(e.farads)) {
                        return false;
                    }
                    s.stamp_admittance(e.a, e.b, Complex(0, w * e.farads));
                    return true;
                }
            },
            element);
        if (!ok) return std::nullopt;
    }

    // Full pivoting finds the rank, so a floating node or a loop of sources is caught.
    const Eigen::FullPivLU<Matrix> lu(s.a);
    if (!lu.isInvertible()) return std::nullopt;
    const Vector x = lu.solve(s.b);
    std::vector<Complex> v(nodes, Complex(0));
    for (int n = 1; n < nodes; ++n) {
        v[n] = x(n - 1);
        if (!std::isfinite(v[n].real()) || !std::isfinite(v[n].imag())) return std::nullopt;
    }
    return v;
}

std::optional<Complex> transfer(const Netlist& netlist, int source, Node node, double f) {
    if (source < 0 || source >= static_cast<int>(netlist.elements.size())) return std::nullopt;
    if (!valid_node(netlist, node)) return std::nullopt;
    Netlist alone = netlist;
    Complex amplitude = 0;
    for (int i = 0; i < static_cast<int>(alone.elements.size()); ++i) {
        Element& e = alone.elements[i];
        if (auto* v = std::get_if<VoltageSource>(&e)) {
            if (i == source)
                amplitude = v->volts;
            else
                v->volts = 0;
        } else if (auto* c = std::get_if<CurrentSource>(&e)) {
            if (i == source)
                amplitude = c->amps;
            else
                c->amps = 0;
        }
    }
    if (amplitude == Complex(0)) return std::nullopt;
    const auto v = ac_solve(alone, f);
    if (!v) return std::nullopt;
    return (*v)[node] / amplitude;
}

}  // namespace morvanex::circuit
