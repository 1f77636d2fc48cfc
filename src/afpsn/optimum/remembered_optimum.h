// SPDX-License-Identifier: GPL-3.0-or-later
// The optimum window's settings as remembered values: what a user set last, offered again at
// the next start when it still passes the checks.
#pragma once

#include <optional>

#include "afpsn/optimum/optimum.h"
#include "common/remembered_values.h"

namespace morvanex::afpsn {

RememberedValues remembered_values(const OptimumSettings& settings);
// Settings whose every field was remembered and that pass check(), or none.
std::optional<OptimumSettings> remembered_optimum(const RememberedValues& values);

}  // namespace morvanex::afpsn
