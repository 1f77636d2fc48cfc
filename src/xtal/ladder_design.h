// SPDX-License-Identifier: GPL-3.0-or-later
// The lower-sideband crystal ladder: crystals in series, a capacitor to ground between each
// two, the end resistances at both ends, and in series with each crystal the capacitor that
// brings its mesh to the frequency of the highest mesh (none where it is already there).
//
// The design is that of series resonators coupled by impedance inverters: a shunt capacitor
// Cc between two meshes is an inverter K = 1 / (w0 Cc) once each mesh borrows a series Cc of
// its own, so each resonator is its crystal (Cp included) in series with the coupling
// capacitors beside it and its trim, tuned to w0. Its slope parameter x = (w0 / 2) dX/dw is
// the crystal's effective inductance, which Cp makes larger the further above fs the mesh
// runs. Then, for the fractional bandwidth w at the prototype's edge,
//   K(i, i+1) = w k(i, i+1) sqrt(x_i x_(i+1)),   R_in = w x_1 / q_in,   R_out = w x_n / q_out.
// Meshes next to two coupling capacitors run highest; the one that runs highest with no trim
// sets w0, and every other mesh gets the trim that lifts it there, so that each crystal's own
// offset is absorbed in the same capacitor.
//
// The inverters and slopes hold at w0; across the passband Cp bends the crystal's reactance,
// so that a width designed from the slope at w0 comes out a few per cent off. Every mesh bends
// alike (the crystals are tuned to the same w0), so the ladder still has the prototype's
// response, on the frequency scale of its own meshes: the prototype's frequency at f is the
// reference mesh's reactance over its slope parameter and the fractional width,
//   W(f) = (X(f) - X(w0) w0 / w) / (x w_design).
// The design reads its edges from that scale (W = +-1 at the passband edge, +-W_3dB at the
// 3 dB points) and scales the width it designs for until the edge asked for is where it was
// asked; the tests check those edges against the circuit engine.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "xtal/crystal.h"
#include "xtal/family.h"

namespace morvanex::xtal {

enum class BandwidthIs { Passband, ThreeDb };

struct LadderRequest {
    std::vector<Crystal> crystals;  // by position, from the input on; their count is the order
    Prototype prototype;
    double bandwidth_hz = 0;
    BandwidthIs bandwidth_is = BandwidthIs::Passband;
};

struct Mesh {
    double slope_ohms = 0;  // x, the slope parameter at w0
    // The series trim capacitor, farads; infinite where the mesh needs none.
    double trim_farads = INFINITY;
    // How far the mesh would sit below w0 without its trim, in Hz.
    double offset_hz = 0;
};

struct LadderDesign {
    double centre_hz = 0;          // midway between the built ladder's 3 dB points
    double mesh_hz = 0;            // w0, where every mesh resonates
    double edge_bandwidth_hz = 0;  // the width at the prototype's passband edge
    double bandwidth_3db_hz = 0;
    std::vector<double> coupling_farads;  // between crystal i and i+1
    std::vector<Mesh> meshes;
    double r_in = 0;
    double r_out = 0;
    circuit::FilterCircuit circuit;  // terminated in r_in and r_out
    // The frequency scale: the reference mesh's crystal (lossless) and the width designed for.
    Crystal reference;
    double reference_slope = 0;   // ohms
    double reference_offset = 0;  // ohms, the reactance it is tuned off w0 by
    double design_width_hz = 0;

    int trims() const;
    // W(f), the prototype's normalised frequency at f Hz.
    double prototype_omega(double f) const;
    // Where W(f) = -omega and +omega (omega > 0).
    std::pair<double, double> edges_at(double omega) const;
};

// A trim is left out when its mesh sits this close below w0 without it: a share of the
// bandwidth the ladder's shape cannot tell from exact tuning.
constexpr double kUntrimmedShare = 0.0025;

// None when these crystals cannot make this width (beyond max_bandwidth_hz).
std::optional<LadderDesign> design_ladder(const LadderRequest& r);

// The widest bandwidth (of the kind the request says) these crystals allow: Cp caps how far
// above fs a mesh can be pulled before its effective inductance runs away. Infinite without Cp
// in any crystal.
double max_bandwidth_hz(const LadderRequest& r);

// The ladder as a circuit for the engine: named parts Lm1, Cm1, Rm1 (when lossy), Cp1 (when
// there is one) for crystal 1, Ct1 its trim (when it has one), Cc1 the capacitor after it to
// ground; nodes in, t1 (after the trim), m1 (inside the crystal), x1 (after it), ... out.
circuit::FilterCircuit ladder_circuit(const std::vector<Crystal>& crystals,
                                      const std::vector<double>& coupling_farads,
                                      const std::vector<Mesh>& meshes, double r_in, double r_out);

}  // namespace morvanex::xtal
