// SPDX-License-Identifier: GPL-3.0-or-later
// The reference picture windows: each shows one drawing of a sample circuit beside the tool
// window that opened it, and has no behaviour of its own.
#pragma once

#include "common/ui/form.h"

namespace morvanex {

// Form9: phasing SSB generator for 455 kHz.
Form* make_ssb_generator_form();
// Form10: flip-flop divider giving two outputs 90 degrees apart.
Form* make_quadrature_divider_form();
// Form11: response of the RC filter designer's lowpass ladders, with their schematic.
Form* make_rc_lowpass_sample_form();
// Form12: response graph of a sample Chebyshev active lowpass, with its schematic and caption
// laid over the graph.
Form* make_chebyshev_lowpass_form();
// Form13: phasing SSB detector for 455 kHz.
Form* make_ssb_detector_form();

}  // namespace morvanex
