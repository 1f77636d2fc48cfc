// SPDX-License-Identifier: GPL-3.0-or-later
// What a random run was doing, kept where a dying process can still print it: a crash (a
// fatal signal), a sanitizer's report or a hang (an event that outlives the watchdog) ends
// with the seed, the event and the events before it, so the run can be replayed.
#pragma once

#include <QByteArray>

namespace morvanex::drive::crash_context {

// Installs the handlers once; `event_limit_seconds` is the watchdog's limit for one event.
void install(unsigned event_limit_seconds);
// The text printed if the process dies from now on.
void set(const QByteArray& text);
// The watchdog runs from `arm` to `disarm`: one event.
void arm();
void disarm();

}  // namespace morvanex::drive::crash_context
