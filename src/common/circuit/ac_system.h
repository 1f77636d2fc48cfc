// SPDX-License-Identifier: GPL-3.0-or-later
// A netlist prepared for many AC solves: its nodal matrices stamped once, the complex matrix,
// its factorisation and the solution kept in storage made once, so that a sweep allocates
// nothing per frequency. The derivative of the solution with respect to w reuses the
// factorisation (d x / dw = -A^-1 (dA/dw) x), which is what group delay is made of.
#pragma once

#include <Eigen/Dense>
#include <complex>
#include <optional>

#include "common/circuit/complex_lu.h"
#include "common/circuit/netlist.h"
#include "common/circuit/nodal_matrices.h"

namespace morvanex::circuit {

// The angular frequency the tools use: 2 * PAI * f, with the program's pi, so that a part
// chosen for a pole at f (C = 1 / (2 PAI f R)) puts its pole exactly there.
double angular_frequency(double f);

class AcSystem {
  public:
    // No value when NodalMatrices::of refuses the netlist.
    static std::optional<AcSystem> of(const Netlist& netlist);

    // The part values `netlist` holds now (see NodalMatrices::update).
    bool update(const Netlist& netlist) { return matrices_.update(netlist); }

    // Solves at f Hz with every source at its own amplitude, or with only the independent
    // source `element` at amplitude 1. False when f is negative or not finite, the circuit has
    // no single solution there (a floating node, a loop of sources), the result is not finite,
    // or `element` is no independent source.
    bool solve(double f);
    bool solve_unit(double f, const Netlist& netlist, int element);
    // d x / dw at the last solved frequency; call only after a solve that succeeded.
    void differentiate();

    std::complex<double> voltage(Node node) const;
    std::complex<double> voltage_derivative(Node node) const;
    // The current a voltage source drives out of its plus terminal into the circuit, or an
    // op-amp out of its output.
    std::complex<double> delivered_current(int element) const;

    const NodalMatrices& matrices() const { return matrices_; }

  private:
    // One size of system: the admittance form above DC, the branch form at DC.
    struct Workspace {
        explicit Workspace(int n);
        ComplexLu lu;
        Eigen::VectorXcd b, x, dx, rhs;
        Eigen::VectorXd row_scale;  // the power of two each equation is scaled by
    };

    explicit AcSystem(NodalMatrices m);
    // Solves with the first rows of `b` (branch_size() long) as the right-hand side.
    bool factor_and_solve(double f, const Eigen::VectorXcd& b);
    const Workspace& solved() const { return at_dc_ ? dc_ : ac_; }

    NodalMatrices matrices_;
    Workspace ac_, dc_;
    Eigen::VectorXcd unit_;
    bool at_dc_ = false;
    double w_ = 0;
};

}  // namespace morvanex::circuit
