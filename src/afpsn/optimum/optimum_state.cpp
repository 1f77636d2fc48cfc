// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/optimum/optimum_state.h"

#include "afpsn/design.h"

namespace morvanex::afpsn {

// The constructor recomputes so that the design, search and view are valid before any accessor is
// called.
OptimumState::OptimumState() {
    recompute();
}

// The settings are checked before anything is copied, so a refused entry leaves the settings and
// all results exactly as they were.
OptimumSettings::Refusal OptimumState::accept_settings(const OptimumSettings& entered) {
    const OptimumSettings::Refusal refusal = entered.check();
    if (refusal != OptimumSettings::Refusal::None) return refusal;
    settings_ = entered;
    recompute();
    return refusal;
}

void OptimumState::round_to_standard_values(bool rounded) {
    settings_.standard_values = rounded;
    recompute();
}

bool OptimumState::compare_with_classic(const ClassicReference& reference) {
    // Equal class and centre return false without a recompute; seido is compared as an exact
    // double.
    if (reference.seido == classic_reference_.seido &&
        reference.centre_hz == classic_reference_.centre_hz) {
        return false;
    }
    classic_reference_ = reference;
    recompute();
    return true;
}

OptimumState::ClassicCurve OptimumState::classic_curve() const {
    const int sections = settings_.section_count();
    // A count outside the classic range is reported first. Otherwise only the view tells whether
    // the classic could be designed.
    if (sections < kMinStages || sections > kMaxStages) return ClassicCurve::CountNotClassic;
    return view_.classic ? ClassicCurve::Shown : ClassicCurve::NotDesignable;
}

void OptimumState::recompute() {
    // The design comes first because optimum_view reads design_. All three results always come
    // from the same settings_.
    design_ = design_optimum(settings_);
    search_ = fewest_sections(settings_);
    view_ = optimum_view(design_, classic_network(settings_.section_count(), classic_reference_),
                         settings_.band.low, settings_.band.high);
}

}  // namespace morvanex::afpsn
