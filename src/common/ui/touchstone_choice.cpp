// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/touchstone_choice.h"

#include <QComboBox>

namespace morvanex {

// Builds the "TouchstoneVersion" choice piece with version 1 at index 0 and version 2.0 at index
// 1. touchstone_version reads the box back by that index, so the entries must keep this order.
piece::Choice touchstone_version_choice(QComboBox** into) {
    return piece::Choice{
        QStringLiteral("TouchstoneVersion"),
        {QStringLiteral("Touchstone 1"), QStringLiteral("Touchstone 2.0")},
        QStringLiteral("Version 1 opens in every reader: between unequal terminations both "
                       "ports are referred to the source's. Version 2.0 refers each port to "
                       "its own termination."),
        into};
}

circuit::TouchstoneVersion touchstone_version(const QComboBox* choice) {
    // A null box, or any index but 1 (including -1 when nothing is selected), gives version 1.
    // Only the second entry gives version 2.0.
    return choice && choice->currentIndex() == 1 ? circuit::TouchstoneVersion::Two
                                                 : circuit::TouchstoneVersion::One;
}

}  // namespace morvanex
