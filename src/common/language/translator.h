// SPDX-License-Identifier: GPL-3.0-or-later
// The loaded English translations, shared by the language choice and the text lookup.
#pragma once

#include <QTranslator>
#include <memory>

namespace morvanex {

// Empty while the program speaks Japanese.
std::unique_ptr<QTranslator>& english_translator();

// The one Linguist context every text of the program is filed under.
inline constexpr char kTranslationContext[] = "Morvanex";

}  // namespace morvanex
