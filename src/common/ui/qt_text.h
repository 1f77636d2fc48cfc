// SPDX-License-Identifier: GPL-3.0-or-later
// Our core's texts (UTF-8 std::string) as Qt's: one conversion for every window, so that a
// text reads the same wherever it is shown.
#pragma once

#include <QString>
#include <string_view>

namespace morvanex {

inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace morvanex
