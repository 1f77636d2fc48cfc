// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/activation_rule.h"

namespace morvanex {

bool ActivationRule::window_activated(const std::string& window) {
    // Reporting the already active window again returns false, so its handler does not rerun.
    if (window == active_) return false;
    active_ = window;
    return true;
}

void ActivationRule::window_unloaded(const std::string& window) {
    // An unload of any other window leaves the active one unchanged.
    if (window == active_) active_.clear();
}

}  // namespace morvanex
