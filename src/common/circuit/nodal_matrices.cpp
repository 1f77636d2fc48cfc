// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/nodal_matrices.h"

#include <cmath>
#include <numbers>
#include <type_traits>

#include "common/circuit/plain_complex.h"
#include "common/numbers.h"

namespace morvanex::circuit {
namespace {

// Adds y between the rows and columns of p and q (ground has none).
void stamp_admittance(Eigen::MatrixXd& m, Node p, Node q, double y) {
    // row() of ground is -1, so i and j are only used behind the ground tests below. For example,
    // 1 kΩ from node 2 to ground adds 1e-3 only at m(1,1).
    const int i = NodalMatrices::row(p);
    const int j = NodalMatrices::row(q);
    if (p != kGround) m(i, i) += y;
    if (q != kGround) m(j, j) += y;
    if (p != kGround && q != kGround) {
        m(i, j) -= y;
        m(j, i) -= y;
    }
}

// A branch current k that leaves node p and enters node q, and the row k that reads
// V(p) - V(q).
void stamp_branch(Eigen::MatrixXd& g, int k, Node p, Node q) {
    // Column k puts the branch current into the current balance of p (+1) and q (-1); row k gives
    // V(p) - V(q).
    if (p != kGround) {
        g(NodalMatrices::row(p), k) += 1;
        g(k, NodalMatrices::row(p)) += 1;
    }
    if (q != kGround) {
        g(NodalMatrices::row(q), k) -= 1;
        g(k, NodalMatrices::row(q)) -= 1;
    }
}

}  // namespace

std::optional<NodalMatrices> NodalMatrices::of(const Netlist& netlist) {
    NodalMatrices m;
    // The node count includes ground, so node voltages take unknowns 0..nodes_-2 and branch
    // currents start at nodes_-1.
    m.nodes_ = netlist.node_count();
    const int elements = static_cast<int>(netlist.elements.size());
    m.branch_.assign(elements, -1);
    m.kinds_.resize(elements);
    // Example: with nodes 0, 1, 2 and elements VIN, L1, R1, OpAmp, VIN gets 2 and the op-amp gets
    // 3, so admittance_size_ is 4. L1 then gets 4 and branch_size() is 5.
    int next = m.nodes_ - 1;
    for (int i = 0; i < elements; ++i) {
        const Element& e = netlist.elements[i];
        m.kinds_[i] = e.index();
        if (std::holds_alternative<VoltageSource>(e) || std::holds_alternative<IdealOpAmp>(e) ||
            std::holds_alternative<OpAmp>(e)) {
            m.branch_[i] = next++;
        } else if (std::holds_alternative<CoupledInductors>(e)) {
            // Both windings' currents, in both forms: at k = 1 the inductance matrix has no
            // inverse to stamp as admittances.
            m.branch_[i] = next;
            next += 2;
        }
    }
    // Inductor currents are numbered only after this, so dropping them leaves the admittance form
    // as the top-left block.
    m.admittance_size_ = next;
    for (int i = 0; i < elements; ++i) {
        if (std::holds_alternative<Inductor>(netlist.elements[i])) m.branch_[i] = next++;
    }
    // There are no unknowns when the netlist has only ground and no element with a branch current.
    if (next <= 0) return std::nullopt;
    m.g_.resize(next, next);
    m.c_.resize(next, next);
    m.gamma_.resize(m.admittance_size_, m.admittance_size_);
    m.excitation_.resize(next);
    // Stamping also checks every element, so a refused value makes of() give no value.
    if (!m.stamp(netlist)) return std::nullopt;
    return m;
}

bool NodalMatrices::update(const Netlist& netlist) {
    // A different node count, element count or variant at any index would make branch_ and the
    // matrix sizes wrong, so update() refuses it before stamping.
    if (netlist.node_count() != nodes_ || netlist.elements.size() != kinds_.size()) return false;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        if (netlist.elements[i].index() != kinds_[i]) return false;
    }
    return stamp(netlist);
}

bool NodalMatrices::stamp(const Netlist& netlist) {
    // Every stamp accumulates with +=, so without this reset a second stamp from update() would
    // add the values twice.
    g_.setZero();
    c_.setZero();
    gamma_.setZero();
    excitation_.setZero();
    const auto valid = [&](Node n) { return n >= 0 && n < nodes_; };
    for (std::size_t i = 0; i < netlist.elements.size(); ++i) {
        const int k = branch_[i];
        const bool ok = std::visit(
            [&](const auto& e) -> bool {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, Resistor>) {
                    if (!valid(e.a) || !valid(e.b) || !positive_finite(e.ohms)) return false;
                    stamp_admittance(g_, e.a, e.b, 1 / e.ohms);
                } else if constexpr (std::is_same_v<T, Capacitor>) {
                    if (!valid(e.a) || !valid(e.b) || !positive_finite(e.farads)) return false;
                    stamp_admittance(c_, e.a, e.b, e.farads);
                } else if constexpr (std::is_same_v<T, Inductor>) {
                    if (!valid(e.a) || !valid(e.b) || !positive_finite(e.henries)) return false;
                    // Branch form: row k reads V(a) - V(b) - sL·I = 0, with -L placed in C. The
                    // admittance form uses 1/L in gamma_ instead, and the analysis applies the
                    // 1/s.
                    stamp_branch(g_, k, e.a, e.b);
                    c_(k, k) = -e.henries;
                    stamp_admittance(gamma_, e.a, e.b, 1 / e.henries);
                } else if constexpr (std::is_same_v<T, VoltageSource>) {
                    if (!valid(e.plus) || !valid(e.minus) || !finite(e.volts)) return false;
                    stamp_branch(g_, k, e.plus, e.minus);
                    excitation_(k) += e.volts;
                } else if constexpr (std::is_same_v<T, CurrentSource>) {
                    if (!valid(e.from) || !valid(e.to) || !finite(e.amps)) return false;
                    // The current leaving `from` enters that node's right-hand side with a minus
                    // sign, matching stamp_branch's sign convention.
                    if (e.from != kGround) excitation_(row(e.from)) -= e.amps;
                    if (e.to != kGround) excitation_(row(e.to)) += e.amps;
                } else if constexpr (std::is_same_v<T, CoupledInductors>) {
                    if (!valid(e.a) || !valid(e.b) || !valid(e.c) || !valid(e.d) ||
                        !positive_finite(e.henries1) || !positive_finite(e.henries2) ||
                        !(e.coupling >= 0 && e.coupling <= 1)) {
                        return false;
                    }
                    // V(a) - V(b) - s (L1 I1 + M I2) = 0, V(c) - V(d) - s (M I1 + L2 I2) = 0.
                    const double m = e.coupling * std::sqrt(e.henries1 * e.henries2);
                    stamp_branch(g_, k, e.a, e.b);
                    stamp_branch(g_, k + 1, e.c, e.d);
                    c_(k, k) = -e.henries1;
                    c_(k, k + 1) = -m;
                    c_(k + 1, k) = -m;
                    c_(k + 1, k + 1) = -e.henries2;
                } else if constexpr (std::is_same_v<T, OpAmp>) {
                    if (!valid(e.plus) || !valid(e.minus) || !valid(e.out) ||
                        !positive_finite(e.dc_gain) || !positive_finite(e.gain_bandwidth_hz)) {
                        return false;
                    }
                    // V(out) + V(out)' / wp - A0 (V(plus) - V(minus)) = 0.
                    const double wp = 2 * std::numbers::pi * e.gain_bandwidth_hz / e.dc_gain;
                    if (e.out != kGround) {
                        g_(row(e.out), k) += 1;
                        g_(k, row(e.out)) += 1;
                        // Putting 1/wp in C yields the s·V(out)/wp term of the pole.
                        c_(k, row(e.out)) += 1 / wp;
                    }
                    if (e.plus != kGround) g_(k, row(e.plus)) -= e.dc_gain;
                    if (e.minus != kGround) g_(k, row(e.minus)) += e.dc_gain;
                } else {
                    static_assert(std::is_same_v<T, IdealOpAmp>);
                    if (!valid(e.plus) || !valid(e.minus) || !valid(e.out)) return false;
                    // The output current enters the out node; the row holds the inputs equal.
                    if (e.out != kGround) g_(row(e.out), k) += 1;
                    if (e.plus != kGround) g_(k, row(e.plus)) += 1;
                    if (e.minus != kGround) g_(k, row(e.minus)) -= 1;
                }
                return true;
            },
            netlist.elements[i]);
        if (!ok) return false;
    }
    return true;
}

bool NodalMatrices::unit_excitation(const Netlist& netlist, int element,
                                    Eigen::VectorXcd& b) const {
    // An out-of-range index returns false before b is touched.
    if (element < 0 || element >= static_cast<int>(netlist.elements.size())) return false;
    // b is resized to branch_size() and zeroed, so only the chosen source's entries end up
    // nonzero.
    b.setZero(branch_size());
    const Element& e = netlist.elements[element];
    if (std::holds_alternative<VoltageSource>(e)) {
        b(branch_[element]) = 1;
        return true;
    }
    if (const auto* s = std::get_if<CurrentSource>(&e)) {
        // These signs match stamp()'s current source at amplitude 1.
        if (s->from != kGround) b(row(s->from)) -= 1;
        if (s->to != kGround) b(row(s->to)) += 1;
        return true;
    }
    return false;
}

}  // namespace morvanex::circuit
