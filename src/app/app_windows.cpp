#include "app/app_windows.h"

#include "common/ui/window_services.h"

namespace morvanex {

void register_program_windows() {}

void start_program() {
    auto& windows = WindowServices::get();
    if (windows.is_registered(QStringLiteral("Form4"))) windows.show(QStringLiteral("Form4"));
}

}  // namespace morvanex
