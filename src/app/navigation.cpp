#include "app/navigation.h"

#include "common/ui/window_services.h"

namespace morvanex {

Form* switch_window(const QString& from, const QString& to) {
    auto& windows = WindowServices::get();
    // Checked first: unloading the only window with nowhere to go would end the program.
    if (!windows.is_registered(to)) return nullptr;
    windows.unload(from);
    return windows.show(to);
}

}  // namespace morvanex
