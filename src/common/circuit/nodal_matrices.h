// SPDX-License-Identifier: GPL-3.0-or-later
// The modified nodal matrices of a netlist, stamped once and read by every analysis: the AC
// solve at a frequency, its derivative for group delay, the step response in time.
//
// Unknowns: the voltages of nodes 1..n-1, then one current per voltage source and op-amp output
// and two per pair of coupled windings (in element order), then one current per inductor (in
// element order). With s = jw:
//   branch form (all unknowns):          (G + s C) x = b,  an inductor's row V(a) - V(b) - s L I =
//   0 admittance form (without inductors): (G + s C + Gamma / s) x = b, each inductor as 1/(sL)
// The admittance form is the top-left block of the branch form plus Gamma, so both share G and C.
// AC at f > 0 solves the smaller admittance form; DC (where 1/(sL) has no value) and the time
// domain use the branch form.
#pragma once

#include <Eigen/Dense>
#include <optional>
#include <vector>

#include "common/circuit/netlist.h"

namespace morvanex::circuit {

class NodalMatrices {
  public:
    // No value when an element names a node that does not exist, a part's value is zero,
    // negative or not finite, a source's amplitude is not finite, or there are no unknowns.
    static std::optional<NodalMatrices> of(const Netlist& netlist);

    // Stamps the values `netlist` holds now; it must have the same nodes and the same kinds of
    // element in the same order as the netlist this was made of (a caller that changes part
    // values in place between analyses). False, with the matrices unusable, when a value is
    // refused as in of() or the structure differs.
    bool update(const Netlist& netlist);

    int branch_size() const { return static_cast<int>(g_.rows()); }
    int admittance_size() const { return admittance_size_; }
    // The unknown of a node's voltage (ground has none: -1).
    static int row(Node node) { return node - 1; }
    // The unknown of a voltage source's or op-amp's current, or an inductor's; the first of a
    // pair of coupled windings' two; -1 for others.
    int branch(int element) const { return branch_[element]; }

    const Eigen::MatrixXd& g() const { return g_; }
    const Eigen::MatrixXd& c() const { return c_; }
    // Reciprocal inductances, admittance_size() square.
    const Eigen::MatrixXd& gamma() const { return gamma_; }
    // Every independent source at its own amplitude (branch_size() long; the inductor rows are
    // zero).
    const Eigen::VectorXcd& excitation() const { return excitation_; }
    // Only `element` (an independent source) at amplitude 1: false for any other element.
    bool unit_excitation(const Netlist& netlist, int element, Eigen::VectorXcd& b) const;

  private:
    bool stamp(const Netlist& netlist);

    int admittance_size_ = 0;
    std::vector<int> branch_;
    std::vector<std::size_t> kinds_;  // each element's alternative, to recognise the structure
    int nodes_ = 0;
    Eigen::MatrixXd g_, c_, gamma_;
    Eigen::VectorXcd excitation_;
};

}  // namespace morvanex::circuit
