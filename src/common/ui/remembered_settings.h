// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows of our own keep what the user set, across runs (Qt's settings, an INI
// file). Remembering is off until the program turns it on with the user's file, so that tests
// never read or write the user's settings; the scenario driver gives a scratch file of its own.
// A file that cannot be read, or holds nonsense, gives nothing: the windows keep their
// defaults.
#pragma once

#include <QString>

#include "common/remembered_values.h"

namespace morvanex {

// The user's file: Qt's place for the program's configuration.
QString user_settings_file();
// From now on, remember in `file`; an empty name turns remembering off.
void remember_settings_in(const QString& file);

// The values a window remembered under `group` ("Response"), or none.
RememberedValues remembered(const QString& group);
// Adds `values` to what `group` remembers.
void remember(const QString& group, const RememberedValues& values);

// The folder of the last file exported from any window of our own (empty when none), where the
// next save dialog opens.
QString remembered_export_folder();
void remember_export_folder(const QString& exported_file);

}  // namespace morvanex
