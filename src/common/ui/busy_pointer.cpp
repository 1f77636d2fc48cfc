// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/busy_pointer.h"

#include <QApplication>
#include <QCursor>

namespace morvanex {

// Pushes the wait cursor onto Qt's override-cursor stack, so nested BusyPointers stack and each
// destructor pops one.
BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}

}  // namespace morvanex
