// SPDX-License-Identifier: GPL-3.0-or-later
// The two inputs of the RC filter window as last accepted, the checks of their entry boxes,
// and the check a redraw makes before it computes.
#pragma once

#include <string_view>

namespace morvanex::rcfilter {

struct Settings {
    double f_cut = 1000;  // Hz
    double C_base = 100;  // nF

    // Why a box's text was not taken; on a refusal the settings stay as they were.
    enum class EntryRefusal {
        None,
        Empty,  // no text, or a text that is no number
        Zero    // a key capacitor of 0
    };
    // The cutoff box takes any number, 0 included (the redraw refuses a zero frequency).
    EntryRefusal accept_cutoff(std::string_view text);
    EntryRefusal accept_key_capacitor(std::string_view text);

    // Whether the values can be computed from the settings, with `pi` as the value of pi.
    enum class Refusal {
        None,
        ZeroFrequency,
        // The base resistance (or a hundred times it) is beyond the range of a double:
        // the product of frequency and capacitance is too close to zero.
        OutOfRange
    };
    Refusal check(double pi) const;
};

}  // namespace morvanex::rcfilter
