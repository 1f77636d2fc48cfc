// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/vector_state_filter.h"

#include <QCoreApplication>

#include "common/vector_state.h"

namespace morvanex {

namespace {

// Sees every event the application delivers and clears the vector state just before that event is
// handled.
class VectorStateFilter final : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent*) override {
        clear_upper_vector_state();
        // Returns false, so every event still goes on to its receiver.
        return false;
    }
};

}  // namespace

void keep_vector_state_clean(QCoreApplication& app) {
    // Cleared once now as well, because the application object has already been constructed when
    // this runs.
    clear_upper_vector_state();
    // The filter is parented to the application, which destroys it.
    app.installEventFilter(new VectorStateFilter(&app));
}

}  // namespace morvanex
