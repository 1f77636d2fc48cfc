// SPDX-License-Identifier: GPL-3.0-or-later
// What a crystal's figures may be: the same limits for the boxes, the measuring panel and a
// batch's lines.
#pragma once

#include <optional>
#include <string>

#include "xtal/crystal.h"

namespace morvanex::xtal {

constexpr double kMinFs = 100e3;
constexpr double kMaxFs = 200e6;
constexpr double kMinLm = 0.1e-3;
constexpr double kMaxLm = 10;
constexpr double kMaxCp = 50e-12;
constexpr double kMinQ = 1000;

// Why a figure is refused, in words that follow its name ("Fs: ..."); none when it is fine.
std::optional<std::string> fs_refusal(double fs);
std::optional<std::string> lm_refusal(double lm);
std::optional<std::string> cp_refusal(double cp);
// Rm (0: lossless) for the crystal's Lm at fs, or the Q it makes.
std::optional<std::string> q_refusal(double q);

}  // namespace morvanex::xtal
