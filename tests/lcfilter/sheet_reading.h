// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an LC sheet back in the tests: its items as short, comparable descriptions.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "common/numbers.h"
#include "common/sheet.h"
#include "support/sheet_items.h"

namespace morvanex::lcfilter::testing {

using PlacedText = std::tuple<double, double, std::string>;

// Every text with its top-left corner, sorted so that the order of printing does not matter.
inline std::vector<PlacedText> placed_texts(const Sheet& sheet) {
    std::vector<PlacedText> out;
    for (const auto& item : sheet.items()) {
        if (const auto* t = std::get_if<TextItem>(&item)) out.emplace_back(t->x, t->y, t->text);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Lines and arcs as drawn, from the shared reader.
using morvanex::testing::arcs_of;
using morvanex::testing::lines_of;

// "L x1 y1 x2 y2" for a line, "A x y r start end" for an arc with its angles in units of
// PAI (a full circle reads "0 2"), in drawing order.
inline std::vector<std::string> described(const Sheet& sheet) {
    std::vector<std::string> out;
    char buf[96];
    for (const auto& item : sheet.items()) {
        if (const auto* l = std::get_if<LineItem>(&item)) {
            std::snprintf(buf, sizeof buf, "L %g %g %g %g", l->x1, l->y1, l->x2, l->y2);
        } else if (const auto* a = std::get_if<ArcItem>(&item)) {
            std::snprintf(buf, sizeof buf, "A %g %g %g %.4g %.4g", a->x, a->y, a->r, a->start / PAI,
                          a->end / PAI);
        } else {
            const auto& t = std::get<TextItem>(item);
            std::snprintf(buf, sizeof buf, "T %g %g %s", t.x, t.y, t.text.c_str());
        }
        out.emplace_back(buf);
    }
    return out;
}

}  // namespace morvanex::lcfilter::testing
