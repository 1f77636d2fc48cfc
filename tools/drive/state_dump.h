// SPDX-License-Identifier: GPL-3.0-or-later
// The state of every loaded window as one JSON object: windows, their controls and
// canvases, the messages shown since the previous dump, and whether the program has ended.
// Each window also names the control that holds its keyboard focus (`focus`, "" when none)
// and, when it has one, its own right-click menu (`menu`, the entries' texts). Each control
// has its `kind`, `text`, `visible` and `enabled` (false as well when its window is hidden);
// by kind: `checked` (option, check), `items` (combo, list), `row` (list; grid with `col`,
// `cells` and `current_bg`), `value`, `min`, `max` (scroll), and `menu` when it has a
// right-click menu (see user_reach.h).
#pragma once

#include <QJsonObject>
#include <vector>

#include "common/ui/message_service.h"

namespace morvanex::drive {

// Which canvas items a dump holds: all of them, or only the texts (what a check of the
// shown numbers reads, without the thousands of lines of a graph).
enum class SheetItems { All, TextsOnly };

QJsonObject state_dump(const std::vector<RecordingMessageService::Message>& messages, bool ended,
                       SheetItems items = SheetItems::All);

}  // namespace morvanex::drive
