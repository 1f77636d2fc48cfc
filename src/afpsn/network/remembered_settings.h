// SPDX-License-Identifier: GPL-3.0-or-later
// The band and the tolerance settings of the response window as remembered values: what a
// user set last, offered again at the next start when it still passes the checks.
#pragma once

#include <optional>

#include "afpsn/network/band.h"
#include "afpsn/network/tolerance.h"
#include "common/remembered_values.h"

namespace morvanex::afpsn {

RememberedValues remembered_values(const Band& band);
// A band that passes check(), or none.
std::optional<Band> remembered_band(const RememberedValues& values);

// The tolerance settings without their band (the band is remembered on its own).
RememberedValues remembered_values(const ToleranceSettings& settings);
// Settings whose every field was remembered and that pass check() over `band`, or none.
std::optional<ToleranceSettings> remembered_tolerance(const RememberedValues& values,
                                                      const Band& band);

}  // namespace morvanex::afpsn
