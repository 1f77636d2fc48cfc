// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a state that still hold Japanese: what an English run must never show.
#pragma once

#include <QJsonObject>
#include <QStringList>

namespace morvanex::drive {

// Every string of the state (captions, control texts and items, right-click entries, sheet
// texts, messages) and every tooltip of the loaded windows that holds a Japanese letter or a
// full-width form, each with where it was found.
QStringList japanese_left(const QJsonObject& state);

}  // namespace morvanex::drive
