// The voltage transfer of a designed filter, worked out from its component values: the
// product of its stages' transfer functions, each with an ideal op-amp.
#pragma once

#include <complex>

#include "activefilter/design.h"

namespace morvanex::activefilter {

// H(j 2 pi f) of the whole filter, f in Hz.
std::complex<double> response(const FilterDesign& design, double f_hz);
// 20 log10 |H|.
double response_db(const FilterDesign& design, double f_hz);

}  // namespace morvanex::activefilter
