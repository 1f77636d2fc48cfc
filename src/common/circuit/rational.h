// SPDX-License-Identifier: GPL-3.0-or-later
// A small stage's transfer as a ratio of real polynomials in s, for cascades of buffered stages
// (each ending in an op-amp output, so that the next one does not load it) evaluated far more
// often than a nodal solve per frequency allows: a tolerance run evaluates tens of millions of
// them. The polynomials come from nodal solves of the stage's own netlist, so the engine stays
// the one place a response comes from.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "common/circuit/ac_system.h"
#include "common/circuit/netlist.h"

namespace morvanex::circuit {

// H(s) = (num[0] + num[1] s + num[2] s^2) / (1 + den[1] s + den[2] s^2), with s = j w and
// w = angular_frequency(f). A first-order stage has num[2] = den[2] = 0.
struct Rational {
    std::array<double, 3> num{0, 0, 0};
    std::array<double, 3> den{1, 0, 0};
};

// Fits one stage's netlist, again and again as its part values change.
class StageFit {
  public:
    // V(node) / amplitude of `source` (an independent source's element index) as a ratio of
    // polynomials of `order` (1 or 2). hint_hz is where the stage works (its pole, or the
    // band's centre, within a decade or so): the fit solves the circuit at `order` frequencies
    // around it, each solve giving the value and, from the same factorisation, its slope, and
    // takes the coefficients by least squares from those (more) equations. No value when the
    // netlist is refused, `source` or `node` is none, the order is not 1 or 2, or the hint is
    // not a positive finite frequency.
    static std::optional<StageFit> of(const Netlist& netlist, int source, Node node, int order,
                                      double hint_hz);

    // The transfer with the values `netlist` holds now: the netlist given to of(), or one of the
    // same structure (the caller may change part values in place between calls). No heap
    // allocation. No value when a value is refused, the circuit has no single solution at a
    // sample, or the samples allow no single ratio of that order: a stage of lower order (any
    // common factor would do), of higher order, or with a pole at s = 0 (the equations leave a
    // residual).
    std::optional<Rational> fit(const Netlist& netlist) { return fit(netlist, hint_hz_); }
    // The same with samples around another hint: one fit serves stages of one structure
    // whatever their poles. No value either when the hint is not a positive finite frequency.
    std::optional<Rational> fit(const Netlist& netlist, double hint_hz);

  private:
    StageFit(AcSystem system, int source, Node node, int order, double hint_hz)
        : system_(std::move(system)),
          source_(source),
          node_(node),
          order_(order),
          hint_hz_(hint_hz) {}

    AcSystem system_;
    int source_;
    Node node_;
    int order_;
    double hint_hz_;
};

// The value of a product of stages at f Hz as real and imaginary parts.
struct CascadeValue {
    double real = 1;
    double imag = 0;
};
CascadeValue cascade_value(std::span<const Rational> stages, double f);
// value(top) / value(bottom) with one division: two lines compared against each other.
CascadeValue cascade_ratio(std::span<const Rational> top, std::span<const Rational> bottom,
                           double f);
// The phase of the product in radians: the sum of each stage's numerator and denominator
// arguments, so that it is continuous over a sweep, however many turns the product makes.
double cascade_phase(std::span<const Rational> stages, double f);

}  // namespace morvanex::circuit
