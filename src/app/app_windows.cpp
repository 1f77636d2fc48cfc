// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_windows.h"

#include "activefilter/active_filter_form.h"
#include "afpsn/afpsn_form.h"
#include "afpsn/optimum/optimum_form.h"
#include "afpsn/rc_table_form.h"
#include "afpsn/response/response_form.h"
#include "app/about_form.h"
#include "app/menu_form.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "filterresponse/filter_response_form.h"
#include "handycalc/handy_form.h"
#include "lcfilter/designer/lc_designer_form.h"
#include "lcfilter/lc_filter_form.h"
#include "pictures/picture_forms.h"
#include "rcfilter/rc_filter_form.h"
#include "rfpsn/rf_psn_form.h"
#include "xtal/crystal_filter_form.h"

namespace morvanex {

// Maps each window name to a factory that builds its form; WindowServices later looks a window up
// by these names.
void register_program_windows() {
    namespace names = window_names;
    auto& windows = WindowServices::get();
    // Each lambda builds a new form with new every time it is called.
    windows.register_window(names::menu, [] { return new MenuForm(); });
    windows.register_window(names::afpsn, [] { return new AfpsnForm(); });
    windows.register_window(names::rc_table, [] { return new RcTableForm(); });
    windows.register_window(names::lc_filter, [] { return new LcFilterForm(); });
    windows.register_window(names::active_filter, [] { return new ActiveFilterForm(); });
    // Functions that build a form fit the same factory form and are passed as they are; several
    // windows are built this way.
    windows.register_window(names::ssb_generator, make_ssb_generator_form);
    windows.register_window(names::quadrature_divider, make_quadrature_divider_form);
    windows.register_window(names::ssb_detector, make_ssb_detector_form);
    windows.register_window(names::chebyshev_lowpass_sample, make_chebyshev_lowpass_form);
    windows.register_window(names::handy_calc, [] { return new HandyForm(); });
    windows.register_window(names::rc_filter, [] { return new RcFilterForm(); });
    windows.register_window(names::rc_lowpass_sample, make_rc_lowpass_sample_form);
    windows.register_window(names::rf_psn, [] { return new RfPsnForm(); });
    windows.register_window(names::response, [] { return new ResponseForm(); });
    windows.register_window(names::optimum, [] { return new OptimumForm(); });
    windows.register_window(names::lc_designer, [] { return new LcDesignerForm(); });
    windows.register_window(names::filter_response, [] { return new FilterResponseForm(); });
    windows.register_window(names::crystal_filter, [] { return new CrystalFilterForm(); });
    windows.register_window(names::about, [] { return new AboutForm(); });
}

void start_program() {
    // Opens the AF PSN window by name, so register_program_windows must have run first for that
    // name to be known.
    WindowServices::get().show(window_names::afpsn);
}

}  // namespace morvanex
