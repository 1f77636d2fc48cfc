// SPDX-License-Identifier: GPL-3.0-or-later
// The lowpass prototype of a coupled-resonator bandpass and the frequency map that places it.
//
// Dividing the nodal admittances of n parallel resonators (coil L, total capacitance C0 at each
// top) coupled by top capacitors C(i,i+1) by j w C0 w' leaves, exactly,
//     Omega - k(i,i+1) off the diagonal,  Omega = (1 - wr^2 / w^2) / w',  wr^2 = 1 / (L C0),
// with k(i,i+1) = C(i,i+1) / (C0 w'): the coupling capacitors need no frequency correction when
// the prototype is mapped through this Omega (not the symmetric (w/w0 - w0/w) / w, with which
// top-C filters come out lopsided and too wide above the centre). Only the ends' loading is
// matched at one frequency, wr.
#pragma once

#include <complex>
#include <optional>

#include "lcfilter/synthesis/coupling.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::designer {

// The coupling and end coefficients of a family's lowpass (normalised to its passband edge),
// from the synthesis; none for a family that is no chain of resonators or an order it
// refuses. An even-order Chebyshev lowpass is taken between the terminations that pass its
// centre at the bottom of the ripple (the ends are matched to anything anyway).
std::optional<synthesis::CouplingCoefficients> family_coefficients(synthesis::Family family,
                                                                   int order, double ripple_db);

// S21 of the normalised chain at Omega between its terminations: every resonator of unit
// capacitance with a loss conductance `loss` (1 / (w' Q)), the end resonators loaded in all by
// 1 / q_in and 1 / q_out, of which the loss takes its share and the terminations the rest.
std::complex<double> chain_s21(const synthesis::CouplingCoefficients& c, double omega,
                               double loss = 0);

// The Omega above 1 where the lossless chain passes half the power (1 for the families
// normalised to their 3 dB point).
double three_db_omega(const synthesis::CouplingCoefficients& c);

// Where Omega = -edge and +edge fall on the passband edges f1, f2 around the geometric centre
// (f1 f2 = centre^2, f2 - f1 = width).
struct BandMap {
    double resonance_hz = 0;  // wr / 2 pi: Omega = 0
    double width = 0;         // w'
    double omega_at(double hz) const;
    double hz_at(double omega) const;
};
BandMap band_map(double center_hz, double bandwidth_hz, double edge_omega);

// The passband edges around a geometric centre.
struct Edges {
    double low_hz = 0, high_hz = 0;
};
Edges band_edges(double center_hz, double bandwidth_hz);

}  // namespace morvanex::lcfilter::designer
