// SPDX-License-Identifier: GPL-3.0-or-later
// A figure the calculator shows must be a plain number: no "Inf", no "NaN", no "-.0".
#pragma once

#include <string>

namespace morvanex::handycalc::testing {

inline bool plain_figure(const std::string& text) {
    if (text.find("Inf") != std::string::npos || text.find("NaN") != std::string::npos) {
        return false;
    }
    // A minus sign in front of nothing but zeros.
    if (!text.empty() && text[0] == '-') {
        const auto end = text.find_first_not_of("0123456789.", 1);
        const std::string number = text.substr(1, end == std::string::npos ? end : end - 1);
        if (number.find_first_not_of("0.") == std::string::npos) return false;
    }
    return true;
}

// Magnitudes a user can type (the boxes take digits and a point, so anything from a long
// run of zeros after the point to a long run of digits), from far below 1 to near the
// largest double.
inline const double kTypedMagnitudes[] = {1e-320, 1e-300, 1e-200, 1e-100, 1e-20,  1e-6,
                                          0.1,    1,      3,      50,     1e4,    1e20,
                                          1e100,  1e154,  1e200,  1e300,  1.7e308};

}  // namespace morvanex::handycalc::testing
