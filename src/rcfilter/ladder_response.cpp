#include "rcfilter/ladder_response.h"

#include <numbers>

namespace morvanex::rcfilter {

std::complex<double> rc_ladder_gain(const RcLadder& ladder, double hertz) {
    using Complex = std::complex<double>;
    const double omega = 2 * std::numbers::pi * hertz;
    // The chain matrix [[a, b], [c, d]] of the sections so far.
    Complex a = 1, b = 0, c = 0, d = 1;
    for (const RcSection& s : ladder) {
        // Series resistor: [[1, R], [0, 1]].
        b += a * s.ohms;
        d += c * s.ohms;
        // Shunt capacitor: [[1, 0], [jwC, 1]].
        const Complex y{0, omega * s.farads};
        a += b * y;
        c += d * y;
    }
    return 1.0 / a;
}

std::array<RcLadder, 3> lowpass_ladders(const Design& design) {
    const double r = design.R_base;
    const double c = design.C_base * 1e-9;
    return {RcLadder{{r, c}}, RcLadder{{r, 0.604 * c}, {10 * r, 0.0604 * c}},
            RcLadder{{r, 0.458 * c}, {10 * r, 0.0458 * c}, {100 * r, 0.00458 * c}}};
}

}  // namespace morvanex::rcfilter
