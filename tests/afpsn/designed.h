// SPDX-License-Identifier: GPL-3.0-or-later
// A finished design for tests of what is drawn or tabulated from it.
#pragma once

#include <gtest/gtest.h>

#include "afpsn/design.h"

namespace morvanex::afpsn {

inline Design designed(double seido, double stage, std::int16_t f_cent) {
    Design d;
    d.seido = seido;
    d.stage = stage;
    d.f_cent = f_cent;
    EXPECT_EQ(d.run(), DesignResult::Ok);
    return d;
}

}  // namespace morvanex::afpsn
