#include "app/app_windows.h"

#include "afpsn/afpsn_form.h"
#include "afpsn/rc_table_form.h"
#include "app/menu_form.h"
#include "common/ui/window_services.h"
#include "pictures/picture_forms.h"

namespace morvanex {

void register_program_windows() {
    auto& windows = WindowServices::get();
    windows.register_window(QStringLiteral("Form1"), [] { return new MenuForm(); });
    windows.register_window(QStringLiteral("Form4"), [] { return new AfpsnForm(); });
    windows.register_window(QStringLiteral("Form2"), [] { return new RcTableForm(); });
    windows.register_window(QStringLiteral("Form9"), make_ssb_generator_form);
    windows.register_window(QStringLiteral("Form10"), make_quadrature_divider_form);
    windows.register_window(QStringLiteral("Form13"), make_ssb_detector_form);
    windows.register_window(QStringLiteral("Form12"), make_chebyshev_lowpass_form);
}

void start_program() {
    WindowServices::get().show(QStringLiteral("Form4"));
}

}  // namespace morvanex
