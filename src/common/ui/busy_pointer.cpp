#include "common/ui/busy_pointer.h"

#include <QApplication>
#include <QCursor>

namespace morvanex {

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}

}  // namespace morvanex
