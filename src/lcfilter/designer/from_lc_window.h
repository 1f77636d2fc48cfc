// SPDX-License-Identifier: GPL-3.0-or-later
// The LC filter window's design as the LC designer's settings: the same family, order,
// ripple, frequencies and impedance, and the ladder form the window draws (a π of shunt
// capacitors for the lowpass and bandpass, a T of series capacitors for the highpass).
#pragma once

#include "lcfilter/settings.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::designer {

// The constant-k ladder is an image-parameter design no synthesized family equals; it comes
// over as the Butterworth ladder of its order, the nearest in shape. The window's impedance
// change (taps on the end capacitors) has no counterpart: both terminations are the circuit
// impedance. The elliptic stopband is asked at twice the cutoff (half for a highpass, three
// times the width for a bandpass), as the designer would be given it.
synthesis::Settings designer_settings(const lcfilter::Settings& lc);

}  // namespace morvanex::lcfilter::designer
