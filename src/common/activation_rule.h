// SPDX-License-Identifier: GPL-3.0-or-later
// Decides when a window's Activate handler runs. Several windows redraw on Activate, so it
// must fire when the user comes back from another window of the program (a picture window,
// the R and C table) and on a window's first showing, but not when a message box closes over
// the window or when the user returns from another application: those leave the program's
// active window unchanged.
#pragma once

#include <string>

namespace morvanex {

class ActivationRule {
  public:
    // A window of the program became the active window (platform activation, a show, the
    // user clicking it). Returns true when its Activate handler must run.
    bool window_activated(const std::string& window);
    // A window was unloaded: if it was the program's active window, the next window to
    // become active is coming from another window and gets its Activate.
    void window_unloaded(const std::string& window);
    // Message boxes, dialogs and other applications do not change the program's active
    // window, so they need no event of their own: simply do not report them.

    const std::string& active_window() const { return active_; }

  private:
    std::string active_;  // the program's window that was active last; empty for none
};

}  // namespace morvanex
