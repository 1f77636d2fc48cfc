// SPDX-License-Identifier: GPL-3.0-or-later
// Cells of a report from the numbers the tools compute, in the units they compute them in.
#pragma once

#include <string>
#include <string_view>

#include "cli/report.h"

namespace morvanex::cli {

// value * 10^exponent in one rounding: a tool's kHz, nF or kOhm as Hz, F or ohms.
double si_value(double value, int exponent);

// A figure the tool computed in 10^exponent `si_unit` (nF: -9, "F"), printed as `text`.
Cell si_cell(std::string text, double value, int exponent, std::string si_unit);
// A figure in a unit of its own (dB, %, a ratio), printed as `text`.
Cell plain_cell(std::string text, double value, std::string unit = {});

// The unit texts the windows print behind a number (" pF", " KΩ", "K", "n" ...): its power of
// ten and SI unit, or false for a text that is no unit of the program.
bool unit_of_text(std::string_view unit_text, int& exponent, std::string& si_unit);
// A figure printed as number text and unit text, the unit naming the scale of `value`.
Cell unit_text_cell(const std::string& number_text, double value, const std::string& unit_text);

}  // namespace morvanex::cli
