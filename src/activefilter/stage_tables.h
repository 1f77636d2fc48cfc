// SPDX-License-Identifier: GPL-3.0-or-later
// The stage tables of the six response methods. A filter of order n (2 to 8) is a chain of
// ceil(n/2) stages; each stage has a frequency factor f (its natural frequency over the
// cutoff) and a quality factor Q. For an odd order stage 1 is the first-order section, whose
// Q slot holds 0.5 so that the second-order formulas give the first-order values. Within an
// order the stages run in ascending Q, which is also their order from input to output.
#pragma once

#include <array>

namespace morvanex::activefilter {

constexpr int kMinOrder = 2;
constexpr int kMaxOrder = 8;
// 1 + 2 + 2 + 3 + 3 + 4 + 4 stages for the orders 2 to 8.
constexpr int kTableStages = 19;
constexpr int kMaxStages = 4;

enum class Method { ButterWorth, Bessel, Chebyshev01, Chebyshev025, Chebyshev05, Chebyshev10 };
constexpr std::array<Method, 6> kMethods{Method::ButterWorth, Method::Bessel,
                                         Method::Chebyshev01, Method::Chebyshev025,
                                         Method::Chebyshev05, Method::Chebyshev10};

struct StageTable {
    std::array<double, kTableStages> f;
    std::array<double, kTableStages> q;
};

// The method's name as its option button and the sheet show it ("Butter Worth", ...).
const char* method_caption(Method method);
const StageTable& stage_table(Method method);

// Stages of an order: ceil(n/2).
constexpr int stage_count(int order) {
    return (order + 1) / 2;
}
// Where stage k (1-based) of order n sits in a table.
constexpr int stage_index(int order, int k) {
    int index = 0;
    for (int n = kMinOrder; n < order; ++n) index += stage_count(n);
    return index + k - 1;
}
constexpr bool first_order_section(int order, int k) {
    return k == 1 && order % 2 == 1;
}

}  // namespace morvanex::activefilter
