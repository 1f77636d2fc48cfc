// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a drawing back: the texts and lines of a Sheet, in drawing order, for tests.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/sheet.h"

namespace morvanex::testing {

template <class Item>
std::vector<Item> items_of(const Sheet& sheet) {
    std::vector<Item> out;
    for (const SheetItem& item : sheet.items()) {
        if (const auto* it = std::get_if<Item>(&item)) out.push_back(*it);
    }
    return out;
}

inline std::vector<TextItem> texts_of(const Sheet& sheet) {
    return items_of<TextItem>(sheet);
}
inline std::vector<LineItem> lines_of(const Sheet& sheet) {
    return items_of<LineItem>(sheet);
}
inline std::vector<ArcItem> arcs_of(const Sheet& sheet) {
    return items_of<ArcItem>(sheet);
}

// The first text item with this text, or nullptr.
inline const TextItem* find_text(const std::vector<TextItem>& texts, const std::string& wanted) {
    for (const TextItem& t : texts) {
        if (t.text == wanted) return &t;
    }
    return nullptr;
}

inline bool has_text(const Sheet& sheet, const std::string& wanted) {
    for (const SheetItem& item : sheet.items()) {
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == wanted) return true;
    }
    return false;
}

// The text printed with its top-left corner exactly at (x, y), or nullptr.
inline const TextItem* text_at(const Sheet& sheet, double x, double y) {
    for (const SheetItem& item : sheet.items()) {
        if (const auto* t = std::get_if<TextItem>(&item); t && t->x == x && t->y == y) return t;
    }
    return nullptr;
}

}  // namespace morvanex::testing
