// SPDX-License-Identifier: GPL-3.0-or-later
// A quartz crystal near its series resonance: the motional arm (Lm, Cm, Rm in series) with the
// holder capacitance Cp across it. Lm and Cm are tied by fs, so one of them is typed and the
// other follows; the loss is given as Rm or as the unloaded Q at fs.
#pragma once

namespace morvanex::xtal {

struct Crystal {
    double fs = 0;  // series resonance of the motional arm, Hz
    double lm = 0;  // motional inductance, H
    double cp = 0;  // holder capacitance, F
    double rm = 0;  // motional resistance, ohms (0: lossless)

    // The motional capacitance that resonates with lm at fs.
    double cm() const;
    // Unloaded Q at fs; infinite when lossless.
    double q() const;
    // Where the motional arm and Cp resonate in parallel (infinite without Cp).
    double fp() const;
    // The reactance of the lossless crystal (both arms) at f Hz: positive between fs and fp.
    double reactance(double f) const;
    // Its slope dX/df, in ohms per Hz.
    double reactance_slope(double f) const;
};

// The motional inductance that resonates with `cm` at `fs`, and the reverse.
double lm_from_cm(double fs, double cm);
double cm_from_lm(double fs, double lm);
// The motional resistance of a crystal of unloaded Q `q` at fs.
double rm_from_q(double fs, double lm, double q);

}  // namespace morvanex::xtal
