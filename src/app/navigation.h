// The navigation rule between tool windows: the window a button sits on is unloaded, then the
// target window is shown, so one tool window is open at a time.
#pragma once

#include <QString>

namespace morvanex {

class Form;

// Unloads `from` and shows `to`. A target that is not a window of the program (a tool not
// built yet) leaves everything as it is. Returns the shown window, or nullptr.
Form* switch_window(const QString& from, const QString& to);

}  // namespace morvanex
