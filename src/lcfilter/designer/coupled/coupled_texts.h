// SPDX-License-Identifier: GPL-3.0-or-later
// The coupled-resonator design's texts, as the window and the command line show them: its
// title, and its figures (the resonators, their couplings and end Q, the loss the coil costs
// as predicted and as the engine finds it, the ripple, -3 dB points and rounding the engine
// finds).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lcfilter/designer/coupled/coupled_design.h"
#include "lcfilter/designer/coupled/coupled_figures.h"

namespace morvanex::lcfilter::designer {

// "Chebyshev coupled resonators, 3 × 1.5 µH, 0.1 dB: 14.1 MHz wide 400 kHz, 50 Ω to 50 Ω".
std::string coupled_title(const CoupledSettings& s);

std::vector<std::string> coupled_figure_lines(const CoupledSettings& s, const CoupledDesign& d,
                                              const std::optional<CoupledFigures>& f);

}  // namespace morvanex::lcfilter::designer
