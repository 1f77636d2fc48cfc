// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_paint_exit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "common/ui/sheet_view.h"
#include "common/ui/window_names.h"

namespace morvanex {

namespace {

// Installed on the whole application, so it sees every object's events before they are delivered.
class FirstDesignPaintWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // quitting_ lets the quit be queued just once, however many more paints arrive before the
        // loop ends.
        if (event->type() == QEvent::Paint && !quitting_ && is_drawn_design(watched)) {
            quitting_ = true;
            // Queued: the paint itself and the flush to the screen finish first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        // Returning false lets every paint go on to its widget as usual.
        return false;
    }

  private:
    static bool is_drawn_design(QObject* watched) {
        const auto* view = qobject_cast<SheetView*>(watched);
        return view && view->objectName() == QLatin1String("Picture1") &&
               view->window()->objectName() == window_names::afpsn &&
               !view->sheet().items().empty();
    }

    bool quitting_ = false;
};

}  // namespace

void exit_after_first_design_paint() {
    // The watcher is parented to the application, which owns it for the rest of the run.
    qApp->installEventFilter(new FirstDesignPaintWatcher(qApp));
}

}  // namespace morvanex
